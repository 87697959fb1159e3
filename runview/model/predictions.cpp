// Following the run step by step on its look ahead, and the questions' holds.
#include "runview/model/predictions.h"

namespace runview {

Predictions::Predictions(RunModel &model) : m_model(model) { }

Predictions::~Predictions() = default;

void Predictions::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on)
        withdraw();
}

bool Predictions::answer(int option)
{
    if (!m_open || option < 0 || option >= m_open->options)
        return false;
    m_result = Result {*m_open, option};
    ++m_asked;
    if (m_result->right())
        ++m_right;
    m_open.reset();
    numberExits(false);
    changed(Change::answered);
    return true;
}

void Predictions::withdraw()
{
    if (!m_open)
        return;
    m_open.reset();
    numberExits(false);
    changed(Change::withdrawn);
}

void Predictions::numberExits(bool on)
{
    if (m_lookAhead.numberExits)
        m_lookAhead.numberExits(on ? m_future.exits : std::vector<Cell> {});
}

bool Predictions::follow(Event::Kind kind, Cell cell)
{
    if (m_lost)
        return false;
    const std::vector<Event> &events = m_future.events();
    // What comes between the steps of the run: the board, the queens, the columns tried.
    while (m_next < events.size()
           && (events[m_next].kind == Event::cell || events[m_next].kind == Event::queen
               || events[m_next].kind == Event::tried))
        ++m_next;
    const bool same = m_next < events.size() && events[m_next].kind == kind
        && (kind != Event::call || events[m_next].where() == cell);
    // A run that leaves its look ahead gets no more questions: their answers would be guesses.
    if (!same) {
        m_lost = true;
        return false;
    }
    m_at = m_next++;
    return true;
}

void Predictions::step(RunModel::Step step)
{
    const Search search = m_model.search();
    switch (step) {
    case RunModel::Step::runBegun:
        beginRun();
        break;
    case RunModel::Step::call:
        followCall(search);
        break;
    case RunModel::Step::leave:
        follow(Event::leave);
        break;
    case RunModel::Step::pause:
        followPause(search);
        break;
    case RunModel::Step::stopBegun:
        followStop(search);
        break;
    case RunModel::Step::stopEnded:
        follow(Event::endStop);
        withdraw();
        break;
    case RunModel::Step::runEnded:
        withdraw();
        m_lost = true;
        changed(Change::runEnded);
        break;
    }
}

void Predictions::beginRun()
{
    recordAhead(m_model.search());
    m_next = 0;
    m_since = INT_MAX;
    m_result.reset();
    m_asked = 0;
    m_right = 0;
    changed(Change::runBegun);
}

void Predictions::recordAhead(Search search)
{
    m_future = FutureTrace(m_model.state());
    // The student's own code has no run ahead: the built-in search's would ask wrong questions.
    m_lost = !m_lookAhead.record || m_model.own();
    if (m_lost)
        return;
    try {
        m_lookAhead.record(search, m_future);
        m_future.endRun();
    } catch (const FutureTrace::Full &) {
        // The run ahead stopped at its limit; what it recorded up to there holds.
    }
    m_complete = !m_future.full();
}

void Predictions::followCall(Search search)
{
    const Cell cell = m_model.openCalls().back().cell;
    if (!follow(Event::call, cell) || search != Search::queens)
        return;
    countStep();
    if (!due())
        return;
    if (auto question = queenColumnQuestion(m_future, m_at, m_model.markers(), cell.row))
        ask(*question, true);
}

void Predictions::followPause(Search search)
{
    if (!follow(Event::pause))
        return;
    countStep();
    const std::vector<OpenCall> &calls = m_model.openCalls();
    // A call pauses first just after it has marked its cell.
    if (!due() || calls.empty() || calls.back().callsMade != 0)
        return;
    if (auto question = nextCellQuestion(m_future, m_at, m_complete, search, calls.back().cell))
        ask(*question, true);
}

void Predictions::followStop(Search search)
{
    if (!follow(Event::beginStop) || !due() || search == Search::queens)
        return;
    // The stop waits for the user anyway; the question is open while it does.
    if (auto question = nextExitQuestion(m_future, m_at, m_complete, search, m_model.openCalls()))
        ask(*question, false);
}

void Predictions::ask(const Question &question, bool hold)
{
    m_since = 0;
    m_open = question;
    m_holds = hold;
    if (question.kind == Question::nextExit)
        numberExits(true);
    changed(Change::asked);
}

} // namespace runview
