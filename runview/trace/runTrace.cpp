// The traces: each finds the run in progress, so the programs' recursions pass nothing along.
// While the user looks at an earlier step, each waits before it moves the run on.
#include "runview/trace/runTrace.h"

#include "platform/core/messagePump.h"

namespace runview {

namespace {

RunModel *s_run = nullptr;

// The run in progress, once the user has stopped looking back; nullptr outside a run.
RunModel *heldRun()
{
    RunModel *run = s_run;
    if (run && run->lookingBack())
        platform::waitUntil([run] { return !run->lookingBack(); });
    return run;
}

} // namespace

RunTrace::RunTrace(RunModel &model, Search search, const Board &board, std::int32_t queens)
{
    s_run = &model;
    model.beginRun(search, board, queens);
}

RunTrace::~RunTrace()
{
    if (RunModel *run = heldRun())
        run->endRun();
    s_run = nullptr;
}

CallTrace::CallTrace(Cell cell) : m_model(heldRun())
{
    if (m_model)
        m_model->enterCall(cell);
}

CallTrace::~CallTrace()
{
    if (m_model && heldRun())
        m_model->leaveCall();
}

StopTrace::StopTrace() : m_model(heldRun())
{
    if (m_model)
        m_model->beginStop();
}

StopTrace::~StopTrace()
{
    if (m_model && heldRun())
        m_model->endStop();
}

bool pauseHeldByStep()
{
    RunModel *run = heldRun();
    if (!run)
        return false;
    run->notePause();
    if (!run->beginStepWait())
        return false;
    platform::waitUntil([run] { return run->stepWaitOver(); });
    run->endStepWait();
    return true;
}

void noteCell(std::int32_t row, std::int32_t col, std::uint8_t code)
{
    if (RunModel *run = heldRun())
        run->noteCell(row, col, code);
}

void noteQueen(std::int32_t row, std::int32_t col, bool placed)
{
    if (RunModel *run = heldRun())
        run->noteQueen(row, col, placed);
}

void noteColumnTried(std::int32_t row, std::int32_t col, bool attacked)
{
    if (RunModel *run = heldRun())
        run->noteColumnTried(row, col, attacked);
}

} // namespace runview
