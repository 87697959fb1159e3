// Figures of the record and the look back: what recording costs, how long moving to a step
// takes with its board, and the record's memory.
#pragma once

#include <QString>

namespace runview {
class RunRecord;
class RunView;
} // namespace runview

namespace bench {

// The time to record the events of a run again, in ms: what the live run spent on its record
// (median of several repetitions).
double recordingMs(const runview::RunRecord &source);

// The longest time, in ms, that moving to a step takes with the window open, its board painted
// and shown: from the last step to the first, back, and to a spread of steps between.
double worstMoveMs(runview::RunView &view);

// The rows of one search: the moves against 16 ms, and the record's memory, against
// `mostBytes` where that is given.
void printLookBack(const QString &search, runview::RunView &view, double mostBytes = 0);

} // namespace bench
