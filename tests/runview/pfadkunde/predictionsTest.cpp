// "Vorhersagen" in the tutorial demo: every question of a whole run checked against the run
// itself, answers by click and by key, the score, closing the window mid-question, and the gate.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/listBox.h"
#include "platform/grid/cellNumbers.h"
#include "platform/testing/testClock.h"
#include "runview/wording/questionText.h"
#include "tests/runview/questionLog.h"
#include "tests/support/announcementSpy.h"

#include <QAbstractItemView>
#include <QToolButton>

namespace {

using questionLog::Recorder;
using runview::Question;

} // namespace

// Fixture for the question tests. The helpers read the facts from the board itself, by counting
// open cells or free columns, while runAnswering drives a whole run and lets the test reply to
// whatever question is open. A Recorder notes steps and questions along the way, so that the two
// can be compared once the run is over.
class Predictions : public PfadkundeWindow
{
protected:
    runview::QuestionPanel *panel() const { return window->Ablauf->questionPanel(); }
    const std::optional<Question> &open() const { return window->Ablauf->predictions().open(); }

    // Tests pass this to the Recorder as the number of choices at a maze cell. A result of 2 or
    // more means that the search had a real choice there; with 0 or 1 the next move is forced and
    // no question is expected.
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
        // The overlay hands out rectangles, not cells, so each is matched with the board cell of
        // the same rectangle. The result keeps the overlay's order, and a rectangle that fits no
        // exit is dropped.
        for (const QRect &cell : numbers->numbered()) {
            for (int r = 0; r < BoardRows; ++r) {
                for (int c = 0; c < BoardCols; ++c) {
                    // cellRect takes the column first, CellIs the row first.
                    if (window->Anzeigefeld->cellRect(c, r) == cell && window->CellIs(r, c, ckExit))
                        exits.push_back({r, c});
                }
            }
        }
        return exits;
    }

    // The queens' counterpart of openNeighbours: the columns of this row, counted from 1, that no
    // queen attacks at the moment of the call. It has to be called while the board still stands as
    // it did at the step in question.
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
        // The flag is shared because the callback below keeps its own copy of the pointer and
        // reads it on each round, while this function sets it.
        auto done = std::make_shared<bool>(false);
        userActions::repeatUntil([this, done, &record, answer] {
            if (open() && panel()->optionButtons()[0]->isVisible()) {
                // A question can stay open over several rounds, as when the answer function
                // returns without a key press. It is noted again only if the step or the cell
                // differs from the last one noted, so that the counts in the tests stay true.
                if (record.asked.empty() || record.asked.back().at != record.steps.size() - 1
                    || record.asked.back().question.at.row != open()->at.row
                    || record.asked.back().question.at.col != open()->at.col)
                    record.noteAsked(*open());
                // Called on each round that finds the question open, so an answer function must
                // cope with seeing the same question twice.
                answer(*open());
            } else if (window->panTor->isVisible()) {
                // The gate is clicked only when no question is waiting, so the driver itself does
                // not open it ahead of an answer.
                userActions::click(window->panTor);
            }
            return *done;
        });
        // The callback has to be in place before this click, which comes back only when the run
        // has ended; whatever opens gates or answers questions happens inside it.
        userActions::click(window->btnGreen);
        *done = true;
    }

    // Presses the key of an option as the user does, in whichever window is active.
    static void pressOption(int option) { userActions::typeKey(Qt::Key(Qt::Key_1 + option)); }
};

TEST_F(Predictions, EveryQuestionOfAWholeMazeRunHasTheAnswerTheRunGives)
{
    TestClock clock;
    // With 1 a question may follow at each pause that leaves a choice; with 10 at least ten pauses
    // must lie between two of them.
    for (const int every : {1, 10}) {
        SCOPED_TRACE(every);
        window->btnRedClick(window.get());
        window->HM11Click(window.get());
        trail.clear();
        openView();
        questionLog::turnOn(*window->Ablauf, every);
        // Created after the questions are turned on and before the run starts, so that its steps
        // begin with the run's first.
        Recorder record(*window->Ablauf, [this](runview::Cell c) { return openNeighbours(c); });
        int i = 0;
        // Right and wrong in turn, by digit and by letter.
        runAnswering(record, [&](const Question &q) {
            // Read while the question is still open, since the numbers are gone once it is
            // answered. Each exit question overwrites the list, so the last one's numbers are
            // checked below.
            if (q.kind == Question::nextExit)
                record.exits = numberedExits();
            // i counts from 0 and is raised here, so the first question is answered wrongly, the
            // second rightly, and so on. A wrong answer is the next option, wrapping from the last
            // to the first.
            const int given = i++ % 2 ? q.answer : (q.answer + 1) % q.options;
            // i is already raised, so the third, sixth, ninth question are answered by letter if
            // the option has one. The third is a wrong answer and the sixth a right one, so
            // letters are tried both ways.
            if (i % 3 == 0 && runview::optionLetters(q)[given] != QChar())
                userActions::typeKey(Qt::Key(runview::optionLetters(q)[given].toUpper().unicode()));
            else
                pressOption(given);
        });
        ASSERT_GT(record.asked.size(), 5u);
        int exitQuestions = 0;
        std::size_t last = 0;
        for (const questionLog::Asked &a : record.asked) {
            // The expected answer is worked out from the recorded steps, not from the question, so
            // a wrong prediction cannot confirm itself.
            EXPECT_EQ(a.question.answer, record.recordedAnswer(a)) << "asked at step " << a.at;
            if (a.question.kind == Question::nextExit) {
                ++exitQuestions;
                continue;
            }
            EXPECT_GE(record.steps[a.at].choices, 2) << "a forced question at " << a.at;
            EXPECT_EQ(a.question.kind, Question::nextCell);
            int pauses = 0;
            // Counts the pauses after the last question up to and including this one. With last =
            // 12 and a question at 20, steps 13 to 20 hold at most eight pauses, which would fail
            // for every = 10. Exit questions were skipped above and do not move last.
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
        // The first answer is wrong and they alternate, so the division rounds down: of 7
        // questions the second, fourth and sixth are right, which makes 3.
        EXPECT_EQ(p.answeredRight(), int(record.asked.size()) / 2);
        EXPECT_EQ(panel()->scoreLine()->text(),
                  QStringLiteral("%1 von %2 richtig").arg(p.answeredRight()).arg(p.asked()));
    }
}

TEST_F(Predictions, EveryQuestionOfAWholeQueensRunHasTheAnswerTheRunGives)
{
    // These are positions in the selection list, not numbers of queens.
    for (const int queens : {0, 4}) {
        SCOPED_TRACE(queens);
        window->btnRedClick(window.get());
        window->HM12Click(window.get());
        pickQueens(queens);
        openView();
        questionLog::turnOn(*window->Ablauf, 1);
        // Only the row matters here, as a queen's choice is among the columns of her row.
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

TEST_F(Predictions, AnswersByClickDigitAndLetterGetTheirVerdictAndTheScoreIsReadOut)
{
    TestClock clock;
    AnnouncementSpy spy;
    window->HM11Click(window.get());
    openView();
    questionLog::turnOn(*window->Ablauf, 1);
    // The teacher's switch: the moves alone are to show the rule.
    panel()->hideCodeBox()->click();
    EXPECT_FALSE(shownView::codeList(view())->isVisible());
    Recorder record(*window->Ablauf, [this](runview::Cell c) { return openNeighbours(c); });
    enum How { click, digit, letter };
    struct Case
    {
        How how;
        bool right;
    };
    // Each way of answering comes once right and once wrong, in the order the questions arrive.
    const Case cases[] = {{click, true},  {click, false}, {digit, true},
                          {digit, false}, {letter, true}, {letter, false}};
    std::size_t next = 0;
    QStringList verdicts;
    int exits = 0;
    runAnswering(record, [&](const Question &q) {
        // All six cases are used up, so the questions are switched off and the run goes on to its
        // end without them. The question open at this moment stays unanswered and does not enter
        // the score.
        if (next == std::size(cases)) {
            panel()->predictBox()->setChecked(false);
            return;
        }
        // An exit question uses up no case; it is answered rightly and counted apart, for the
        // score below.
        if (q.kind == Question::nextExit) {
            ++exits;
            pressOption(q.answer);
            return;
        }
        const Case c = cases[next++];
        // The remainder is taken by 4, not by the five options, so a wrong answer is always one of
        // the directions: 3 becomes 0, and 4 would become 1.
        const int given = c.right ? q.answer : (q.answer + 1) % 4;
        if (c.how == click)
            userActions::click(panel()->optionButtons()[std::size_t(given)]);
        else if (c.how == digit)
            pressOption(given);
        else
            userActions::typeKey(Qt::Key(runview::optionLetters(q)[given].toUpper().unicode()));
        verdicts << panel()->verdictLine()->text();
    });
    ASSERT_EQ(next, std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(verdicts[int(i)].startsWith(cases[i].right ? QStringLiteral("Richtig. ")
                                                               : QStringLiteral("Nicht ganz. ")))
            << verdicts[int(i)].toStdString();
        EXPECT_TRUE(verdicts[int(i)].contains(QStringLiteral(", also geht es nach ")));
    }
    // The first mark, (6, 8), has the dead end to its right and the way on to its left.
    EXPECT_EQ(verdicts[0],
              QStringLiteral("Richtig. rechts ist frei, und die Suche versucht "
                             "rechts zuerst, also geht es nach rechts."));
    // Three of the six cases are right, and each exit question adds one to both numbers: with one
    // exit the line reads "4 von 7 richtig".
    const QString score = QStringLiteral("%1 von %2 richtig").arg(3 + exits).arg(6 + exits);
    EXPECT_EQ(panel()->scoreLine()->text(), score);
    const QStringList told = spy.texts();
    EXPECT_TRUE(told.contains(QStringLiteral("Welches Feld markiert die Suche als Nächstes? "
                                             "1 rechts, 2 unten, 3 links, 4 oben, "
                                             "5 keines – sie geht zurück")));
    EXPECT_TRUE(told.contains(verdicts[1]));
    EXPECT_EQ(told.last(), score) << "read out at the run's end";
}

TEST_F(Predictions, TheQueensReasonNamesTheTakenColumnAndTheDiagonal)
{
    window->HM12Click(window.get());
    pickQueens(0);
    openView();
    questionLog::turnOn(*window->Ablauf, 1);
    Recorder record(*window->Ablauf, [this](runview::Cell c) { return freeColumns(c.row); });
    QString second;
    // Answers rightly up to the first question in row 2, keeps its verdict and then turns the
    // questions off. With the first queen in column 1, row 2 loses column 1 and, by the diagonal,
    // column 2.
    runAnswering(record, [&](const Question &q) {
        pressOption(q.answer);
        if (q.at.row == 2 && second.isEmpty())
            second = panel()->verdictLine()->text();
        if (!second.isEmpty())
            panel()->predictBox()->setChecked(false);
    });
    EXPECT_EQ(second,
              QStringLiteral("Richtig. Spalte 1 ist besetzt und Spalte 2 liegt auf der "
                             "Diagonale einer Dame, also Spalte 3, die erste freie."));
}

// As found: Alt+V and F5 typed within 100 ms started the run without questions, because the box
// was ticked by Qt's animated click only after the run had begun.
TEST_F(Predictions, AltVTicksTheBoxAtOnceSoThatF5RightBehindItAsks)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    // typeKey reaches whichever window is active, so the view must be in front before the shortcut
    // is typed.
    view()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
    userActions::typeKey(Qt::Key_V, Qt::AltModifier);
    // Checked straight after the key, with no waiting in between; a tick that came later would
    // fail here.
    EXPECT_TRUE(panel()->predictBox()->isChecked());
    EXPECT_TRUE(window->Ablauf->predictions().on());
    EXPECT_EQ(QApplication::focusWidget(), panel()->predictBox());
    userActions::typeKey(Qt::Key_V, Qt::AltModifier);
    EXPECT_FALSE(panel()->predictBox()->isChecked());
}

TEST_F(Predictions, ClosingTheWindowMidQuestionAnswersNothingAndTurnsThemOff)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    questionLog::turnOn(*window->Ablauf, 1);
    Recorder record(*window->Ablauf, [this](runview::Cell c) { return openNeighbours(c); });
    int seen = 0;
    // Closes the window instead of answering. The later rounds find no question and merely open
    // the gates, so seen stays at 1 and the run still reaches its four stops.
    runAnswering(record, [&](const Question &) {
        ++seen;
        view()->close();
    });
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(panel()->predictBox()->isChecked());
    EXPECT_FALSE(open().has_value());
    EXPECT_EQ(window->Ablauf->predictions().asked(), 0);
    EXPECT_TRUE(window->btnRed->isEnabled()) << "the run went on to its end";
    EXPECT_EQ(window->Ablauf->model().counters().stops, 4);
}

TEST_F(Predictions, AtAnExitTheMainWindowsKeysAnswerAndOpenTheGateOnlyAfterwards)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    questionLog::turnOn(*window->Ablauf, 1);
    Recorder record(*window->Ablauf, [this](runview::Cell c) { return openNeighbours(c); });
    int exitQuestions = 0;
    runAnswering(record, [&](const Question &q) {
        if (q.kind != Question::nextExit) {
            pressOption(q.answer);
            return;
        }
        // The question opens with the stop; the user meets it once the gate shows as well.
        if (!window->panTor->isVisible())
            return;
        ++exitQuestions;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        // Space is the gate's key; it waits for the answer, as does a letter of no option.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_X})
            userActions::typeKey(key);
        EXPECT_TRUE(open().has_value());
        EXPECT_TRUE(window->panTor->isVisible()) << "a key opened the gate behind the question";
        // One key must do one thing: the answer closes the question and leaves the gate shut, and
        // only the next Space opens it.
        pressOption(q.answer);
        EXPECT_FALSE(open().has_value());
        EXPECT_TRUE(window->panTor->isVisible()) << "the answer's key opened the gate too";
        userActions::typeKey(Qt::Key_Space);
        EXPECT_FALSE(window->panTor->isVisible()) << "the gate's key works again";
    });
    EXPECT_EQ(exitQuestions, 4);
    EXPECT_EQ(window->Ablauf->predictions().answeredRight(), window->Ablauf->predictions().asked());
}
