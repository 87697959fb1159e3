// How the traces move the run's state on and into its record, and stepping.
#include "runview/model/runModel.h"

#include "runview/model/callTree.h"

#include <algorithm>

namespace runview {

namespace {

// The cells are those of the boards, so the calls nest no deeper than that; reserved once.
constexpr std::size_t usualDepth = 512;

} // namespace

RunModel::RunModel(std::function<Search()> chosenSearch)
    : m_chosenSearch(std::move(chosenSearch)), m_callTree(std::make_unique<CallTree>())
{
    m_state.calls.reserve(usualDepth);
}

RunModel::~RunModel() = default;

// Record, call tree and state move on together here, so an event must not reach one of them by
// another way.
void RunModel::take(const Event &event)
{
    // The record goes first: a new block copies the state from before the event, and a replay
    // would otherwise apply that event twice. lastStep() then already counts the event if it is a
    // step, and the tree gets that number.
    m_record.add(event, m_state);
    m_callTree->take(event, m_record.lastStep());
    m_changedFrom = std::min(m_changedFrom, m_state.apply(event));
}

void RunModel::beginRun(Search search, const Board &board, std::int32_t queens,
                        std::optional<OwnCode> own)
{
    const bool lookedBack = m_lookingBack;
    m_state.search = search;
    m_state.own = own.has_value();
    m_ownLines = own ? std::move(own->lines) : std::vector<std::string> {};
    m_state.phase = Phase::running;
    m_state.line = -1;
    m_state.calls.clear();
    m_state.counters = {};
    m_state.board = board;
    m_state.queens = QueensMarkers(queens);
    m_record.clear(m_stepLimit);
    m_callTree->beginRun(search, queens, board);
    m_changedFrom = 0;
    // The board the new run finds is the one to show again.
    if (lookedBack && leavePast)
        leavePast();
    m_lookingBack = false;
    changed(Change::runStartOrEnd);
    // Told last, since the listener may hold the run: state, record and tree are by then those of
    // the new run.
    stepped(Step::runBegun);
}

void RunModel::endRun()
{
    take({Event::end});
    changed(Change::runStartOrEnd);
    stepped(Step::runEnded);
}

void RunModel::enterCall(Cell cell, std::string text)
{
    // The tree must hold the call before it can be named, and the name is set before the step is
    // told.
    take(callEvent(m_state.board, cell));
    if (!text.empty())
        m_callTree->nameLastCall(std::move(text));
    stepped(Step::call);
}

void RunModel::noteLine(int line)
{
    // Told of every line the code runs: the same line again is no news.
    if (m_state.own && line != m_state.line)
        take(lineEvent(line));
}

const std::string *RunModel::ownCallText(const OpenCall &call) const
{
    return m_state.own ? m_callTree->textOf(call.number - 1) : nullptr;
}

void RunModel::leaveCall()
{
    // A leave without an open call is dropped whole: no event, no step number, nobody told.
    if (m_state.calls.empty())
        return;
    take({Event::leave});
    stepped(Step::leave);
}

void RunModel::noteCell(std::int32_t row, std::int32_t col, std::uint8_t code)
{
    if (const std::optional<Event> event = cellEvent(m_state.board, row, col, code))
        take(*event);
}

void RunModel::noteQueen(std::int32_t row, std::int32_t col, bool placed)
{
    take(queenEvent(row, col, placed));
}

void RunModel::noteColumnTried(std::int32_t row, std::int32_t col, bool attacked)
{
    take(triedEvent(row, col, attacked));
}

void RunModel::notePause()
{
    take({Event::pause});
    // Told before the step, because onStep may hold the run and the views would show the old state
    // meanwhile.
    changed(Change::pause);
    stepped(Step::pause);
}

void RunModel::beginStop()
{
    take({Event::beginStop});
    changed();
    stepped(Step::stopBegun);
}

void RunModel::endStop()
{
    take({Event::endStop});
    stepped(Step::stopEnded);
}

Search RunModel::search() const
{
    if (m_state.phase == Phase::noRun && m_chosenSearch)
        return m_chosenSearch();
    return m_state.search;
}

std::size_t RunModel::takeChangedFrom()
{
    const std::size_t from = m_changedFrom;
    // One past the last open call means nothing has changed: with 5 open calls it is 5, and an
    // event that changes call 3 lowers it to 3 in take().
    m_changedFrom = m_state.calls.size();
    return from;
}

void RunModel::setLookingBack(bool on)
{
    if (on == m_lookingBack)
        return;
    m_lookingBack = on;
    changed();
}

void RunModel::setStepping(bool on)
{
    if (on == m_stepping)
        return;
    // Turning it off also ends a wait in progress, through stepWaitOver().
    m_stepping = on;
    changed();
}

void RunModel::step()
{
    // Without a waiting pause the step is lost, not saved for the next one. A second step before
    // endStepWait() does nothing either.
    if (!waitingForStep())
        return;
    m_stepGiven = true;
    changed();
}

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
