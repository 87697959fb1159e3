// Following the run step by step on its look ahead, and the questions' holds.
#include "runview/model/predictions.h"

#include <climits>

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

bool Predictions::follow(FutureStep::Kind kind, Cell cell)
{
    if (m_lost)
        return false;
    const std::vector<FutureStep> &steps = m_future.steps();
    while (m_next < steps.size() && steps[m_next].kind == FutureStep::tried)
        ++m_next;
    const bool same = m_next < steps.size() && steps[m_next].kind == kind
        && (kind != FutureStep::call
            || (steps[m_next].cell.row == cell.row && steps[m_next].cell.col == cell.col));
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
        m_future = FutureTrace();
        m_lost = !m_lookAhead.record;
        if (m_lookAhead.record) {
            m_lookAhead.record(search, m_future);
            m_complete = !m_future.full();
        }
        m_next = 0;
        m_since = INT_MAX;
        m_result.reset();
        m_asked = 0;
        m_right = 0;
        changed(Change::runBegun);
        break;
    case RunModel::Step::call: {
        const Cell cell = m_model.openCalls().back().cell;
        if (!follow(FutureStep::call, cell) || search != Search::queens)
            break;
        m_since = m_since == INT_MAX ? m_since : m_since + 1;
        if (due()) {
            if (auto question
                = queenColumnQuestion(m_future, m_at, m_model.markers().count, cell.row))
                ask(*question, true);
        }
        break;
    }
    case RunModel::Step::leave:
        follow(FutureStep::leave);
        break;
    case RunModel::Step::pause: {
        if (!follow(FutureStep::pause))
            break;
        m_since = m_since == INT_MAX ? m_since : m_since + 1;
        const std::vector<OpenCall> &calls = m_model.openCalls();
        // A call pauses first just after it has marked its cell.
        if (due() && !calls.empty() && calls.back().callsMade == 0) {
            if (auto question
                = nextCellQuestion(m_future, m_at, m_complete, search, calls.back().cell))
                ask(*question, true);
        }
        break;
    }
    case RunModel::Step::stopBegun:
        if (follow(FutureStep::stop) && due() && search != Search::queens) {
            // The stop waits for the user anyway; the question is open while it does.
            if (auto question
                = nextExitQuestion(m_future, m_at, m_complete, search, m_model.openCalls()))
                ask(*question, false);
        }
        break;
    case RunModel::Step::stopEnded:
        withdraw();
        break;
    case RunModel::Step::runEnded:
        withdraw();
        m_lost = true;
        changed(Change::runEnded);
        break;
    }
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
