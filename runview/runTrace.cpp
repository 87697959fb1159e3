// The traces: each finds the run in progress, so the programs' recursions pass nothing along.
#include "runTrace.h"

#include "messagePump.h"

namespace runview {

namespace {

// Links scope objects in a program's search to one RunModel through a shared pointer: RunTrace
// sets it before beginRun and clears it after endRun, and traces created in between report to that
// model, while those created outside a run do nothing.
RunModel *s_run = nullptr;

} // namespace

RunTrace::RunTrace(RunModel &model, Search search, const QueensMarkers &markers)
{
    s_run = &model;
    model.beginRun(search, markers);
}

RunTrace::~RunTrace()
{
    if (s_run)
        s_run->endRun();
    s_run = nullptr;
}

CallTrace::CallTrace(Cell cell) : m_model(s_run)
{
    if (m_model)
        m_model->enterCall(cell);
}

CallTrace::~CallTrace()
{
    if (m_model)
        m_model->leaveCall();
}

StopTrace::StopTrace() : m_model(s_run)
{
    if (m_model)
        m_model->beginStop();
}

StopTrace::~StopTrace()
{
    if (m_model)
        m_model->endStop();
}

bool pauseHeldByStep()
{
    if (!s_run)
        return false;
    RunModel *run = s_run;
    // Counted before the step wait is tried, so a pause that returns false counts too.
    run->notePause();
    if (!run->beginStepWait())
        return false;
    platform::waitUntil([run] { return run->stepWaitOver(); });
    run->endStepWait();
    return true;
}

} // namespace runview
