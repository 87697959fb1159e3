// The tutorial demo's searches run ahead of themselves for the questions of "Ablauf".
#pragma once

#include "runview/model/futureTrace.h"

class TfrmPfadkunde;

// Runs the maze search or the queens solver once more on a copy of what the window holds now,
// without pauses, sounds or drawing, and records its steps in `Trace`.
void RecordAhead(const TfrmPfadkunde &Window, runview::Search Search, runview::FutureTrace &Trace);
