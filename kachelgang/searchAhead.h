// The walk run ahead of itself for the questions of "Ablauf".
#pragma once

#include "runview/model/futureTrace.h"

// Walks a copy of Board as the window's walk from (1, 1) will, silently; the traces record its
// events into `Trace`.
void RecordAhead(runview::FutureTrace &Trace);
