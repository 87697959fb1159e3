// What a program adds to its run so that the run view can follow it: one line a place.
#pragma once

#include "runModel.h"

namespace runview {

// Marks a run from its start to its end; the model keeps the final state until the next run.
class RunTrace
{
public:
    RunTrace(RunModel &model, Search search, const QueensMarkers &markers = {});
    ~RunTrace();
    RunTrace(const RunTrace &) = delete;
    RunTrace &operator=(const RunTrace &) = delete;
};

// One call of a recursive search, open for as long as the object lives.
class CallTrace
{
public:
    explicit CallTrace(Cell cell);
    ~CallTrace();
    CallTrace(const CallTrace &) = delete;
    CallTrace &operator=(const CallTrace &) = delete;

private:
    RunModel *m_model;
};

// A stop of the run at its gate, for as long as the object lives.
class StopTrace
{
public:
    StopTrace();
    ~StopTrace();
    StopTrace(const StopTrace &) = delete;
    StopTrace &operator=(const StopTrace &) = delete;

private:
    RunModel *m_model;
};

// Counts a pause of the run. While the user steps the run, waits for the next step instead and
// returns true: the pause is then over.
bool pauseHeldByStep();

} // namespace runview
