// Recording a run with "Vorhersagen" on: every step the real run takes, with what its board shows
// then, and every question asked at a step; then checking each answer against what came next.
#pragma once

#include "runview/model/predictions.h"
#include "runview/window/questionPanel.h"
#include "runview/window/runView.h"

#include <QCheckBox>
#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

namespace questionLog {

using Step = runview::RunModel::Step;

struct Traced
{
    Step step;
    runview::Cell cell;
    int depth;
    // Queens: the column of the queen in the row above, when a call or a solution comes.
    int queenAbove;
    // Where a question may come (a maze's mark, a queens' call): the choices the real run has
    // there, as its board or markers show them; -1 elsewhere.
    int choices;
};

struct Asked
{
    runview::Question question;
    std::size_t at;
};

class Recorder
{
public:
    // `choices` reads the board or the markers of the real run at a step where a question may come.
    Recorder(runview::RunView &view, std::function<int(runview::Cell)> choices)
        : m_model(view.model()), m_choices(std::move(choices))
    {
        m_inner = m_model.onStep;
        m_model.onStep = [this](Step step) {
            note(step);
            m_inner(step);
        };
    }
    ~Recorder() { m_model.onStep = m_inner; }

    // Takes the open question into the record, at the step where it was asked.
    void noteAsked(const runview::Question &question)
    {
        asked.push_back({question, steps.size() - 1});
    }

    // The answer that the recorded run gives to a question asked at step `at`.
    int recordedAnswer(const Asked &a) const
    {
        const runview::Question &q = a.question;
        const int depth = steps[a.at].depth;
        for (std::size_t i = a.at + 1; i < steps.size(); ++i) {
            const Traced &t = steps[i];
            if (q.kind == runview::Question::nextCell && t.step == Step::pause
                && steps[i - 1].step == Step::call) {
                if (t.depth != depth + 1)
                    return 4;
                for (int d = 0; d < 4; ++d) {
                    if (runview::directionTo(q.at, t.cell) == runview::directionOrder[d])
                        return d;
                }
                return -1;
            }
            if (q.kind == runview::Question::nextExit && t.step == Step::stopBegun) {
                for (std::size_t e = 0; e < exits.size(); ++e) {
                    if (exits[e].row == t.cell.row && exits[e].col == t.cell.col)
                        return int(e);
                }
                return -1;
            }
            if (q.kind == runview::Question::queenColumn
                && ((t.step == Step::call && t.depth == depth + 1)
                    || (t.step == Step::stopBegun && t.depth == depth)))
                return t.queenAbove - 1;
        }
        return q.kind == runview::Question::nextExit ? int(exits.size()) : -1;
    }

    std::vector<Traced> steps;
    std::vector<Asked> asked;
    // The board's exits in the order the questions number them.
    std::vector<runview::Cell> exits;

private:
    void note(Step step)
    {
        Traced t {step, {}, m_model.depth(), 0, -1};
        if (!m_model.openCalls().empty())
            t.cell = m_model.openCalls().back().cell;
        if (m_model.search() == runview::Search::queens && t.cell.row > 1)
            t.queenAbove
                = m_model.markers().columnOf(step == Step::call ? t.cell.row - 1 : t.cell.row);
        const bool queens = m_model.search() == runview::Search::queens;
        if (queens ? step == Step::call
                   : step == Step::pause && !m_model.openCalls().empty()
                    && m_model.openCalls().back().callsMade == 0)
            t.choices = m_choices(t.cell);
        steps.push_back(t);
    }

    runview::RunModel &m_model;
    std::function<int(runview::Cell)> m_choices;
    std::function<void(Step)> m_inner;
};

// Each moment with a choice was asked about, when questions may come at every step.
inline std::size_t choices(const Recorder &record)
{
    std::size_t count = 0;
    for (const Traced &t : record.steps)
        count += t.choices >= 2 ? 1 : 0;
    return count;
}

// Turns the questions on in the shown window "Ablauf", one at most every `every` steps.
inline void turnOn(runview::RunView &view, int every)
{
    view.questionPanel()->everyBox()->setValue(every);
    view.questionPanel()->predictBox()->setChecked(true);
}

} // namespace questionLog
