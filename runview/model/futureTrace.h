// The run ahead of itself: the program runs its search once more, silently on a copy of the state
// the run starts from (no pauses, no sound, no drawing), and records here what the traces will say.
#pragma once

#include "runview/model/runModel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace runview {

// What a call found in its cell, or a queens' row in a column, by the test of the search's code.
enum class Found : std::uint8_t { free, wall, trail, entered, exit, column, sum, diff };

struct FutureStep
{
    // The steps of the traces, and `tried`, a queens' column tested, which no trace reports.
    enum Kind : std::uint8_t { call, leave, pause, stop, tried };
    Kind kind;
    Found found = Found::free;
    Cell cell;
};

class FutureTrace
{
public:
    // A search of a board with loops can pass every path; it is followed that far ahead, no
    // further.
    static constexpr std::size_t usualLimit = 200000;
    explicit FutureTrace(std::size_t limit = usualLimit) : m_limit(limit) { }

    void call(Cell cell, Found found) { add({FutureStep::call, found, cell}); }
    void leave() { add({FutureStep::leave, Found::free, {}}); }
    void pause() { add({FutureStep::pause, Found::free, {}}); }
    void stop(Cell cell) { add({FutureStep::stop, Found::exit, cell}); }
    // A queens' square (row, column) tested: free, or taken by its column or a diagonal.
    void tried(Cell square, Found found) { add({FutureStep::tried, found, square}); }
    // True once the limit is reached: the search ahead then stops, and the rest is unknown.
    bool full() const { return m_full; }

    // The board's exits, numbered from 1 in this order while a question asks for one.
    std::vector<Cell> exits;

    const std::vector<FutureStep> &steps() const { return m_steps; }

private:
    void add(const FutureStep &step)
    {
        if (m_steps.size() >= m_limit)
            m_full = true;
        else
            m_steps.push_back(step);
    }

    std::size_t m_limit;
    bool m_full = false;
    std::vector<FutureStep> m_steps;
};

// What a program hands over so that "Ablauf" can ask about its runs.
struct LookAhead
{
    // Records the search that is about to run, from the state it starts with.
    std::function<void(Search, FutureTrace &)> record;
    // Shows the numbers 1, 2, ... on these exits of the board; an empty list takes them away.
    std::function<void(const std::vector<Cell> &)> numberExits;
};

} // namespace runview
