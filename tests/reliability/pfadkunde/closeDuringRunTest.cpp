// Closing Pfadkunde while a maze run waits in a pause or at the gate, with every mix of answers.
#include "tests/support/closeDuringRun.h"
#include "platform/core/application.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"
#include "tests/support/workFolder.h"

#include <QMessageBox>

using closeDuringRun::Request;

class CloseDuringMazeRun : public closeDuringRun::Harness<PfadkundeProgram>
{
protected:
    void closeIfAsked(Request::Where where, int at)
    {
        if (!asksHere(where, at))
            return;
        const WindowState before = state();
        Harness::closeIfAsked(where, at, [&] {
            EXPECT_EQ(state(), before) << "the answer changes nothing in the window";
            if (where == Request::Stop) {
                EXPECT_TRUE(window->panTor->isVisible()) << "the gate still waits for its click";
            }
        });
    }
};

TEST_P(CloseDuringMazeRun, TheRunGoesOnWithEveryStopAndAYesEndsTheProgramAfterIt)
{
    // No sounds: the run is about closing, and without them it takes no real time.
    WorkFolder folder;
    folder.enter();
    TestClock clock;
    start();
    choose(window->HM11);

    clock.onIdle = [&] { closeIfAsked(Request::Pause, clock.idleCount()); };
    ClickWhenShown gate(window->panTor, [&] { closeIfAsked(Request::Stop, gate.clicks() + 1); });
    runFromTheMainLoop([&] { userActions::click(window->btnGreen); });

    EXPECT_EQ(gate.clicks(), 4) << "every exit still stopped the run";
    EXPECT_EQ(clock.idleCount(), 217) << "every pause of the run was made";
    EXPECT_EQ(state(), states::mazeFinished);
    if (yesGiven)
        return;
    // After a run with only No, the program still asks before it ends.
    int asked = 0;
    userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *) { ++asked; });
    window->windowHandle()->close();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(platform::Application::terminated());
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, CloseDuringMazeRun, testing::ValuesIn(closeDuringRun::cases),
                         closeDuringRun::caseName);
