// The record of the run ahead: the events the traces make, bounded by the limit.
#include "runview/model/futureTrace.h"

namespace runview {

namespace {

// The steps of the run ahead as the limit counts them.
bool counted(const Event &event)
{
    // Board changes, queens, a stop's end and the run's end are recorded without using up the
    // limit.
    return event.kind == Event::call || event.kind == Event::leave || event.kind == Event::pause
        || event.kind == Event::beginStop || event.kind == Event::tried;
}

} // namespace

FutureTrace::FutureTrace(const RunState &start, std::size_t limit) : m_limit(limit), m_state(start)
{ }

void FutureTrace::take(const Event &event, bool mayThrow)
{
    // The limit shows only at the next counted event: with a limit of 2, a call and a pause fit, a
    // cell after them is still recorded, and the next call sets `m_full`. From then on nothing
    // more is recorded.
    if (!m_full && counted(event) && m_steps >= m_limit)
        m_full = true;
    if (m_full) {
        if (mayThrow)
            throw Full {};
        return;
    }
    m_steps += counted(event) ? 1 : 0;
    m_events.push_back(event);
    // The state follows the record, so the next call or cell event is made against the board as
    // the run ahead has left it.
    m_state.apply(event);
}

void FutureTrace::enterCall(Cell cell)
{
    take(callEvent(m_state.board, cell));
}

void FutureTrace::leaveCall()
{
    // A return with no call open would have no partner in the record.
    if (!m_state.calls.empty())
        take({Event::leave}, false);
}

void FutureTrace::noteCell(std::int32_t row, std::int32_t col, std::uint8_t code)
{
    if (const std::optional<Event> event = cellEvent(m_state.board, row, col, code))
        take(*event);
}

void FutureTrace::noteQueen(std::int32_t row, std::int32_t col, bool placed)
{
    take(queenEvent(row, col, placed));
}

void FutureTrace::noteColumnTried(std::int32_t row, std::int32_t col, bool attacked)
{
    take(triedEvent(row, col, attacked));
}

void FutureTrace::notePause()
{
    take({Event::pause});
}

void FutureTrace::beginStop()
{
    take({Event::beginStop});
}

void FutureTrace::endStop()
{
    take({Event::endStop}, false);
}

void FutureTrace::endRun()
{
    // Once the limit was passed, no end is recorded.
    take({Event::end}, false);
}

} // namespace runview
