// Reading the answers off the look ahead: the next mark, the next stop, the next placed queen.
#include "runview/model/question.h"

#include <algorithm>

namespace runview {

namespace {

Question make(Question::Kind kind, Search search, Cell at, int options, int answer)
{
    Question question;
    question.kind = kind;
    question.search = search;
    question.at = at;
    question.options = options;
    question.answer = answer;
    return question;
}

// The codes of the board around a mark: what the cell showed when its call came, and what it
// shows once marked; read off the events just before the pause at `at`.
struct MarkCodes
{
    std::optional<std::uint8_t> free;
    std::optional<std::uint8_t> mark;
};

MarkCodes codesBefore(const std::vector<Event> &events, std::size_t at)
{
    MarkCodes codes;
    for (std::size_t i = at; i-- > 0 && !codes.free;) {
        if (events[i].kind == Event::cell && !codes.mark)
            codes.mark = events[i].value;
        else if (events[i].kind == Event::call)
            codes.free = events[i].value;
    }
    return codes;
}

// What the test of the search found in the cell of the call at `i`: a free cell it marks, an
// exit it stops at, or, where it returns at once, the trail (for a walk, which keeps every cell
// it has entered, a cell entered) when the cell shows what a cell does before or after its mark,
// and a wall otherwise.
Found foundAt(const FutureTrace &future, std::size_t i, Search search, const MarkCodes &codes)
{
    const std::vector<Event> &events = future.events();
    const Event &call = events[i];
    const bool shownAsEntered = call.value == codes.mark || call.value == codes.free;
    for (std::size_t j = i + 1; j < events.size(); ++j) {
        if (events[j].kind == Event::pause)
            return Found::free;
        if (events[j].kind == Event::beginStop)
            return Found::exit;
        if (events[j].kind == Event::call || events[j].kind == Event::leave)
            return !shownAsEntered           ? Found::wall
                : search == Search::tileWalk ? Found::entered
                                             : Found::trail;
    }
    // The trace ends at this call: its cell alone tells.
    const auto &exits = future.exits;
    if (std::any_of(exits.begin(), exits.end(), [&](Cell c) { return c == call.where(); }))
        return Found::exit;
    if (call.value == codes.free)
        return Found::free;
    return shownAsEntered ? Found::trail : Found::wall;
}

} // namespace

std::optional<Question> nextCellQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, Cell cell)
{
    const std::vector<Event> &events = future.events();
    const MarkCodes codes = codesBefore(events, at);
    struct Neighbour
    {
        Found found;
        bool openNow;
    };
    std::vector<Neighbour> neighbours;
    // A neighbour that a walk leaves entered may have been entered after this moment, by the
    // branch of an earlier neighbour: it was open when the question was asked.
    std::vector<Cell> markedSince;
    std::optional<int> answer;
    // The call just made, until its pause shows that it marked its cell.
    std::optional<Cell> entering;
    int depth = 0;
    bool ended = false;
    for (std::size_t i = at + 1; i < events.size() && !ended; ++i) {
        const Event &event = events[i];
        if (event.kind == Event::call) {
            if (depth == 0) {
                const Found found = foundAt(future, i, search, codes);
                const bool marked = std::any_of(markedSince.begin(), markedSince.end(),
                                                [&](Cell c) { return c == event.where(); });
                neighbours.push_back({found, found == Found::free || marked});
            }
            ++depth;
            entering = event.where();
        } else if (event.kind == Event::pause && entering) {
            markedSince.push_back(*entering);
            if (!answer && depth == 1)
                answer = int(neighbours.size()) - 1;
            entering.reset();
        } else if (event.kind != Event::cell) {
            entering.reset();
            if (event.kind == Event::leave)
                ended = --depth < 0;
        }
    }
    const auto open = std::count_if(neighbours.begin(), neighbours.end(),
                                    [](const Neighbour &n) { return n.openNow; });
    // With one open neighbour or none, the next cell is forced; without every neighbour known the
    // question could be one.
    if (open < 2 || !answer || (!ended && !complete && neighbours.size() < 4))
        return std::nullopt;
    Question question = make(Question::nextCell, search, cell, 5, *answer);
    for (int i = 0; i < *answer; ++i)
        question.tried.push_back({i, neighbours[std::size_t(i)].found});
    return question;
}

std::optional<Question> nextExitQuestion(const FutureTrace &future, std::size_t at, bool complete,
                                         Search search, const std::vector<OpenCall> &calls)
{
    const std::vector<Cell> &exits = future.exits;
    // Keys 1 to 5 reach four exits and "none".
    if (exits.empty() || exits.size() > 4 || calls.empty())
        return std::nullopt;
    const std::vector<Event> &events = future.events();
    int depth = 0;
    int lowest = 0;
    std::optional<Cell> branch;
    // A stop comes at the cell of the call just made.
    std::optional<Cell> called;
    for (std::size_t i = at + 1; i < events.size(); ++i) {
        const Event &event = events[i];
        if (event.kind == Event::call) {
            if (depth == lowest)
                branch = event.where();
            ++depth;
            called = event.where();
        } else if (event.kind == Event::leave) {
            if (--depth < lowest) {
                lowest = depth;
                branch.reset();
            }
        } else if (event.kind == Event::beginStop) {
            if (!called)
                return std::nullopt;
            const auto exit = std::find(exits.begin(), exits.end(), *called);
            const auto back = std::ptrdiff_t(calls.size()) - 1 + lowest;
            if (exit == exits.end() || back < 0 || !branch)
                return std::nullopt;
            Question question = make(Question::nextExit, search, calls.back().cell,
                                     int(exits.size()) + 1, int(exit - exits.begin()));
            question.backTo = calls[std::size_t(back)].cell;
            question.onward = directionTo(*question.backTo, *branch);
            return question;
        }
    }
    if (!complete)
        return std::nullopt;
    return make(Question::nextExit, search, calls.back().cell, int(exits.size()) + 1,
                int(exits.size()));
}

std::optional<Question> queenColumnQuestion(const FutureTrace &future, std::size_t at,
                                            const QueensMarkers &queens, int row)
{
    const std::vector<Event> &events = future.events();
    const int count = queens.count;
    Question question = make(Question::queenColumn, Search::queens, {.row = row}, count + 1, count);
    int free = 0;
    int depth = 0;
    bool ended = false;
    // The row's columns are tried while no queen of a later row stands: the markers are as the
    // row's call found them.
    for (std::size_t i = at + 1; i < events.size() && !ended && free < 2; ++i) {
        const Event &event = events[i];
        if (event.kind == Event::call)
            ++depth;
        else if (event.kind == Event::leave)
            ended = --depth < 0;
        else if (event.kind == Event::tried && depth == 0) {
            const int col = event.col;
            const Found found = event.value == 0     ? Found::free
                : queens.columnIsTaken(col)          ? Found::column
                : queens.sumIsTaken(event.row + col) ? Found::sum
                                                     : Found::diff;
            if (found == Found::free && free++ == 0)
                question.answer = col - 1;
            else if (free == 0)
                question.tried.push_back({col - 1, found});
        }
    }
    // One free column or none: the queen's place is forced.
    if (free < 2)
        return std::nullopt;
    return question;
}

} // namespace runview
