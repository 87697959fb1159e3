// Stopping a run on an own maze: Esc or the stop button end it at once, in a pause or at the gate,
// and a confirmed close ends the program without waiting for it; the tutorial's maze and the
// queens keep runs that cannot be stopped.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/core/application.h"
#include "platform/grid/symbolGrid.h"
#include "runview/window/runView.h"
#include "tests/support/testClock.h"
#include "tests/support/userActions.h"
#include "tests/support/workFolder.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// On the test clock a pause of 0 ms lasts 1 ms: the stop must come well within half a second.
constexpr std::uint32_t stopSeenWithinMs = 500;
// The hall of four by four cells makes 1 + 4 x 2111 calls when nothing stops it.
constexpr int callsOfTheWholeHall = 1 + 4 * 2111;

enum class StopWay { escapeKey, stopButton };

struct RunStopCase
{
    const char *name;
    StopWay by;
    int atGate; // 0: in a pause, after the first few hundred
};

void PrintTo(const RunStopCase &c, std::ostream *out)
{
    *out << c.name;
}

MazeLayout openHall()
{
    MazeLayout layout;
    for (auto &row : layout)
        row.fill(ckWall);
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col)
            layout[row][col] = ckFree;
    }
    layout[1][1] = ckStart;
    layout[4][5] = ckExit;
    return layout;
}

} // namespace

class RunStop : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        // Without its wave files the run is silent, so that a stop takes no time of its own.
        silent.enter();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        window->HM11Click(window.get());
        PauseMs = 0;
    }

    void useOwnMaze()
    {
        window->Labyrinth->EditAction->trigger();
        window->Labyrinth->Editor->SetLayout(openHall());
        window->Labyrinth->EditAction->trigger();
        ASSERT_TRUE(window->Labyrinth->InUse());
    }

    // Starts the run and lets `act` look at every idle of the test clock and at every gate shown,
    // which a timer then opens, as a user does, unless `act` returns true. Returns once the run
    // has returned.
    void runActing(const std::function<bool(bool atGate)> &act)
    {
        clock.onIdle = [&] { act(false); };
        userActions::repeatUntil(
            [&] {
                if (window->panTor->isVisible() && !act(true))
                    userActions::click(window->panTor);
                return false;
            },
            1);
        userActions::click(window->btnGreen);
        // The user's timer goes with the run that it watched.
        userActions::cancelPending();
        clock.onIdle = nullptr;
    }

    void stopBy(StopWay by)
    {
        if (by == StopWay::escapeKey)
            userActions::typeKey(Qt::Key_Escape);
        else
            userActions::click(window->btnRed);
    }

    const runview::RunModel &model() const { return window->Ablauf->model(); }

    TestClock clock;
    WorkFolder silent;
};

class RunStopOnAnOwnMaze : public RunStop, public testing::WithParamInterface<RunStopCase>
{
};

TEST_P(RunStopOnAnOwnMaze, EndsTheRunAtOnceAndLeavesTheWindowReadyForTheNextStep)
{
    const RunStopCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(useOwnMaze());
    std::optional<std::uint32_t> stoppedAt;
    bool editableDuringRun = true;
    runActing([&](bool atGate) {
        const bool now = atGate ? model().counters().stops == c.atGate
                                : c.atGate == 0 && clock.idleCount() == 300;
        if (now && !stoppedAt) {
            stoppedAt = clock.now();
            editableDuringRun = window->Labyrinth->EditAction->isEnabled();
            EXPECT_TRUE(window->btnRed->isEnabled()) << "the stop button is usable in the run";
            EXPECT_FALSE(window->btnGreen->isEnabled());
            stopBy(c.by);
            return true;
        }
        return false;
    });
    ASSERT_TRUE(stoppedAt.has_value());
    EXPECT_LT(clock.now() - *stoppedAt, stopSeenWithinMs);
    EXPECT_FALSE(editableDuringRun) << "no editing while the run goes on";
    EXPECT_LT(model().counters().calls, callsOfTheWholeHall);
    if (c.atGate > 0) {
        EXPECT_EQ(model().counters().stops, c.atGate);
    }

    // The run is over, as after its normal end, and says that it was stopped.
    EXPECT_EQ(model().phase(), runview::Phase::finished);
    EXPECT_EQ(model().depth(), 0);
    EXPECT_EQ(model().record().eventOf(model().record().lastStep()).kind, runview::Event::end);
    EXPECT_FALSE(window->panTor->isVisible());
    EXPECT_FALSE(GateOpen);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Der Lauf wurde abgebrochen ..."));
    EXPECT_FALSE(window->btnGreen->isEnabled());
    EXPECT_TRUE(window->btnRed->isEnabled());
    EXPECT_TRUE(window->Labyrinth->EditAction->isEnabled()) << "editing again after the run";

    // A second stop leaves the demonstration, and the maze can run again, now to its end.
    stopBy(c.by);
    EXPECT_EQ(ActiveDemo, dmNone);
    EXPECT_FALSE(window->Anzeigefeld->isVisible());
    window->HM11Click(window.get());
    runActing([](bool) { return false; });
    EXPECT_EQ(model().counters().calls, callsOfTheWholeHall);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RunStopOnAnOwnMaze,
    testing::Values(RunStopCase {"EscapeInAPause", StopWay::escapeKey, 0},
                    RunStopCase {"StopButtonInAPause", StopWay::stopButton, 0},
                    RunStopCase {"EscapeAtTheGate", StopWay::escapeKey, 3},
                    RunStopCase {"StopButtonAtTheGate", StopWay::stopButton, 3}),
    [](const testing::TestParamInfo<RunStopCase> &param) { return std::string(param.param.name); });

TEST_F(RunStop, AConfirmedCloseEndsTheProgramWithoutWaitingForTheRun)
{
    ASSERT_NO_FATAL_FAILURE(useOwnMaze());
    std::optional<std::uint32_t> closedAt;
    bool runReturned = false;
    clock.onIdle = [&] {
        if (clock.idleCount() != 300 || closedAt)
            return;
        closedAt = clock.now();
        userActions::answerMessageBox(QStringLiteral("Ja"));
        window->windowHandle()->close();
    };
    userActions::repeatUntil(
        [&] {
            if (window->panTor->isVisible())
                userActions::click(window->panTor);
            return runReturned;
        },
        1);
    QTimer::singleShot(0, window.get(), [&] {
        userActions::click(window->btnGreen);
        runReturned = true;
    });
    EXPECT_EQ(userActions::runMainLoop(30000), 0) << "the program ended";
    clock.onIdle = nullptr;
    ASSERT_TRUE(closedAt.has_value());
    EXPECT_TRUE(runReturned);
    EXPECT_TRUE(platform::Application::terminated());
    EXPECT_LT(clock.now() - *closedAt, stopSeenWithinMs);
    EXPECT_LT(model().counters().calls, callsOfTheWholeHall);
}

// The tutorial's maze and the queens keep the design: neither Esc nor the disabled stop button
// does anything in their runs, which go on to their ends.
TEST_F(RunStop, TheTutorialsMazeAndTheQueensRunToTheirEnds)
{
    struct Demo
    {
        const char *name;
        std::function<void()> choose;
        int stops;
    };
    const Demo demos[] = {
        {"the tutorial's maze", [this] { window->HM11Click(window.get()); }, 4},
        {"four queens",
         [this] {
             window->HM12Click(window.get());
             window->DamenAuswahl->setItemIndex(4);
             window->DamenAuswahlClick(window.get());
         },
         2},
    };
    for (const Demo &demo : demos) {
        SCOPED_TRACE(demo.name);
        demo.choose();
        int stopped = 0;
        runActing([&](bool atGate) {
            if (atGate || clock.idleCount() == 100) {
                EXPECT_FALSE(window->btnRed->isEnabled());
                userActions::typeKey(Qt::Key_Escape);
                userActions::click(window->btnRed);
                stopped += atGate;
            }
            return false;
        });
        EXPECT_EQ(stopped, demo.stops);
        EXPECT_EQ(model().counters().stops, demo.stops);
        EXPECT_TRUE(window->btnRed->isEnabled());
        window->btnRedClick(window.get());
    }
}

// Stepped in "Ablauf" and looked back at an earlier step, the run is held; a stop still ends it.
TEST_F(RunStop, AStopEndsARunThatAblaufHolds)
{
    ASSERT_NO_FATAL_FAILURE(useOwnMaze());
    runview::RunModel &held = window->Ablauf->model();
    held.setStepping(true);
    int steps = 0;
    // Steps and gates go on, should the stop not come through.
    userActions::repeatUntil(
        [&] {
            if (window->panTor->isVisible())
                userActions::click(window->panTor);
            if (!held.waitingForStep())
                return false;
            if (++steps == 5) {
                window->Ablauf->lookBack().moveTo(3);
                userActions::typeKey(Qt::Key_Escape);
            } else {
                held.step();
            }
            return false;
        },
        1);
    userActions::click(window->btnGreen);
    userActions::cancelPending();
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(window->Ablauf->lookBack().active());
    EXPECT_EQ(held.phase(), runview::Phase::finished);
    EXPECT_EQ(held.depth(), 0);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Der Lauf wurde abgebrochen ..."));
}
