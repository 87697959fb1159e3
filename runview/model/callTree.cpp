// Growing the tree of calls: each trace event touches the innermost call and, at a stop, its
// callers.
#include "runview/model/callTree.h"

#include <algorithm>

namespace runview {

CallTree::CallTree(std::int32_t nodeLimit) : m_nodeLimit(nodeLimit) { }

void CallTree::beginRun(Search search, std::int32_t queensCount, const Board &board)
{
    m_board = board;
    // Node indices start again from 0 with each run, so an index kept from an earlier run number
    // means nothing now.
    ++m_runNumber;
    m_search = search;
    m_queensCount = std::max(queensCount, 0);
    // Rows count from 1, so slot 0 stays unused: 8 queens take 9 slots.
    m_queenColumn.assign(std::size_t(m_queensCount) + 1, 0);
    m_nodes.clear();
    m_texts.clear();
    m_roots.clear();
    m_open.clear();
    m_openLeftOut = 0;
    m_callsLeftOut = 0;
    m_greatestDepth = 0;
    m_stops = 0;
    m_trail.clear();
    m_settled.clear();
}

void CallTree::take(const Event &event, std::int64_t step)
{
    switch (event.kind) {
    case Event::call:
        enterCall(event.where(), step);
        break;
    case Event::leave:
        leaveCall(step);
        break;
    case Event::beginStop:
        noteStop(step);
        break;
    case Event::queen:
        // Only a value of 1 is stored; a row's column stays until the next such event for that row
        // overwrites it.
        if (event.value == 1 && event.row >= 1 && event.row <= m_queensCount)
            m_queenColumn[std::size_t(event.row)] = event.col;
        break;
    default:
        break;
    }
}

void CallTree::enterCall(Cell cell, std::int64_t step)
{
    // Nodes are not removed during a run, so once the limit is reached every later call is left
    // out. The count of open ones lets leaveCall match their returns.
    if (m_openLeftOut > 0 || size() >= m_nodeLimit) {
        ++m_openLeftOut;
        ++m_callsLeftOut;
        return;
    }
    // The new node's index is known before it is stored, so its caller and sibling can be linked
    // to it first.
    const std::int32_t index = size();
    CallNode call;
    call.cell = cell;
    call.beginStep = step;
    if (m_search == Search::queens) {
        // The queen its caller has just placed.
        const std::int32_t above = cell.row - 1;
        call.cell.col
            = above >= 1 && above <= m_queensCount ? m_queenColumn[std::size_t(above)] : 0;
    }
    if (m_open.empty()) {
        call.row = std::int32_t(m_roots.size());
        if (!m_roots.empty())
            m_nodes[std::size_t(m_roots.back())].nextSibling = index;
        m_roots.push_back(index);
    } else {
        // This reference holds only until the push_back below, which may move the nodes; all
        // linking has to come before it.
        CallNode &caller = m_nodes[std::size_t(m_open.back())];
        call.parent = m_open.back();
        call.depth = caller.depth + 1;
        call.row = caller.childCount++;
        if (caller.lastChild >= 0)
            m_nodes[std::size_t(caller.lastChild)].nextSibling = index;
        else
            caller.firstChild = index;
        caller.lastChild = index;
        // A maze call calls on only once it has marked its cell.
        if (call.row == 0 && m_search != Search::queens)
            m_trail.insert(cellKey(caller.cell));
    }
    // Counted in levels: a first call, at depth 0, makes it 1.
    m_greatestDepth = std::max(m_greatestDepth, call.depth + 1);
    m_nodes.push_back(call);
    m_open.push_back(index);
}

void CallTree::nameLastCall(std::string text)
{
    if (m_openLeftOut > 0 || m_nodes.empty())
        return;
    // Nodes that were given no name get an empty text here, so textOf returns nullptr only past
    // the last named node.
    m_texts.resize(m_nodes.size());
    m_texts.back() = std::move(text);
}

const std::string *CallTree::textOf(std::int32_t index) const
{
    return index >= 0 && std::size_t(index) < m_texts.size() ? &m_texts[std::size_t(index)]
                                                             : nullptr;
}

void CallTree::leaveCall(std::int64_t step)
{
    // Calls left out lie inside the innermost node, so they return before it does.
    if (m_openLeftOut > 0) {
        --m_openLeftOut;
        return;
    }
    if (m_open.empty())
        return;
    const std::int32_t index = m_open.back();
    m_open.pop_back();
    CallNode &call = m_nodes[std::size_t(index)];
    call.endStep = step;
    // Every node added since this call began lies in its subtree: if call 2 made nodes 3 and 4,
    // its end is 5.
    call.end = size();
    // The same condition under which enterCall put the cell on the trail, at the call's first
    // child.
    if (call.childCount > 0 && m_search != Search::queens)
        m_trail.erase(cellKey(call.cell));
    const CallOutcome outcome = outcomeOf(call);
    // A stop already settled by noteStop is not reported a second time unless its outcome has
    // changed.
    if (outcome != call.outcome) {
        call.outcome = outcome;
        m_settled.push_back(index);
    }
}

void CallTree::noteStop(std::int64_t)
{
    ++m_stops;
    // All open calls count the stop, even when it was reached in a call left out; only its number
    // is then recorded nowhere.
    for (const std::int32_t index : m_open)
        ++m_nodes[std::size_t(index)].stops;
    if (m_openLeftOut > 0 || m_open.empty())
        return;
    CallNode &call = m_nodes[std::size_t(m_open.back())];
    call.stopNumber = m_stops;
    if (m_search != Search::queens)
        call.placeNumber = m_board.numberByPlace(call.cell.row, call.cell.col);
    // The exit or the solution is known while the run waits at it.
    if (call.childCount == 0) {
        call.outcome = CallOutcome::stop;
        m_settled.push_back(m_open.back());
    }
}

std::int32_t CallTree::subtreeEnd(std::int32_t index) const
{
    const std::int32_t end = node(index).end;
    return end >= 0 ? end : size();
}

// The nodes lie in order of `beginStep`, so the search finds the last call begun by `step`; from
// there it climbs past calls that had ended. If A spans steps 1 to 9 and B inside it 3 to 5, step
// 7 finds B and climbs to A, while step 5 still gives B.
std::int32_t CallTree::callAt(std::int64_t step) const
{
    const auto after
        = std::upper_bound(m_nodes.begin(), m_nodes.end(), step,
                           [](std::int64_t s, const CallNode &call) { return s < call.beginStep; });
    std::int32_t index = std::int32_t(after - m_nodes.begin()) - 1;
    while (index >= 0 && node(index).endStep >= 0 && node(index).endStep < step)
        index = node(index).parent;
    return index;
}

// A negative parent stands for the top level. Otherwise the sibling links are walked, so the cost
// grows with `row`, and a row past the last child ends at -1.
std::int32_t CallTree::child(std::int32_t parent, std::int32_t row) const
{
    if (row < 0)
        return -1;
    if (parent < 0)
        return row < std::int32_t(m_roots.size()) ? m_roots[std::size_t(row)] : -1;
    std::int32_t index = node(parent).firstChild;
    for (std::int32_t i = 0; i < row && index >= 0; ++i)
        index = node(index).nextSibling;
    return index;
}

std::vector<std::int32_t> CallTree::takeSettled()
{
    // The swap empties the list, so an entry is handed out only once.
    std::vector<std::int32_t> settled;
    settled.swap(m_settled);
    return settled;
}

CallOutcome CallTree::outcomeOf(const CallNode &call) const
{
    if (call.childCount == 0) {
        if (call.stopNumber > 0)
            return CallOutcome::stop;
        if (m_search == Search::queens)
            return CallOutcome::attacked;
        // Its tests sent it back: the cell was a wall, or one of the open calls' own.
        return m_trail.contains(cellKey(call.cell)) ? CallOutcome::trail : CallOutcome::wall;
    }
    return call.stops > 0 ? CallOutcome::stopsBeneath : CallOutcome::deadEnd;
}

std::int64_t CallTree::cellKey(Cell cell)
{
    // The row fills the upper 32 bits, the column the lower. Without the unsigned cast a column of
    // -1 would extend its sign over the row.
    return (std::int64_t(cell.row) << 32) | std::uint32_t(cell.col);
}

} // namespace runview
