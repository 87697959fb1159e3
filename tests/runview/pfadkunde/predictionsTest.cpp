// "Vorhersagen" in the tutorial demo: every question of a whole run checked against the run
// itself, answers by click and by key, the score, closing the window mid-question, and the gate.
#include "viewFixture.h"

#include "announcementSpy.h"
#include "cellNumbers.h"
#include "listBox.h"
#include "questionLog.h"
#include "questionText.h"
#include "testClock.h"

#include <QAbstractItemView>
#include <QPushButton>

namespace {

using questionLog::Recorder;
using runview::Question;

} // namespace

class Predictions : public PfadkundeView
{
protected:
    runview::QuestionPanel *panel() const { return window->Ablauf->questionPanel(); }
    const std::optional<Question> &open() const { return window->Ablauf->predictions().open(); }

    void pickQueens(int index)
    {
        window->HM12Click(window.get());
        platform::ListBox *list = window->DamenAuswahl;
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(index)).center());
    }

    int openNeighbours(runview::Cell cell) const
    {
        int open = 0;
        for (const auto &[dr, dc] : {std::pair {0, 1}, {1, 0}, {0, -1}, {-1, 0}})
            open += window->CellIs(cell.row + dr, cell.col + dc, ckFree) ? 1 : 0;
        return open;
    }

    // The exits as the board numbers them, 1 first; none while no number shows.
    std::vector<runview::Cell> numberedExits() const
    {
        std::vector<runview::Cell> exits;
        const auto *numbers = window->Anzeigefeld->findChild<platform::CellNumbers *>();
        if (!numbers || !numbers->isVisible())
            return exits;
        for (const QRect &cell : numbers->numbered()) {
            for (int r = 0; r < BoardRows; ++r) {
                for (int c = 0; c < BoardCols; ++c) {
                    if (window->Anzeigefeld->cellRect(c, r) == cell && window->CellIs(r, c, ckExit))
                        exits.push_back({r, c});
                }
            }
        }
        return exits;
    }

    int freeColumns(int row) const
    {
        int free = 0;
        for (int c = 1; c <= QueenCount; ++c)
            free += window->IsAttacked(std::uint8_t(row), std::uint8_t(c)) ? 0 : 1;
        return free;
    }

    // Runs the chosen demonstration to its end; `answer` gives each question's answer when asked.
    void runAnswering(Recorder &record, const std::function<void(const Question &)> &answer)
    {
        auto done = std::make_shared<bool>(false);
        userActions::repeatUntil([this, done, &record, answer] {
            if (open() && panel()->optionButtons()[0]->isVisible()) {
                if (record.asked.empty() || record.asked.back().at != record.steps.size() - 1
                    || record.asked.back().question.at.row != open()->at.row
                    || record.asked.back().question.at.col != open()->at.col)
                    record.noteAsked(*open());
                answer(*open());
            } else if (window->panTor->isVisible()) {
                userActions::click(window->panTor);
            }
            return *done;
        });
        userActions::click(window->btnGreen);
        *done = true;
    }

    // Presses the key of an option as the user does, in whichever window is active.
    static void pressOption(int option) { userActions::typeKey(Qt::Key(Qt::Key_1 + option)); }
};

TEST_F(Predictions, EveryQuestionOfAWholeMazeRunHasTheAnswerTheRunGives)
{
    TestClock clock;
    for (const int every : {1, 10}) {
        SCOPED_TRACE(every);
        window->btnRedClick(window.get());
        window->HM11Click(window.get());
        trail.clear();
        openView();
        questionLog::turnOn(*window->Ablauf, every);
        Recorder record(*window->Ablauf, [this](runview::Cell c) { return openNeighbours(c); });
        int i = 0;
        // Right and wrong in turn, by digit and by letter.
        runAnswering(record, [&](const Question &q) {
            if (q.kind == Question::nextExit)
                record.exits = numberedExits();
            const int given = i++ % 2 ? q.answer : (q.answer + 1) % q.options;
            if (i % 3 == 0 && runview::optionLetters(q)[given] != QChar())
                userActions::typeKey(Qt::Key(runview::optionLetters(q)[given].toUpper().unicode()));
            else
                pressOption(given);
        });
        ASSERT_GT(record.asked.size(), 5u);
        int exitQuestions = 0;
        std::size_t last = 0;
        for (const questionLog::Asked &a : record.asked) {
            EXPECT_EQ(a.question.answer, record.recordedAnswer(a)) << "asked at step " << a.at;
            if (a.question.kind == Question::nextExit) {
                ++exitQuestions;
                continue;
            }
            EXPECT_GE(record.steps[a.at].choices, 2) << "a forced question at " << a.at;
            EXPECT_EQ(a.question.kind, Question::nextCell);
            int pauses = 0;
            for (std::size_t s = last + 1; s <= a.at; ++s)
                pauses += record.steps[s].step == questionLog::Step::pause ? 1 : 0;
            if (last > 0) {
                EXPECT_GE(pauses, every) << "two questions too close at " << a.at;
            }
            last = a.at;
        }
        EXPECT_GT(exitQuestions, 0);
        EXPECT_EQ(record.exits.size(), 4u) << "the four exits numbered on the board";
        EXPECT_TRUE(numberedExits().empty()) << "no numbers once no question asks for them";
        if (every == 1) {
            // Every mark that leaves a choice is asked about, so none is left out.
            EXPECT_EQ(questionLog::choices(record),
                      record.asked.size() - std::size_t(exitQuestions));
        }
        const auto &p = window->Ablauf->predictions();
        EXPECT_EQ(p.asked(), int(record.asked.size()));
        EXPECT_EQ(p.answeredRight(), int(record.asked.size()) / 2);
        EXPECT_EQ(panel()->scoreLine()->text(),
                  QStringLiteral("%1 von %2 richtig").arg(p.answeredRight()).arg(p.asked()));
    }
}

TEST_F(Predictions, EveryQuestionOfAWholeQueensRunHasTheAnswerTheRunGives)
{
    for (const int queens : {0, 4}) {
        SCOPED_TRACE(queens);
        window->btnRedClick(window.get());
        pickQueens(queens);
        openView();
        questionLog::turnOn(*window->Ablauf, 1);
        Recorder record(*window->Ablauf, [this](runview::Cell c) { return freeColumns(c.row); });
        runAnswering(record, [&](const Question &q) {
            // The queens' columns are chosen by digit; the last option has its letter.
            if (q.answer == q.options - 1)
                userActions::typeKey(Qt::Key_I);
            else
                pressOption(q.answer);
        });
        ASSERT_FALSE(record.asked.empty());
        for (const questionLog::Asked &a : record.asked) {
            EXPECT_EQ(a.question.kind, Question::queenColumn);
            EXPECT_EQ(a.question.answer, record.recordedAnswer(a)) << "asked at step " << a.at;
            EXPECT_GE(record.steps[a.at].choices, 2) << "a forced question at " << a.at;
        }
        EXPECT_EQ(questionLog::choices(record), record.asked.size());
        EXPECT_EQ(window->Ablauf->predictions().answeredRight(), int(record.asked.size()));
    }
}
