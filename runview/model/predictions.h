// "Vorhersagen": following a run on its look ahead, asking at the right moments and keeping the
// score. No window and no waiting: whoever feeds it holds the run while `holding()`.
#pragma once

#include "runview/model/question.h"
#include "runview/model/runModel.h"

#include <climits>
#include <functional>
#include <optional>

namespace runview {

class Predictions
{
public:
    explicit Predictions(RunModel &model);
    ~Predictions();
    Predictions(const Predictions &) = delete;
    Predictions &operator=(const Predictions &) = delete;

    void setLookAhead(LookAhead lookAhead) { m_lookAhead = std::move(lookAhead); }

    // Off, an open question is taken back unanswered and the run goes on.
    bool on() const { return m_on; }
    void setOn(bool on);
    // At most one question in this many steps: pauses of a maze run, calls of the queens'.
    int every() const { return m_every; }
    void setEvery(int steps) { m_every = std::max(1, steps); }

    // Fed by the run's model, step by step.
    void step(RunModel::Step step);

    const std::optional<Question> &open() const { return m_open; }
    // The run ahead of the current or last run: the events its traces recorded.
    const FutureTrace &ahead() const { return m_future; }
    // True while the open question holds the run: a question at a stop lets the stop wait.
    bool holding() const { return m_open && m_holds; }
    // Takes the answer to the open question; false when none is open or the option is no option.
    bool answer(int option);

    struct Result
    {
        Question question;
        int given;
        bool right() const { return given == question.answer; }
    };
    // The last question answered in this run: a run without pauses asks the next one at once, so
    // its verdict stays on view until the next answer.
    const std::optional<Result> &result() const { return m_result; }
    // The score of the current or last run.
    int asked() const { return m_asked; }
    int answeredRight() const { return m_right; }

    enum class Change { asked, answered, withdrawn, runBegun, runEnded };
    std::function<void(Change)> onChange;

private:
    void beginRun();
    void recordAhead(Search search);
    void followCall(Search search);
    void followPause(Search search);
    void followStop(Search search);
    // Matches the run's step with the next one ahead; false once the two part.
    bool follow(Event::Kind kind, Cell cell = {});
    void countStep() { m_since = m_since == INT_MAX ? m_since : m_since + 1; }
    bool due() const { return m_on && m_since >= m_every && !m_lost; }
    void ask(const Question &question, bool hold);
    void withdraw();
    void numberExits(bool on);
    void changed(Change change)
    {
        if (onChange)
            onChange(change);
    }

    RunModel &m_model;
    LookAhead m_lookAhead;
    bool m_on = false;
    int m_every = 10;
    FutureTrace m_future;
    bool m_complete = false;
    bool m_lost = true;
    std::size_t m_next = 0;
    std::size_t m_at = 0;
    int m_since = 0;
    std::optional<Question> m_open;
    bool m_holds = false;
    std::optional<Result> m_result;
    int m_asked = 0;
    int m_right = 0;
};

} // namespace runview
