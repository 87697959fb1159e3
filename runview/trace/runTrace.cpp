// The traces: each finds the run in progress, so the programs' recursions pass nothing along.
// While the user looks at an earlier step, each waits before it moves the run on. While the run
// ahead is recorded, each goes there instead and never waits.

#include "runview/trace/runTrace.h"

#include "platform/core/messagePump.h"

namespace runview {

namespace {

RunModel *s_run = nullptr;
FutureTrace *s_ahead = nullptr;

// The run in progress, once the user has stopped looking back; nullptr outside a run.
RunModel *heldRun()
{
    RunModel *run = s_run;
    if (run && run->lookingBack())
        platform::waitUntil([run] { return !run->lookingBack(); });
    return run;
}

// Tells the run ahead, or else the live run, what `note` says; outside a run nobody.
template<typename Note> void tell(Note note)
{
    if (s_ahead)
        note(*s_ahead);
    else if (RunModel *run = heldRun())
        note(*run);
}

} // namespace

RunTrace::RunTrace(RunModel &model, Search search, const Board &board, std::int32_t queens,
                   std::optional<OwnCode> own)
{
    s_run = &model;
    model.beginRun(search, board, queens, std::move(own));
}

RunTrace::~RunTrace()
{
    if (RunModel *run = heldRun())
        run->endRun();
    s_run = nullptr;
}

RunAhead::RunAhead(FutureTrace &ahead) : m_outer(s_ahead)
{
    s_ahead = &ahead;
}

RunAhead::~RunAhead()
{
    s_ahead = m_outer;
}

CallTrace::CallTrace(Cell cell) : m_ahead(s_ahead), m_model(m_ahead ? nullptr : heldRun())
{
    if (m_ahead)
        m_ahead->enterCall(cell);
    else if (m_model)
        m_model->enterCall(cell);
}

CallTrace::~CallTrace()
{
    if (m_ahead)
        m_ahead->leaveCall();
    else if (m_model && heldRun())
        m_model->leaveCall();
}

StopTrace::StopTrace() : m_ahead(s_ahead), m_model(m_ahead ? nullptr : heldRun())
{
    if (m_ahead)
        m_ahead->beginStop();
    else if (m_model)
        m_model->beginStop();
}

StopTrace::~StopTrace()
{
    if (m_ahead)
        m_ahead->endStop();
    else if (m_model && heldRun())
        m_model->endStop();
}

void enterCall(Cell cell, std::string text)
{
    if (s_ahead)
        s_ahead->enterCall(cell);
    else if (RunModel *run = heldRun())
        run->enterCall(cell, std::move(text));
}

void leaveCall()
{
    tell([](auto &run) { run.leaveCall(); });
}

void noteLine(int line)
{
    // The run ahead records the built-in searches only, which tell no lines.
    if (RunModel *run = s_ahead ? nullptr : heldRun())
        run->noteLine(line);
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

void notePause()
{
    tell([](auto &run) { run.notePause(); });
}

void noteCell(std::int32_t row, std::int32_t col, std::uint8_t code)
{
    tell([&](auto &run) { run.noteCell(row, col, code); });
}

void noteQueen(std::int32_t row, std::int32_t col, bool placed)
{
    tell([&](auto &run) { run.noteQueen(row, col, placed); });
}

void noteColumnTried(std::int32_t row, std::int32_t col, bool attacked)
{
    tell([&](auto &run) { run.noteColumnTried(row, col, attacked); });
}

} // namespace runview
