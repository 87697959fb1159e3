// What a traced run holds at one moment, and the events that move it on: the live run and every
// step of its record are the same state made by the same events.
#pragma once

#include "runview/model/searchCode.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace runview {

struct Cell
{
    std::int32_t row = 0;
    std::int32_t col = 0;
    bool operator==(const Cell &) const = default;
};

enum class Direction { none, right, down, left, up };

// The direction of a step to a neighbouring cell; none for any other.
Direction directionTo(Cell from, Cell to);

struct OpenCall
{
    Cell cell;
    // Its place among the run's calls, 1 first.
    std::int32_t number = 0;
    int callsMade = 0;
    // Where its latest call went, from this call's cell.
    Direction trying = Direction::none;
    bool marked = false;
    bool operator==(const OpenCall &) const = default;
};

enum class Phase { noRun, running, pause, stop, finished };

struct Counters
{
    int calls = 0;
    int greatestDepth = 0;
    int markedNow = 0;
    int entered = 0;
    int pauses = 0;
    // Exits reached, or solutions shown.
    int stops = 0;
    bool operator==(const Counters &) const = default;
};

// The board as the program shows it, one code a cell in the program's own terms, row after row.
struct Board
{
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::vector<std::uint8_t> cells;

    bool contains(std::int32_t row, std::int32_t col) const
    {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }
    std::uint8_t at(std::int32_t row, std::int32_t col) const
    {
        return contains(row, col) ? cells[std::size_t(row * cols + col)] : 0;
    }
    // Its place among the board's cells of the same code, counted row after row from 1: how the
    // board numbers its exits, so that the numbers give away nothing of the search. 0 outside.
    std::int32_t numberByPlace(std::int32_t row, std::int32_t col) const;
    bool operator==(const Board &) const = default;
};

// The queens' markers, indexed as the program indexes them: the column of the queen last set in
// each row 1..count (kept when she is taken away), and the taken columns 1..count, sums
// 2..2 count and differences 1 - count..count - 1.
struct QueensMarkers
{
    std::int32_t count = 0;
    std::vector<std::uint8_t> queenColumn;
    std::vector<bool> columnTaken;
    std::vector<bool> sumTaken;
    std::vector<bool> diffTaken;

    QueensMarkers() = default;
    explicit QueensMarkers(std::int32_t count);
    // The column last set in a row; 0 for none.
    int columnOf(std::int32_t row) const
    {
        return row >= 1 && row <= count ? queenColumn[std::size_t(row)] : 0;
    }
    bool columnIsTaken(std::int32_t col) const;
    bool sumIsTaken(std::int32_t sum) const;
    bool diffIsTaken(std::int32_t diff) const;
    bool operator==(const QueensMarkers &) const = default;
};

// One thing the run did. Calls, columns tried, pauses, stops and the end are the steps of a run
// that the timeline moves by; leaving a call, a stop's end, cells and queens come between them.
struct Event
{
    enum Kind : std::uint8_t {
        call, // a call begins on `row`, `col`; `value` is the board's code there
        leave, // the innermost call returns
        cell, // the board shows `value` at `row`, `col`
        queen, // a queen is set (`value` 1) or taken away (0) at `row`, `col`
        tried, // the queens' column `col` of `row` is tried; `value` 1 when it is attacked
        pause,
        beginStop, // an exit reached or a solution shown: the run waits at its gate
        endStop,
        end,
        line, // the student's own code is about to run its line `row`, 0 first
    };
    Kind kind;
    std::uint8_t value = 0;
    std::int16_t row = 0;
    std::int16_t col = 0;

    bool isStep() const
    {
        return kind == call || kind == tried || kind == pause || kind == beginStop || kind == end;
    }
    Cell where() const { return {row, col}; }
};

// The events the traces make, from the board the run shows: a call carries the code of its cell,
// and a cell is an event only where it changes. The live run and the run ahead make theirs here.
Event callEvent(const Board &board, Cell cell);
std::optional<Event> cellEvent(const Board &board, std::int32_t row, std::int32_t col,
                               std::uint8_t code);
Event queenEvent(std::int32_t row, std::int32_t col, bool placed);
Event triedEvent(std::int32_t row, std::int32_t col, bool attacked);
Event lineEvent(int line);

struct RunState
{
    Search search = Search::maze;
    // A run of the student's own code: its lines are told by the trace, not the search's code.
    bool own = false;
    Phase phase = Phase::noRun;
    // The line of the search's code being executed, or -1; in the student's own code the line
    // that its trace tells, 0 first.
    int line = -1;
    std::vector<OpenCall> calls;
    Counters counters;
    Board board;
    QueensMarkers queens;

    bool operator==(const RunState &) const = default;
    int depth() const { return int(calls.size()); }
    // Every placement leads to the next row's call or to a solution.
    int queensSet() const { return counters.calls - 1 + counters.stops; }

    // Moves the state on by one event; returns the lowest index of the open calls whose line may
    // have changed.
    std::size_t apply(const Event &event);

private:
    std::size_t take(const Event &event);
    std::size_t enterCall(Cell where);
    std::size_t pauseCall();
};

} // namespace runview
