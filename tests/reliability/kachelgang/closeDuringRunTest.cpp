// Closing Kachelgang while its walk stands at the exit or in a pause, with every mix of answers.
#include "tests/support/closeDuringRun.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/label.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "tests/support/kachelgang/kachelgangFixture.h"

#include <QPushButton>

using closeDuringRun::Request;

// Drives a single walk from the start button to its end while close requests are put into it. The
// clock's idle callback offers the pauses and the clicker on Weiter offers the stop, both through
// one hook that adds this window's own checks. Whatever was answered, the walk must still make its
// 234 pauses and its one stop.
class CloseDuringWalk : public closeDuringRun::Harness<KachelgangWindow>
{
protected:
    void closeIfAsked(Request::Where where, int at)
    {
        // The qualified name is needed, because this method hides the harness's own of the same
        // name.
        Harness::closeIfAsked(where, at, [&] {
            EXPECT_FALSE(window->btnBeenden->isEnabled());
            if (where == Request::Stop) {
                EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Ausgang gefunden"));
                EXPECT_TRUE(window->btnWeiter->isVisible()) << "the stop still waits for Weiter";
            }
        });
    }

    TestClock clock;
};

TEST_P(CloseDuringWalk, TheWalkGoesOnToItsEndAndAYesEndsTheProgramAfterIt)
{
    clock.onIdle = [&] { closeIfAsked(Request::Pause, clock.idleCount()); };
    // The callback runs before its click is counted, so the first stop sees clicks() at 0 and is
    // offered as stop 1.
    ClickWhenShown weiter(window->btnWeiter,
                          [&] { closeIfAsked(Request::Stop, weiter.clicks() + 1); });
    runFromTheMainLoop([&] { userActions::click(window->btnStart); });

    EXPECT_EQ(weiter.clicks(), 1);
    EXPECT_EQ(clock.idleCount(), 234) << "every pause of the walk was made";
    EXPECT_TRUE(showsStoredMaze());
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_TRUE(window->btnBeenden->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Kachelgang, CloseDuringWalk, testing::ValuesIn(closeDuringRun::cases),
                         closeDuringRun::caseName);
