// Closing a program while its run waits, in a pause or at a stop (a gate, the exit), with every
// mix of answers; the run must go on to its end, and a Yes ends the program only after it.
#pragma once

#include "platform/core/application.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace closeDuringRun {

// A close request delivered by the window system while the run waits: in the pause with this
// number, or at the stop with this number.
struct Request
{
    enum Where { Pause, Stop } where;
    int at;
    bool yes;
};

struct Case
{
    const char *name;
    std::vector<Request> requests;
};

inline void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

inline std::string caseName(const testing::TestParamInfo<Case> &param)
{
    return param.param.name;
}

// Only No; Yes at a stop; Yes and then No; Yes and Yes again. Pause 20 comes before the first
// stop of either program, pause 200 after it.
inline const Case cases[] = {
    {"NoInAPauseAndNoAtAStop", {{Request::Pause, 20, false}, {Request::Stop, 1, false}}},
    {"YesAtAStop", {{Request::Stop, 1, true}}},
    {"YesAtAStopThenNoInAPause", {{Request::Stop, 1, true}, {Request::Pause, 200, false}}},
    {"YesInAPauseThenYesAgainAtAStop", {{Request::Pause, 20, true}, {Request::Stop, 1, true}}},
};

// The main loop's code when the run returned and the program went on.
constexpr int programGoesOn = 2;
constexpr int failsafeMs = 30000;

// The harness over a program's window fixture, whose `window` is the program's main window.
template<class WindowFixture>
class Harness : public WindowFixture, public testing::WithParamInterface<Case>
{
protected:
    // Whether the case asks for a close at this place.
    bool asksHere(Request::Where where, int at) const
    {
        for (const Request &r : this->GetParam().requests) {
            if (r.where == where && r.at == at)
                return true;
        }
        return false;
    }

    // Asks the window to close where the case asks for it, answers the question and checks that
    // the run stands as it was; `stillWaiting` checks what the program shows at this place.
    void closeIfAsked(Request::Where where, int at, const std::function<void()> &stillWaiting)
    {
        QWidget *shown = this->window.get();
        for (const Request &r : this->GetParam().requests) {
            if (r.where != where || r.at != at)
                continue;
            int asked = 0;
            userActions::answerMessageBox(r.yes ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                          [&](QMessageBox *) { ++asked; });
            shown->windowHandle()->close();
            EXPECT_EQ(asked, 1) << "every close asks, also after a Yes";
            EXPECT_TRUE(shown->isVisible());
            stillWaiting();
            yesGiven = yesGiven || r.yes;
            EXPECT_EQ(platform::Application::terminated(), yesGiven);
        }
    }

    // Starts the run from the main loop, as a click there does, and runs the loop until the
    // program ends it after the run, or the run has returned and the program goes on.
    void runFromTheMainLoop(const std::function<void()> &startRun)
    {
        bool runReturned = false;
        QTimer::singleShot(0, this->window.get(), [&] {
            startRun();
            runReturned = true;
            if (!platform::Application::terminated())
                QCoreApplication::exit(programGoesOn);
        });
        const int code = userActions::runMainLoop(failsafeMs);
        EXPECT_TRUE(runReturned);
        EXPECT_EQ(platform::Application::terminated(), yesGiven);
        EXPECT_EQ(code, yesGiven ? 0 : programGoesOn)
            << "a Yes ends the program once the run is over";
    }

    bool yesGiven = false;
};

} // namespace closeDuringRun
