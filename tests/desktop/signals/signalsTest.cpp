// SIGTERM, SIGINT and SIGHUP end each program at once and by the signal, whatever it is doing:
// before and after a sound, during one, in a pause, at the gate, with a window of its own open.
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/pfadkundeUser.h"

#include <QElapsedTimer>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <ostream>

namespace {

// The limit handed to waitForEnd in expectEndedBy; a program still alive after this half second
// fails its test.
constexpr int promptlyMs = 500;

struct SignalCase
{
    Moment moment;
    int signal;
};

// Builds the part of the test name that stands for the parameter. sigabbrev_np leaves out the
// "SIG", so {AtGate, SIGINT} becomes "AtGate_INT". GoogleTest takes only letters, digits and
// underscores here and wants each name once in a suite, so a pair must not be listed twice.
std::string caseName(const testing::TestParamInfo<SignalCase> &info)
{
    return std::string(momentName(info.param.moment)) + "_" + sigabbrev_np(info.param.signal);
}

// GoogleTest finds this by the type of its argument and uses it to show the parameter in a
// failure; it has to stay in the namespace of SignalCase.
void PrintTo(const SignalCase &c, std::ostream *out)
{
    *out << momentName(c.moment) << ", SIG" << sigabbrev_np(c.signal);
}

// Passes only if the signal itself killed the program. One that catches the signal and leaves with
// exit(0) ends in time too, but WIFSIGNALED is false for it.
void expectEndedBy(RunningProgram &program, int signal)
{
    QElapsedTimer sent;
    sent.start();
    program.sendSignal(signal);
    const std::optional<int> status = program.waitForEnd(promptlyMs);
    ASSERT_TRUE(status.has_value()) << "still running " << promptlyMs << " ms after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status)) << "exit status " << WEXITSTATUS(*status);
    // WTERMSIG means something only for a status that WIFSIGNALED accepts, and the EXPECT above
    // does not leave the function.
    if (WIFSIGNALED(*status)) {
        EXPECT_EQ(WTERMSIG(*status), signal);
    }
}

} // namespace

// WithParamInterface only adds GetParam() to the fixture; TestWithParam would bring in a second
// testing::Test beside the one under DesktopTest.
class PfadkundeSignals : public DesktopTest, public testing::WithParamInterface<SignalCase>
{
};

TEST_P(PfadkundeSignals, EndTheProgramAtOnce)
{
    const auto program = start("pfadkunde/Pfadkunde");
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    // An ASSERT that fails inside reach leaves only reach. The wrapper ends the test as well, so
    // that no signal is sent at the wrong moment.
    ASSERT_NO_FATAL_FAILURE(reach(user, *program, GetParam().moment));
    expectEndedBy(*program, GetParam().signal);
}

// Every moment with one signal, and every signal where SDL's audio is at work.
INSTANTIATE_TEST_SUITE_P(Moments, PfadkundeSignals,
                         testing::Values(SignalCase {Moment::AboutBoxAtStart, SIGINT},
                                         SignalCase {Moment::Title, SIGHUP},
                                         SignalCase {Moment::PauseBeforeAnySound, SIGTERM},
                                         SignalCase {Moment::DuringSound, SIGTERM},
                                         SignalCase {Moment::DuringSound, SIGINT},
                                         SignalCase {Moment::DuringSound, SIGHUP},
                                         SignalCase {Moment::AtGate, SIGINT},
                                         SignalCase {Moment::PauseAfterSound, SIGTERM},
                                         SignalCase {Moment::PauseAfterSound, SIGINT},
                                         SignalCase {Moment::PauseAfterSound, SIGHUP},
                                         SignalCase {Moment::CloseQuestionAfterSound, SIGTERM},
                                         SignalCase {Moment::HelpWindowAfterSound, SIGHUP},
                                         SignalCase {Moment::AboutBoxAfterRun, SIGINT}),
                         caseName);

// Kachelgang plays no sound; its waits are the walk's pauses and the close question.
enum class KachelgangMoment { AtStart, WalkPause, CloseQuestionDuringWalk };

struct KachelgangCase
{
    KachelgangMoment moment;
    int signal;
};

class KachelgangSignals : public DesktopTest, public testing::WithParamInterface<KachelgangCase>
{
};

TEST_P(KachelgangSignals, EndTheProgramAtOnce)
{
    const auto program = start("kachelgang/Kachelgang");
    const XWindow window = windowTitled(*program, captions::kachelgang);
    ASSERT_NE(window, 0u);
    if (GetParam().moment != KachelgangMoment::AtStart) {
        // The walk marks the cell right of the start first.
        const QRect firstCell(10 + 25, 15 + 25, 25, 25);
        // The picture has to be taken before the click and hold still, or the window's first
        // painting would pass for the walk's mark. The area covers x 35 to 59 and y 40 to 64.
        const QImage before = settledImage(session(), window, firstCell);
        session().click(window, {347, 548});
        ASSERT_TRUE(QTest::qWaitFor([&] { return session().image(window, firstCell) != before; },
                                    reactionMs))
            << "the walk did not begin";
    }
    // The question is left unanswered, so the signal meets the program while it waits for the
    // answer.
    if (GetParam().moment == KachelgangMoment::CloseQuestionDuringWalk) {
        session().requestClose(window);
        ASSERT_NE(windowTitled(*program, QStringLiteral(" Programm beenden")), 0u);
    }
    expectEndedBy(*program, GetParam().signal);
}

const char *kachelgangMomentName(KachelgangMoment m)
{
    // The names stand in the order of the enumerators: WalkPause is 1 and takes names[1]. A new
    // enumerator needs its name at the same place.
    const char *names[] = {"AtStart", "WalkPause", "CloseQuestionDuringWalk"};
    return names[int(m)];
}

std::string kachelgangCaseName(const testing::TestParamInfo<KachelgangCase> &info)
{
    return std::string(kachelgangMomentName(info.param.moment)) + "_"
        + sigabbrev_np(info.param.signal);
}

void PrintTo(const KachelgangCase &c, std::ostream *out)
{
    *out << kachelgangMomentName(c.moment) << ", SIG" << sigabbrev_np(c.signal);
}

INSTANTIATE_TEST_SUITE_P(Moments, KachelgangSignals,
                         testing::Values(KachelgangCase {KachelgangMoment::AtStart, SIGHUP},
                                         KachelgangCase {KachelgangMoment::WalkPause, SIGTERM},
                                         KachelgangCase {KachelgangMoment::CloseQuestionDuringWalk,
                                                         SIGINT}),
                         kachelgangCaseName);

class GitterzeigSignals : public DesktopTest, public testing::WithParamInterface<int>
{
};

// Before and after the grid is written.
TEST_P(GitterzeigSignals, EndTheProgramAtOnce)
{
    // Each pass starts a program of its own, as the signal has ended the one before.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "after Ausgeben" : "at the start");
        const auto program = start("gitterzeig/Gitterzeig");
        const XWindow window = windowTitled(*program, captions::gitterzeig);
        ASSERT_NE(window, 0u);
        if (written) {
            const QRect topLeftCell(8, 8, 30, 30);
            const QImage before = settledImage(session(), window, topLeftCell);
            session().click(window, {92, 414});
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return session().image(window, topLeftCell) != before; }, reactionMs))
                << "the grid was not written";
        }
        // A fatal failure in here returns only from expectEndedBy, so the second pass still runs;
        // the trace tells which pass failed.
        expectEndedBy(*program, GetParam());
    }
}

// The parameter is the bare signal number, so the tests are named "TERM", "INT" and "HUP".
std::string signalName(const testing::TestParamInfo<int> &info)
{
    return sigabbrev_np(info.param);
}

INSTANTIATE_TEST_SUITE_P(Signals, GitterzeigSignals, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         signalName);
