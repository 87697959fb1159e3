// How the traces move the run's state on, and stepping.
#include "runModel.h"

#include "callTree.h"

#include <algorithm>

namespace runview {

namespace {

// The cells are those of the boards, so the calls nest no deeper than that; reserved once.
constexpr std::size_t usualDepth = 512;

} // namespace

// The same cell, a diagonal step and a jump of more than one cell all give `none`.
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

RunModel::RunModel(std::function<Search()> chosenSearch)
    : m_chosenSearch(std::move(chosenSearch)), m_callTree(std::make_unique<CallTree>())
{
    m_calls.reserve(usualDepth);
}

// Defined here because `CallTree` is only declared in the header, and the `unique_ptr` needs the
// complete type to delete it.
RunModel::~RunModel() = default;

// The markers are copied as pointers, so the program's arrays must stay valid as long as the model
// may read them, even after the run's end. Listeners are told last, when all the state is new.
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

// The caller is updated before the push, which could move the vector and invalidate the reference.
// Nothing is announced here; listeners hear of the call at the next pause or stop.
void RunModel::enterCall(Cell cell)
{
    if (!m_calls.empty()) {
        OpenCall &caller = m_calls.back();
        ++caller.callsMade;
        caller.trying = directionTo(caller.cell, cell);
        noteChangedFrom(m_calls.size() - 1);
    }
    m_calls.push_back({cell});
    // The tree gets the step's number before it is raised, so a run's first call is step 0.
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
    // The caller is innermost again, so its text is the lowest that can have changed.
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

// Before the first run this is the search the program would choose; from then on it is that of the
// latest run, finished or not.
Search RunModel::search() const
{
    if (m_phase == Phase::noRun && m_chosenSearch)
        return m_chosenSearch();
    return m_search;
}

int RunModel::queenColumn(std::int32_t row) const
{
    if (!m_markers.queenColumn || row < 1 || row > m_markers.count)
        return 0;
    return m_markers.queenColumn[row];
}

// Reading also resets: the mark moves past the last open call, meaning "nothing changed". With 5
// open calls, a pause makes the next read give 4, and the one after it 5.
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

// A step counts only while a pause waits for one, so extra presses are not saved up for later
// pauses.
void RunModel::step()
{
    if (!waitingForStep())
        return;
    m_stepGiven = true;
    changed();
}

// Clears any earlier step, so each wait needs its own. The caller waits until `stepWaitOver` is
// true and then calls `endStepWait`; turning stepping off also ends the wait.
bool RunModel::beginStepWait()
{
    if (!m_stepping)
        return false;
    m_waitingForStep = true;
    m_stepGiven = false;
    changed();
    return true;
}

void RunModel::endStepWait()
{
    m_waitingForStep = false;
    m_stepGiven = false;
    changed();
}

} // namespace runview
