// Closing Pfadkunde while a maze run waits in a pause or at the gate, with every mix of answers.
#include "application.h"
#include "clickWhenShown.h"
#include "pfadkundeProgram.h"
#include "testClock.h"
#include "workFolder.h"

#include <QMessageBox>
#include <QTimer>

#include <ostream>
#include <vector>

namespace {

// A close request delivered by the window system while the run waits: in the step pause with this
// number, or at the gate of this exit.
struct CloseRequest
{
    enum Where { Pause, Gate } where;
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
    {"NoInAPauseAndNoAtAGate", {{R::Pause, 20, false}, {R::Gate, 2, false}}},
    {"YesAtAGate", {{R::Gate, 1, true}}},
    {"YesAtAGateThenNoInAPause", {{R::Gate, 2, true}, {R::Pause, 190, false}}},
    {"YesInAPauseThenYesAgainAtAGate", {{R::Pause, 20, true}, {R::Gate, 3, true}}},
};

// The main loop's code when the run returned and the program went on.
constexpr int programGoesOn = 2;
constexpr int failsafeMs = 30000;

} // namespace

class CloseDuringMazeRun : public PfadkundeProgram, public testing::WithParamInterface<CloseCase>
{
protected:
    void closeIfAsked(CloseRequest::Where where, int at)
    {
        for (const CloseRequest &r : GetParam().requests) {
            if (r.where != where || r.at != at)
                continue;
            const WindowState before = state();
            int asked = 0;
            userActions::answerMessageBox(r.yes ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                          [&](QMessageBox *) { ++asked; });
            window->windowHandle()->close();
            EXPECT_EQ(asked, 1) << "every close asks, also after a Yes";
            EXPECT_EQ(state(), before) << "the answer changes nothing in the window";
            EXPECT_TRUE(window->isVisible());
            if (where == CloseRequest::Gate) {
                EXPECT_TRUE(window->panTor->isVisible()) << "the gate still waits for its click";
            }
            yesGiven = yesGiven || r.yes;
            EXPECT_EQ(platform::Application::terminated(), yesGiven);
        }
    }

    bool yesGiven = false;
};

TEST_P(CloseDuringMazeRun, TheRunGoesOnWithEveryStopAndAYesEndsTheProgramAfterIt)
{
    // No sounds: the run is about closing, and without them it takes no real time.
    WorkFolder folder;
    folder.enter();
    TestClock clock;
    start();
    choose(window->HM11);

    clock.onIdle = [&] { closeIfAsked(CloseRequest::Pause, clock.idleCount()); };
    ClickWhenShown gate(window->panTor,
                        [&] { closeIfAsked(CloseRequest::Gate, gate.clicks() + 1); });
    bool runReturned = false;
    QTimer::singleShot(0, window.get(), [&] {
        userActions::click(window->btnGreen);
        runReturned = true;
        if (!platform::Application::terminated())
            QCoreApplication::exit(programGoesOn);
    });
    const int code = userActions::runMainLoop(failsafeMs);

    EXPECT_TRUE(runReturned);
    EXPECT_EQ(gate.clicks(), 4) << "every exit still stopped the run";
    EXPECT_EQ(clock.idleCount(), 217) << "every pause of the run was made";
    EXPECT_EQ(state(), states::mazeFinished);
    EXPECT_EQ(platform::Application::terminated(), yesGiven);
    EXPECT_EQ(code, yesGiven ? 0 : programGoesOn) << "a Yes ends the program once the run is over";
    if (yesGiven)
        return;
    // After a run with only No, the program still asks before it ends.
    int asked = 0;
    userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *) { ++asked; });
    window->windowHandle()->close();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(platform::Application::terminated());
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, CloseDuringMazeRun, testing::ValuesIn(closeCases),
                         [](const testing::TestParamInfo<CloseCase> &param) {
                             return std::string(param.param.name);
                         });
