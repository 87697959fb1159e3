// "Vorhersagen" in Kachelgang: every question of the whole walk checked against the walk itself.
#include "tests/support/kachelgang/kachelgangFixture.h"
#include "tests/support/shownView.h"

#include "kachelgang/uKachelgang.h"
#include "platform/controls/image.h"
#include "platform/grid/cellNumbers.h"
#include "platform/testing/testClock.h"
#include "runview/window/runView.h"
#include "tests/runview/questionLog.h"
#include "tests/support/userActions.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

// Walks the whole maze with predictions turned on and plays the user: a repeated check types the
// right answer to each open question, or presses Weiter when none is open. A recorder, given
// openNeighbours to count the ways on, notes questions and steps as they come. Only when the walk
// is over are the answers compared with what the record shows really happened.
class WalkPredictions : public KachelgangWindow
{
protected:
    // Reads Board directly and without a bounds check, so the cell needs a neighbour on all four
    // sides. Marks, walls and exits do not count, only tiPath.
    static int openNeighbours(runview::Cell cell)
    {
        int open = 0;
        for (const auto &[dr, dc] : {std::pair {0, 1}, {1, 0}, {0, -1}, {-1, 0}})
            open += Board[cell.row + dr][cell.col + dc] == tiPath ? 1 : 0;
        return open;
    }
};

TEST_F(WalkPredictions, EveryQuestionOfTheWholeWalkHasTheAnswerTheWalkGives)
{
    TestClock clock;
    shownView::pressF2(window.get());
    ASSERT_NE(window->Ablauf->window(), nullptr);
    questionLog::turnOn(*window->Ablauf, 1);
    questionLog::Recorder record(*window->Ablauf, openNeighbours);
    const auto *numbers = window->Bildflaeche->findChild<platform::CellNumbers *>();
    ASSERT_NE(numbers, nullptr);
    int exitQuestions = 0;
    auto done = std::make_shared<bool>(false);
    // Set up before Start is clicked, because that click returns only when the walk is over.
    userActions::repeatUntil([&, done] {
        const auto &open = window->Ablauf->predictions().open();
        if (open) {
            record.noteAsked(*open);
            if (open->kind == runview::Question::nextExit) {
                ++exitQuestions;
                // The one exit, in column 19 and row 6, carries the number 1.
                EXPECT_EQ(numbers->numbered(),
                          QList<QRect> {QRect(19 * TileSize, 6 * TileSize, TileSize, TileSize)});
                EXPECT_TRUE(numbers->isVisible());
                record.exits = {{6, 19}};
            }
            // Answers count from 0 and keys from 1: answer 0 types 1, answer 3 types 4.
            userActions::typeKey(Qt::Key(Qt::Key_1 + open->answer));
        } else if (window->btnWeiter->isVisible()) {
            window->btnWeiter->click();
        }
        return *done;
    });
    window->btnStart->click();
    *done = true;
    ASSERT_GT(record.asked.size(), 3u);
    for (const questionLog::Asked &a : record.asked) {
        EXPECT_EQ(a.question.answer, record.recordedAnswer(a)) << "asked at step " << a.at;
        if (a.question.kind == runview::Question::nextCell) {
            EXPECT_GE(record.steps[a.at].choices, 2) << "a forced question at " << a.at;
        }
    }
    EXPECT_EQ(exitQuestions, 1);
    // The one question that is no choice of direction is the exit question, hence the minus 1.
    EXPECT_EQ(questionLog::choices(record), record.asked.size() - 1) << "a choice left out";
    EXPECT_FALSE(numbers->isVisible());
    EXPECT_EQ(window->Ablauf->predictions().answeredRight(), int(record.asked.size()));
}
