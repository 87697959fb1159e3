// The walk run ahead of itself for the questions of "Ablauf".
#pragma once

#include "runview/model/futureTrace.h"

// Walks a copy of Board as SearchFrom(1, 1) will, without pauses or drawing, into `Trace`.
void RecordAhead(runview::FutureTrace &Trace);
