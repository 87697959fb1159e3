// Closing Kachelgang while its walk stands at the exit or in a pause, with every mix of answers.
#include "application.h"
#include "bitButton.h"
#include "clickWhenShown.h"
#include "kachelgangFixture.h"
#include "label.h"
#include "testClock.h"
#include "userActions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <ostream>
#include <vector>

namespace {

// A close request from the window system: in the step pause with this number, or at the stop at
// the exit.
struct CloseRequest
{
    enum Where { Pause, ExitStop } where;
    int at;
    bool yes;
};

struct CloseCase
{
    const char *name;
    std::vector<CloseRequest> requests;
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

using R = CloseRequest;
const CloseCase closeCases[] = {
    {"NoAtTheExitStop", {{R::ExitStop, 1, false}}},
    {"YesAtTheExitStop", {{R::ExitStop, 1, true}}},
    {"YesAtTheExitStopThenNoInAPause", {{R::ExitStop, 1, true}, {R::Pause, 200, false}}},
    {"YesInAPauseThenYesAgainAtTheExitStop", {{R::Pause, 50, true}, {R::ExitStop, 1, true}}},
};

constexpr int programGoesOn = 2;
constexpr int failsafeMs = 30000;
const QString exitFound = QStringLiteral("Ausgang gefunden");

} // namespace

class CloseDuringWalk : public KachelgangWindow, public testing::WithParamInterface<CloseCase>
{
protected:
    void closeIfAsked(CloseRequest::Where where, int at)
    {
        for (const CloseRequest &r : GetParam().requests) {
            if (r.where != where || r.at != at)
                continue;
            int asked = 0;
            userActions::answerMessageBox(r.yes ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                          [&](QMessageBox *) { ++asked; });
            window->close();
            EXPECT_EQ(asked, 1) << "every close asks, also after a Yes";
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->btnBeenden->isEnabled());
            if (where == CloseRequest::ExitStop) {
                EXPECT_EQ(window->Anzeigefeld->caption(), exitFound);
                EXPECT_TRUE(window->btnWeiter->isVisible()) << "the stop still waits for Weiter";
            }
            yesGiven = yesGiven || r.yes;
            EXPECT_EQ(platform::Application::terminated(), yesGiven);
        }
    }

    TestClock clock;
    bool yesGiven = false;
};

TEST_P(CloseDuringWalk, TheWalkGoesOnToItsEndAndAYesEndsTheProgramAfterIt)
{
    clock.onIdle = [&] { closeIfAsked(CloseRequest::Pause, clock.idleCount()); };
    ClickWhenShown weiter(window->btnWeiter,
                          [&] { closeIfAsked(CloseRequest::ExitStop, weiter.clicks() + 1); });
    bool runReturned = false;
    QTimer::singleShot(0, window.get(), [&] {
        userActions::click(window->btnStart);
        runReturned = true;
        if (!platform::Application::terminated())
            QCoreApplication::exit(programGoesOn);
    });
    const int code = userActions::runMainLoop(failsafeMs);

    EXPECT_TRUE(runReturned);
    EXPECT_EQ(weiter.clicks(), 1);
    EXPECT_EQ(clock.idleCount(), 234) << "every pause of the walk was made";
    EXPECT_TRUE(showsStoredMaze());
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_TRUE(window->btnBeenden->isEnabled());
    EXPECT_EQ(platform::Application::terminated(), yesGiven);
    EXPECT_EQ(code, yesGiven ? 0 : programGoesOn) << "a Yes ends the program once the walk is over";
}

INSTANTIATE_TEST_SUITE_P(Kachelgang, CloseDuringWalk, testing::ValuesIn(closeCases),
                         [](const testing::TestParamInfo<CloseCase> &param) {
                             return std::string(param.param.name);
                         });
