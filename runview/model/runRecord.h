// The record of a run: every event since its start, bounded, and the state at any step.
#pragma once

#include "runview/model/runState.h"

#include <cstddef>
#include <vector>

namespace runview {

class RunRecord
{
public:
    // A run on a board of the user's own may go on for long; beyond this many steps (or four
    // times as many events) the earliest are dropped, a block at a time.
    static constexpr std::size_t defaultStepLimit = 1'000'000;

    explicit RunRecord(std::size_t stepLimit = defaultStepLimit);

    // Forgets what it held, and takes a new limit for the next run.
    void clear(std::size_t stepLimit = defaultStepLimit);
    // Adds an event; `before` is the state the event moves on, so that a block can start from it.
    void add(const Event &event, const RunState &before);

    // Steps are numbered from 1 over the whole run, also when the earliest were dropped: the
    // record holds firstStep() .. lastStep(), none while lastStep() is 0.
    std::size_t firstStep() const { return m_dropped + 1; }
    std::size_t lastStep() const { return m_steps; }
    std::size_t droppedSteps() const { return m_dropped; }
    bool hasSteps() const { return m_steps > m_dropped; }

    // The state just after a step of firstStep() .. lastStep(), and the step's own event.
    RunState stateAt(std::size_t step) const;
    Event eventOf(std::size_t step) const;

    // The nearest stop (exit or solution) before or after a step, or 0 when there is none.
    std::size_t stopBefore(std::size_t step) const;
    std::size_t stopAfter(std::size_t step) const;

    // Every event kept, in order, after the state the first of them moves on.
    const RunState &startOfKept() const;
    template<typename Visit> void forEachEvent(Visit visit) const
    {
        for (const Chunk &chunk : m_chunks) {
            for (const Event &event : chunk.events)
                visit(event);
        }
    }

    // What the record holds in memory, in bytes.
    std::size_t memoryUsed() const;

private:
    // Events in blocks, each with the state it starts from, so that a step is found by replaying
    // one block at most and the earliest block can be dropped whole.
    struct Chunk
    {
        RunState start;
        std::size_t firstStep = 0; // the number of its first step, if it has any
        std::size_t steps = 0;
        std::vector<Event> events;
    };

    const Chunk *chunkOf(std::size_t step) const;
    void dropEarliest();

    std::size_t m_stepLimit = defaultStepLimit;
    std::size_t m_chunkEvents = 0;
    std::vector<Chunk> m_chunks;
    std::size_t m_steps = 0;
    std::size_t m_dropped = 0;
    std::size_t m_events = 0;
    // The steps that are stops, in order.
    std::vector<std::size_t> m_stops;
};

} // namespace runview
