// Keeping a run's events in blocks, dropping the earliest, and replaying a block to a step.
#include "runview/model/runRecord.h"

#include <algorithm>

namespace runview {

namespace {

constexpr std::size_t mostChunkEvents = 4096;
constexpr std::size_t leastChunkEvents = 16;
// Events that are no steps take memory too, so events have a bound of their own: 1,000,000 steps
// allow 4,000,000 events.
constexpr std::size_t eventsPerStep = 4;

std::size_t stateBytes(const RunState &state)
{
    // Counts capacities, not sizes, and the three taken lists at one bit an element.
    const QueensMarkers &q = state.queens;
    return sizeof state + state.calls.capacity() * sizeof(OpenCall) + state.board.cells.capacity()
        + q.queenColumn.capacity()
        + (q.columnTaken.capacity() + q.sumTaken.capacity() + q.diffTaken.capacity()) / 8;
}

} // namespace

RunRecord::RunRecord(std::size_t stepLimit)
{
    clear(stepLimit);
}

// A block is an eighth of the limit, kept within 16 and 4096 events: 1000 gives 125, 50 gives 16
// instead of 6, and 1,000,000 gives 4096 instead of 125,000.
void RunRecord::clear(std::size_t stepLimit)
{
    m_stepLimit = std::max<std::size_t>(stepLimit, 1);
    // Small limits, as a test sets them, drop in small blocks too.
    m_chunkEvents = std::clamp(m_stepLimit / 8, leastChunkEvents, mostChunkEvents);
    m_chunks.clear();
    m_steps = 0;
    m_dropped = 0;
    m_events = 0;
    m_stops.clear();
}

void RunRecord::add(const Event &event, const RunState &before)
{
    if (m_chunks.empty() || m_chunks.back().events.size() >= m_chunkEvents) {
        // The number the next step will get, which holds also when the block opens with events
        // that are no steps.
        m_chunks.push_back({before, m_steps + 1, 0, {}});
        m_chunks.back().events.reserve(m_chunkEvents);
    }
    Chunk &chunk = m_chunks.back();
    chunk.events.push_back(event);
    ++m_events;
    if (event.isStep()) {
        ++chunk.steps;
        ++m_steps;
        if (event.kind == Event::beginStop)
            m_stops.push_back(m_steps);
    }
    // The newest block always stays, so a very small limit can be exceeded. With a limit of 1000
    // and nothing but steps, step 1001 drops 125 and leaves 876.
    while (m_chunks.size() > 1
           && (m_steps - m_dropped > m_stepLimit || m_events > eventsPerStep * m_stepLimit))
        dropEarliest();
}

void RunRecord::dropEarliest()
{
    const Chunk &first = m_chunks.front();
    // Raised before the stops are cut, because firstStep() reads it: once 125 steps are dropped,
    // stops below 126 go.
    m_dropped += first.steps;
    m_events -= first.events.size();
    m_chunks.erase(m_chunks.begin());
    m_stops.erase(m_stops.begin(), std::lower_bound(m_stops.begin(), m_stops.end(), firstStep()));
}

const RunRecord::Chunk *RunRecord::chunkOf(std::size_t step) const
{
    // The last block that starts at or before the step; blocks without steps share its number.
    auto after = std::upper_bound(m_chunks.begin(), m_chunks.end(), step,
                                  [](std::size_t s, const Chunk &c) { return s < c.firstStep; });
    while (after != m_chunks.begin()) {
        --after;
        if (after->steps > 0 && step < after->firstStep + after->steps)
            return &*after;
    }
    return nullptr;
}

RunState RunRecord::stateAt(std::size_t step) const
{
    step = std::clamp(step, firstStep(), lastStep());
    const Chunk *chunk = chunkOf(step);
    if (!chunk)
        return m_chunks.empty() ? RunState {} : m_chunks.front().start;
    RunState state = chunk->start;
    // One less than the block's first number, so that counting its first step reaches it: in a
    // block from 126, step 128 is the third step event.
    std::size_t reached = chunk->firstStep - 1;
    for (const Event &event : chunk->events) {
        state.apply(event);
        if (event.isStep() && ++reached == step)
            break;
    }
    return state;
}

Event RunRecord::eventOf(std::size_t step) const
{
    const Chunk *chunk = chunkOf(std::clamp(step, firstStep(), lastStep()));
    if (!chunk)
        return {Event::end};
    std::size_t reached = chunk->firstStep - 1;
    for (const Event &event : chunk->events) {
        // Compared with the step as given, not clamped: a number outside the kept steps gets an
        // end event, while stateAt() takes the nearest step.
        if (event.isStep() && ++reached == step)
            return event;
    }
    return {Event::end};
}

std::size_t RunRecord::stopBefore(std::size_t step) const
{
    // Strictly before: with stops at 40 and 90, step 90 gives 40, and step 40 gives 0, which is no
    // step's number.
    auto it = std::lower_bound(m_stops.begin(), m_stops.end(), step);
    return it == m_stops.begin() ? 0 : *std::prev(it);
}

std::size_t RunRecord::stopAfter(std::size_t step) const
{
    auto it = std::upper_bound(m_stops.begin(), m_stops.end(), step);
    return it == m_stops.end() ? 0 : *it;
}

const RunState &RunRecord::startOfKept() const
{
    static const RunState none;
    // The reference points into the first block, so the next add() or clear() can invalidate it.
    return m_chunks.empty() ? none : m_chunks.front().start;
}

std::size_t RunRecord::memoryUsed() const
{
    std::size_t bytes = sizeof *this + m_chunks.capacity() * sizeof(Chunk)
        + m_stops.capacity() * sizeof(std::size_t);
    // The chunks' capacity above already covers the fixed part of each start, so it is taken off
    // here.
    for (const Chunk &chunk : m_chunks)
        bytes += stateBytes(chunk.start) - sizeof chunk.start
            + chunk.events.capacity() * sizeof(Event);
    return bytes;
}

} // namespace runview
