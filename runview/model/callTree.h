// The tree of a run's calls, grown from the run's events: what each call found. No window.
#pragma once

#include "runview/model/runState.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace runview {

// How a call ended, or that it is still open.
enum class CallOutcome {
    open,
    // Maze and tile walk: returned at once on a wall, or on a cell of its own trail.
    wall,
    trail,
    // Queens: every column left free by the queens above was threatened.
    attacked,
    // Reached an exit, or showed a solution, itself; `stopNumber` says which.
    stop,
    // Went on, but no exit or solution lay beneath it.
    deadEnd,
    // Went on, and `stops` exits or solutions lay beneath it.
    stopsBeneath,
};

struct CallNode
{
    // The call's cell; for the queens the row, and in `col` the column of the queen placed by
    // its caller (0 for the first row).
    Cell cell;
    std::int32_t parent = -1;
    std::int32_t depth = 0;
    // Its place among its caller's calls.
    std::int32_t row = 0;
    std::int32_t childCount = 0;
    std::int32_t firstChild = -1;
    std::int32_t lastChild = -1;
    std::int32_t nextSibling = -1;
    // One past the last node of its subtree; the nodes are kept in the order the calls began.
    std::int32_t end = -1;
    // Exits or solutions in its subtree, its own included.
    std::int32_t stops = 0;
    // The stop's number in the order reached, and the exit's by its place on the board (0 for a
    // solution).
    std::int32_t stopNumber = 0;
    std::int32_t placeNumber = 0;
    CallOutcome outcome = CallOutcome::open;
    std::int64_t beginStep = 0;
    // The step at which the call returned; -1 while it is open.
    std::int64_t endStep = -1;
};

class CallTree
{
public:
    // Beyond this many calls a run grows no more nodes: memory stays bounded on any board.
    static constexpr std::int32_t defaultNodeLimit = 200000;
    explicit CallTree(std::int32_t nodeLimit = defaultNodeLimit);

    // `board` is the board as the run finds it, by which the exits are numbered.
    void beginRun(Search search, std::int32_t queensCount = 0, const Board &board = {});
    // Fed with each event of the run's record and the number of the record's last step then:
    // the step of a call or a stop, and for a return the last step inside the call.
    void take(const Event &event, std::int64_t step);
    void enterCall(Cell cell, std::int64_t step);
    void leaveCall(std::int64_t step);
    void noteStop(std::int64_t step);
    // Names the call begun last as the student's code wrote it, "suche(11, 20)"; a call past the
    // limit has no node to name.
    void nameLastCall(std::string text);
    // The name a call of the student's code was given, or nullptr.
    const std::string *textOf(std::int32_t index) const;

    Search search() const { return m_search; }
    // Counts the runs, so that a reader of the tree can tell a new run from the same one grown.
    std::uint32_t runNumber() const { return m_runNumber; }
    std::int32_t queensCount() const { return m_queensCount; }
    std::int32_t size() const { return std::int32_t(m_nodes.size()); }
    const CallNode &node(std::int32_t index) const { return m_nodes[std::size_t(index)]; }
    // One past the last node of the subtree, also while the call is open.
    std::int32_t subtreeEnd(std::int32_t index) const;
    // The calls begun first of all, in order (the searches make one).
    const std::vector<std::int32_t> &roots() const { return m_roots; }
    // The innermost open call, or -1.
    std::int32_t innermost() const { return m_open.empty() ? -1 : m_open.back(); }
    // The innermost call open at `step`, or -1 when none was.
    std::int32_t callAt(std::int64_t step) const;
    // The node's child in that place, or -1.
    std::int32_t child(std::int32_t parent, std::int32_t row) const;
    // Calls of the run that got no node, past the limit.
    std::int64_t callsLeftOut() const { return m_callsLeftOut; }
    std::int32_t greatestDepth() const { return m_greatestDepth; }

    // The nodes whose outcome was settled since the last call, in that order.
    std::vector<std::int32_t> takeSettled();

private:
    CallOutcome outcomeOf(const CallNode &call) const;
    static std::int64_t cellKey(Cell cell);

    std::int32_t m_nodeLimit;
    std::uint32_t m_runNumber = 0;
    Search m_search = Search::maze;
    std::int32_t m_queensCount = 0;
    Board m_board;
    // The queens' columns by row, as the queen events set them.
    std::vector<std::int32_t> m_queenColumn;
    std::vector<CallNode> m_nodes;
    // The names of the first nodes, for a run of the student's own code.
    std::vector<std::string> m_texts;
    std::vector<std::int32_t> m_roots;
    // The open calls that have nodes, outermost first.
    std::vector<std::int32_t> m_open;
    // Open calls past the limit, inside the innermost node.
    std::int32_t m_openLeftOut = 0;
    std::int64_t m_callsLeftOut = 0;
    std::int32_t m_greatestDepth = 0;
    std::int32_t m_stops = 0;
    // The cells of the open calls that went on: the trail a maze call can run into.
    std::unordered_set<std::int64_t> m_trail;
    std::vector<std::int32_t> m_settled;
};

} // namespace runview
