// How the traces move the run's state on, and the stepping wait.
#include "runModel.h"

#include "callTree.h"
#include "messagePump.h"

#include <algorithm>

namespace runview {

namespace {

// The cells are those of the boards, so the calls nest no deeper than that; reserved once.
constexpr std::size_t usualDepth = 512;

Direction directionTo(Cell from, Cell to)
{
    if (to.row == from.row && to.col == from.col + 1)
        return Direction::right;
    if (to.row == from.row + 1 && to.col == from.col)
        return Direction::down;
    if (to.row == from.row && to.col == from.col - 1)
        return Direction::left;
    if (to.row == from.row - 1 && to.col == from.col)
        return Direction::up;
    return Direction::none;
}

} // namespace

QString directionWord(Direction direction)
{
    switch (direction) {
    case Direction::right:
        return QStringLiteral("rechts");
    case Direction::down:
        return QStringLiteral("unten");
    case Direction::left:
        return QStringLiteral("links");
    case Direction::up:
        return QStringLiteral("oben");
    case Direction::none:
        break;
    }
    return {};
}

RunModel::RunModel(std::function<Search()> chosenSearch)
    : m_chosenSearch(std::move(chosenSearch)), m_callTree(std::make_unique<CallTree>())
{
    m_calls.reserve(usualDepth);
}

RunModel::~RunModel() = default;

void RunModel::beginRun(Search search, const QueensMarkers &markers)
{
    m_search = search;
    m_markers = markers;
    m_phase = Phase::running;
    m_line = -1;
    m_calls.clear();
    m_changedFrom = 0;
    m_counters = {};
    m_steps = 0;
    m_callTree->beginRun(search, markers);
    changed(Change::runStartOrEnd);
}

void RunModel::endRun()
{
    m_phase = Phase::finished;
    m_line = -1;
    m_calls.clear();
    m_changedFrom = 0;
    m_counters.markedNow = 0;
    changed(Change::runStartOrEnd);
}

void RunModel::enterCall(Cell cell)
{
    if (!m_calls.empty()) {
        OpenCall &caller = m_calls.back();
        ++caller.callsMade;
        caller.trying = directionTo(caller.cell, cell);
        noteChangedFrom(m_calls.size() - 1);
    }
    m_calls.push_back({cell});
    m_callTree->enterCall(cell, m_steps++);
    ++m_counters.calls;
    m_counters.greatestDepth = std::max(m_counters.greatestDepth, depth());
}

void RunModel::leaveCall()
{
    if (m_calls.empty())
        return;
    if (m_calls.back().marked)
        --m_counters.markedNow;
    m_calls.pop_back();
    m_callTree->leaveCall(m_steps++);
    noteChangedFrom(m_calls.empty() ? 0 : m_calls.size() - 1);
}

void RunModel::notePause()
{
    ++m_counters.pauses;
    ++m_steps;
    m_phase = Phase::pause;
    const SearchCode &code = codeOf(m_search);
    if (m_calls.empty()) {
        // The pause after the search, on the finished board.
        m_line = -1;
    } else if (OpenCall &call = m_calls.back(); call.callsMade == 0) {
        // A call pauses first just after it has marked its cell, before it calls any other.
        if (!call.marked) {
            call.marked = true;
            ++m_counters.markedNow;
            ++m_counters.entered;
        }
        m_line = code.markPause;
        noteChangedFrom(m_calls.size() - 1);
    } else {
        if (call.marked) {
            call.marked = false;
            --m_counters.markedNow;
        }
        m_line = code.clearPause;
        noteChangedFrom(m_calls.size() - 1);
    }
    changed(Change::pause);
}

void RunModel::beginStop()
{
    ++m_counters.stops;
    m_callTree->noteStop(m_steps++);
    m_phase = Phase::stop;
    m_line = codeOf(m_search).stop;
    if (!m_calls.empty())
        noteChangedFrom(m_calls.size() - 1);
    changed();
}

void RunModel::endStop()
{
    m_phase = Phase::running;
    if (!m_calls.empty())
        noteChangedFrom(m_calls.size() - 1);
}

Search RunModel::search() const
{
    if (m_phase == Phase::noRun && m_chosenSearch)
        return m_chosenSearch();
    return m_search;
}

QString RunModel::callText(std::size_t index) const
{
    const OpenCall &call = m_calls[index];
    const bool innermost = index + 1 == m_calls.size();
    if (m_search == Search::queens) {
        int column = 0;
        if (m_markers.queenColumn && call.cell.row >= 1 && call.cell.row <= m_markers.count)
            column = m_markers.queenColumn[call.cell.row];
        return QStringLiteral("Versuche(%1): Spalte %2").arg(call.cell.row).arg(column);
    }
    const bool rowFirst = m_search == Search::maze;
    const QString name = QStringLiteral("Suche(%1, %2): ")
                             .arg(rowFirst ? call.cell.row : call.cell.col)
                             .arg(rowFirst ? call.cell.col : call.cell.row);
    if (!innermost)
        return name + directionWord(call.trying);
    if (m_phase == Phase::stop)
        return name + QStringLiteral("Ausgang erreicht");
    if (call.callsMade == 0)
        return name + QStringLiteral("markiert, Pause");
    return name + QStringLiteral("alle vier versucht, wieder frei, Pause");
}

std::size_t RunModel::takeChangedFrom()
{
    const std::size_t from = m_changedFrom;
    m_changedFrom = m_calls.size();
    return from;
}

void RunModel::setStepping(bool on)
{
    if (on == m_stepping)
        return;
    m_stepping = on;
    changed();
}

void RunModel::step()
{
    if (!waitingForStep())
        return;
    m_stepGiven = true;
    changed();
}

bool RunModel::holdForStep()
{
    if (!m_stepping)
        return false;
    m_waitingForStep = true;
    m_stepGiven = false;
    changed();
    platform::waitUntil([this] { return m_stepGiven || !m_stepping; });
    m_waitingForStep = false;
    m_stepGiven = false;
    changed();
    return true;
}

} // namespace runview
