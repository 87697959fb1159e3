// The tutorial demo's searches run ahead of themselves for the questions of "Ablauf".
#pragma once

#include "runview/model/futureTrace.h"

class TfrmPfadkunde;

// Runs the maze search or the queens solver once more, silently on a copy of the board and the
// queens the window holds now; the traces record its events into `Trace`.
void RecordAhead(const TfrmPfadkunde &Window, runview::Search Search, runview::FutureTrace &Trace);
