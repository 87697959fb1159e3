// The run ahead of itself: the program runs its search once more, silently on a copy of the state
// the run starts from (no pauses, no sound, no drawing), and its traces record here the same
// events the live run's traces will record.
#pragma once

#include "runview/model/runModel.h"
#include "runview/model/runState.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace runview {

class FutureTrace
{
public:
    // A search of a board with loops can pass every path; it is followed that far ahead, no
    // further. Counted are the calls, leaves, pauses, stops and columns tried.
    static constexpr std::size_t usualLimit = 200000;
    // Thrown by a trace of the run ahead once the limit is reached, so that the run ahead unwinds
    // at once; the rest is unknown.
    struct Full
    {
    };

    FutureTrace() = default;
    // `start` is the state the live run begins with: its search, its board, its queens.
    explicit FutureTrace(const RunState &start, std::size_t limit = usualLimit);

    // Fed by the traces of runTrace.h while a RunAhead sends them here, as RunModel is fed.
    void enterCall(Cell cell);
    void leaveCall();
    void noteCell(std::int32_t row, std::int32_t col, std::uint8_t code);
    void noteQueen(std::int32_t row, std::int32_t col, bool placed);
    void noteColumnTried(std::int32_t row, std::int32_t col, bool attacked);
    void notePause();
    void beginStop();
    void endStop();
    void endRun();

    // True once the limit is reached.
    bool full() const { return m_full; }
    const std::vector<Event> &events() const { return m_events; }

    // The board's exits, numbered from 1 in this order while a question asks for one.
    std::vector<Cell> exits;

private:
    // Leaving a call and a stop's end come from destructors, which must not throw.
    void take(const Event &event, bool mayThrow = true);

    std::size_t m_limit = usualLimit;
    std::size_t m_steps = 0;
    bool m_full = false;
    RunState m_state;
    std::vector<Event> m_events;
};

// What a program hands over so that "Ablauf" can ask about its runs.
struct LookAhead
{
    // Runs the search that is about to run once more, silently on a copy of the state it starts
    // from; its traces reach `ahead` by themselves. Sets the board's exits in `ahead`.
    std::function<void(Search, FutureTrace &ahead)> record;
    // Shows the numbers 1, 2, ... on these exits of the board; an empty list takes them away.
    std::function<void(const std::vector<Cell> &)> numberExits;
};

} // namespace runview
