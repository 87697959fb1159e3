// The questions "Vorhersagen" asks about the next step of a run, with their answers taken from the
// run's look ahead; no window, no wording.
#pragma once

#include "runview/model/futureTrace.h"

#include <optional>
#include <vector>

namespace runview {

// What the test of the search's code found in a call's cell, or in a queens' column.
enum class Found : std::uint8_t { free, wall, trail, entered, exit, column, sum, diff };

struct Question
{
    // Which cell the maze search marks next, which exit it reaches next, where the next queen goes.
    enum Kind { nextCell, nextExit, queenColumn };
    Kind kind = nextCell;
    Search search = Search::maze;
    // The cell just marked, the exit just reached, or the row entered (its row alone).
    Cell at;
    // The options; the last one always says the search finds none and goes back.
    int options = 0;
    int answer = 0;
    // What the code tried before the answer and what its test found there: a direction of
    // `directionOrder` (nextCell) or a column (queenColumn).
    struct Tried
    {
        int option;
        Found found;
    };
    std::vector<Tried> tried;
    // nextExit: the open call the search backs out to and where it goes on from there; none when
    // it backs out of all.
    std::optional<Cell> backTo;
    Direction onward = Direction::none;
};

// The neighbours in the order the maze searches try them, the options of a nextCell question.
inline constexpr Direction directionOrder[]
    = {Direction::right, Direction::down, Direction::left, Direction::up};

// Where the run ahead goes on after its event at `at`; `complete` tells whether the trace ends
// where the run ends. Each gives no question where the answer is forced or lies beyond the trace.
// `at` is the pause just after `cell` was marked.
std::optional<Question> nextCellQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, Cell cell);
// `at` is the stop at the exit; `calls` the calls open there.
std::optional<Question> nextExitQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, const std::vector<OpenCall> &calls);
// `at` is the call of `row`; `queens` the markers as that call finds them.
std::optional<Question> queenColumnQuestion(const FutureTrace &future, std::size_t at,
                                            const QueensMarkers &queens, int row);

} // namespace runview
