// How one event moves a run's state on: the one place where the live run and its record meet.
#include "runview/model/runState.h"

#include <algorithm>
#include <climits>

namespace runview {

// Counts the cells with this cell's code from the board's first cell up to and including this one.
// On a board of 3 columns, cell (1, 0) is index 3, so indices 0 to 3 are searched; if the code
// stands at 1 and 3, the answer is 2.
std::int32_t Board::numberByPlace(std::int32_t row, std::int32_t col) const
{
    if (!contains(row, col))
        return 0;
    const std::uint8_t code = at(row, col);
    // The + 1 takes the cell itself into the range, so a cell on the board gets at least 1 and 0
    // stays free for "outside".
    const auto upTo = cells.begin() + std::ptrdiff_t(row * cols + col) + 1;
    return std::int32_t(std::count(cells.begin(), upTo, code));
}

Direction directionTo(Cell from, Cell to)
{
    if (to == Cell {from.row, from.col + 1})
        return Direction::right;
    if (to == Cell {from.row + 1, from.col})
        return Direction::down;
    if (to == Cell {from.row, from.col - 1})
        return Direction::left;
    if (to == Cell {from.row - 1, from.col})
        return Direction::up;
    return Direction::none;
}

// `count` is declared before the vectors, so it is set before they are sized by it. Slot 0 of the
// columns stays unused, because rows and columns count from 1; a negative `n` gives a board of no
// queens.
QueensMarkers::QueensMarkers(std::int32_t n)
    : count(std::max(n, 0)),
      queenColumn(std::size_t(count) + 1),
      columnTaken(std::size_t(count) + 1),
      sumTaken(std::size_t(2 * count) + 1),
      diffTaken(std::size_t(2 * count) + 1)
{ }

bool QueensMarkers::columnIsTaken(std::int32_t col) const
{
    return col >= 1 && col <= count && columnTaken[std::size_t(col)];
}

bool QueensMarkers::sumIsTaken(std::int32_t sum) const
{
    return sum >= 2 && sum <= 2 * count && sumTaken[std::size_t(sum)];
}

// Differences can be negative, so they are shifted by `count`. With 8 queens, row 1, column 8
// gives -7 and slot 1; row 8, column 1 gives 7 and slot 15.
bool QueensMarkers::diffIsTaken(std::int32_t diff) const
{
    return diff > -count && diff < count && diffTaken[std::size_t(diff + count)];
}

namespace {

// An event holds 16-bit coordinates. A value beyond them stops at the limit instead of wrapping
// round to some other cell: 40000 becomes 32767.
std::int16_t coordinate(std::int32_t value)
{
    return std::int16_t(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

Event eventAt(Event::Kind kind, std::int32_t row, std::int32_t col, std::uint8_t value = 0)
{
    return {kind, value, coordinate(row), coordinate(col)};
}

} // namespace

Event callEvent(const Board &board, Cell cell)
{
    return eventAt(Event::call, cell.row, cell.col, board.at(cell.row, cell.col));
}

// Compares with the board as it stands, so a change has to be applied before the next one is asked
// for; otherwise the same change would be told twice.
std::optional<Event> cellEvent(const Board &board, std::int32_t row, std::int32_t col,
                               std::uint8_t code)
{
    if (!board.contains(row, col) || board.at(row, col) == code)
        return std::nullopt;
    return eventAt(Event::cell, row, col, code);
}

Event queenEvent(std::int32_t row, std::int32_t col, bool placed)
{
    return eventAt(Event::queen, row, col, placed ? 1 : 0);
}

Event triedEvent(std::int32_t row, std::int32_t col, bool attacked)
{
    return eventAt(Event::tried, row, col, attacked ? 1 : 0);
}

// The line travels in the event's `row`, where `RunState::apply` picks it up.
Event lineEvent(int line)
{
    return eventAt(Event::line, line, 0);
}

namespace {

// The line of the caller's code that makes a call: the maze's four by direction, the queens' one.
int callingLine(const RunState &state, const OpenCall *caller, Cell callee)
{
    // The run's first call has no caller, so the search's heading line stands for it.
    if (!caller)
        return 0;
    const SearchCode &code = codeOf(state.search);
    if (state.search == Search::queens)
        return code.call;
    const Direction direction = directionTo(caller->cell, callee);
    if (direction == Direction::none)
        return code.call;
    return code.call + int(direction) - int(Direction::right);
}

void setQueen(QueensMarkers &queens, std::int32_t row, std::int32_t col, bool placed)
{
    // Both coordinates must be on the board before any marker is written, as they index four
    // vectors without a further check.
    if (row < 1 || row > queens.count || col < 1 || col > queens.count)
        return;
    if (placed)
        queens.queenColumn[std::size_t(row)] = std::uint8_t(col);
    // With 8 queens, a queen on row 3, column 5 uses column slot 5, sum slot 8 and difference slot
    // 3 - 5 + 8 = 6. Taking her away clears the same three.
    queens.columnTaken[std::size_t(col)] = placed;
    queens.sumTaken[std::size_t(row + col)] = placed;
    queens.diffTaken[std::size_t(row - col + queens.count)] = placed;
}

} // namespace

// In a run of the student's own code the line is saved before `take`, which may overwrite it, and
// put back afterwards. A return value equal to the number of open calls means that none of them
// changed.
std::size_t RunState::apply(const Event &event)
{
    if (!own)
        return take(event);
    // The student's code says its lines itself; the search's lines mean nothing there.
    const int kept = event.kind == Event::line ? event.row : line;
    const std::size_t from = take(event);
    // The end is left out, so the -1 that `take` sets for it stands in both kinds of run.
    if (event.kind != Event::end)
        line = kept;
    return from;
}

std::size_t RunState::take(const Event &event)
{
    const SearchCode &code = codeOf(search);
    const std::size_t innermost = calls.empty() ? 0 : calls.size() - 1;
    switch (event.kind) {
    case Event::call:
        return enterCall(event.where());
    case Event::leave:
        if (calls.empty())
            return 0;
        // Keeps `markedNow` equal to the number of open calls that are marked, even when a call
        // returns without a clearing pause.
        if (calls.back().marked)
            --counters.markedNow;
        calls.pop_back();
        // Worked out anew after the pop: the caller is now the innermost call.
        return calls.empty() ? 0 : calls.size() - 1;
    case Event::cell:
        if (board.contains(event.row, event.col))
            board.cells[std::size_t(event.row * board.cols + event.col)] = event.value;
        return calls.size();
    case Event::queen:
        setQueen(queens, event.row, event.col, event.value != 0);
        return innermost;
    case Event::tried:
        phase = Phase::running;
        line = code.tryColumn;
        return calls.size();
    case Event::pause:
        return pauseCall();
    case Event::beginStop:
        ++counters.stops;
        phase = Phase::stop;
        line = code.stop;
        return innermost;
    case Event::endStop:
        phase = Phase::running;
        return innermost;
    case Event::end:
        phase = Phase::finished;
        line = -1;
        // The calls go all at once, without a leave event each, so `markedNow` has to be reset by
        // hand. The other counters stay readable after the run.
        calls.clear();
        counters.markedNow = 0;
        return 0;
    case Event::line:
        return calls.size();
    }
    return 0;
}

std::size_t RunState::enterCall(Cell where)
{
    const std::size_t innermost = calls.empty() ? 0 : calls.size() - 1;
    OpenCall *caller = calls.empty() ? nullptr : &calls.back();
    // Everything that uses `caller` comes before the `push_back` below, which may move the
    // vector's storage and leave the pointer dangling.
    line = callingLine(*this, caller, where);
    phase = Phase::running;
    if (caller) {
        ++caller->callsMade;
        caller->trying = directionTo(caller->cell, where);
    }
    ++counters.calls;
    // The counter has just been raised, so the first call is number 1; the depth below is read
    // after the push and includes the new call.
    calls.push_back({where, counters.calls});
    counters.greatestDepth = std::max(counters.greatestDepth, depth());
    return innermost;
}

std::size_t RunState::pauseCall()
{
    const SearchCode &code = codeOf(search);
    ++counters.pauses;
    phase = Phase::pause;
    if (calls.empty()) {
        // The pause after the search, on the finished board.
        line = -1;
        return 0;
    }
    if (OpenCall &call = calls.back(); call.callsMade == 0) {
        // A call pauses first just after it has marked its cell, before it calls any other.
        if (!call.marked) {
            call.marked = true;
            ++counters.markedNow;
            ++counters.entered;
        }
        line = code.markPause;
    } else {
        // A call that has already called others is at its clearing pause. Testing the mark keeps a
        // repeated pause from lowering `markedNow` twice.
        if (call.marked) {
            call.marked = false;
            --counters.markedNow;
        }
        line = code.clearPause;
    }
    return calls.size() - 1;
}

} // namespace runview
