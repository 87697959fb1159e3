// The window manager's close request (WM_DELETE_WINDOW) is never lost: at every moment of a run of
// each program, and right as each gate appears, it gets its question; Yes ends the program, at
// once outside a run and once the run is over during one.
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/pfadkundeUser.h"

#include <X11/keysym.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>

#include <ostream>

namespace {

const QString questionTitle = QStringLiteral(" Programm beenden");
// A question asked during a sound comes once the sound has ended.
constexpr int questionMs = 3000;

// Answers the open question from the keyboard: Enter for its default, Yes, or Alt+N for No.
void answer(XSession &session, const RunningProgram &program, bool yes)
{
    const XWindow question = DesktopTest::windowTitled(program, questionTitle, 100);
    ASSERT_NE(question, 0u);
    // The user clicks into the box first where another window of the program has the keyboard.
    session.focus(question);
    sleepMs(50);
    if (yes)
        session.chord({XK_Return});
    else
        session.chord({XK_Alt_L, XK_n});
    ASSERT_TRUE(session.waitForUnmap(question)) << "the question stayed";
}

void expectEndedNormally(RunningProgram &program, int withinMs)
{
    const std::optional<int> status = program.waitForEnd(withinMs);
    ASSERT_TRUE(status.has_value()) << "still running " << withinMs << " ms after the Yes";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

bool duringRun(Moment m)
{
    return m != Moment::AboutBoxAtStart && m != Moment::Title && m != Moment::AboutBoxAfterRun;
}

} // namespace

class PfadkundeCloseRequest : public DesktopTest, public testing::WithParamInterface<Moment>
{
};

TEST_P(PfadkundeCloseRequest, GetsItsQuestionAndYesEndsTheProgram)
{
    const Moment moment = GetParam();
    const auto program = start("pfadkunde/Pfadkunde");
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    ASSERT_NO_FATAL_FAILURE(reach(user, *program, moment));
    session().requestClose(user.mainWindow());
    const XWindow question = windowTitled(*program, questionTitle, questionMs);
    ASSERT_NE(question, 0u) << "the request was lost";
    ASSERT_NO_FATAL_FAILURE(answer(session(), *program, true));
    if (moment == Moment::CloseQuestionAfterSound) {
        // The request made while the question was open was answered by it.
        EXPECT_EQ(windowTitled(*program, questionTitle, 500), 0u);
    }
    if (duringRun(moment)) {
        EXPECT_FALSE(program->waitForEnd(300).has_value()) << "the run was cut short";
        user.setPause(false);
        // The help lies over the gate on a small screen.
        if (moment == Moment::HelpWindowAfterSound) {
            ASSERT_NO_FATAL_FAILURE(user.closeHelp());
        }
        ASSERT_NO_FATAL_FAILURE(user.finishRun());
    }
    expectEndedNormally(*program, 3000);
}

INSTANTIATE_TEST_SUITE_P(Moments, PfadkundeCloseRequest,
                         testing::Values(Moment::AboutBoxAtStart, Moment::Title,
                                         Moment::PauseBeforeAnySound, Moment::DuringSound,
                                         Moment::AtGate, Moment::PauseAfterSound,
                                         Moment::CloseQuestionAfterSound,
                                         Moment::HelpWindowAfterSound, Moment::AboutBoxAfterRun),
                         [](const testing::TestParamInfo<Moment> &moment) {
                             return std::string(momentName(moment.param));
                         });

// At pause 0 each exit's gate comes the moment "go.wav" ends; the request is sent right then, at
// each of the four gates in turn, and the question answered No; after the run a last Yes ends it.
TEST_F(DesktopTest, PfadkundeCloseRequestRightAsEachGateAppears)
{
    const auto program = start("pfadkunde/Pfadkunde");
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    ASSERT_NO_FATAL_FAILURE(reach(user, *program, Moment::DuringSound));
    for (int gate = 1; gate <= 4; ++gate) {
        SCOPED_TRACE(gate);
        ASSERT_TRUE(waitUntil([&] { return program->mainThreadSleeps(); })) << "no sound";
        ASSERT_TRUE(waitUntil([&] { return !program->mainThreadSleeps(); }));
        session().requestClose(user.mainWindow());
        ASSERT_NE(windowTitled(*program, questionTitle, questionMs), 0u) << "the request was lost";
        ASSERT_NO_FATAL_FAILURE(answer(session(), *program, false));
        ASSERT_NO_FATAL_FAILURE(user.waitForGate());
        ASSERT_NO_FATAL_FAILURE(user.openGate());
    }
    ASSERT_NO_FATAL_FAILURE(user.finishRun());
    EXPECT_FALSE(program->waitForEnd(200).has_value()) << "No ended the program";
    session().requestClose(user.mainWindow());
    ASSERT_NE(windowTitled(*program, questionTitle, questionMs), 0u);
    ASSERT_NO_FATAL_FAILURE(answer(session(), *program, true));
    expectEndedNormally(*program, 3000);
}

// Without its sound each gate shows the moment its exit is reached. On a loaded desktop without a
// window manager a request sent right then was now and then lost; here it comes at moments from 0
// to 150 ms after each gate of three runs, and every question is answered No with Escape.
TEST_F(DesktopTest, PfadkundeCloseRequestRightAsASilentGateAppears)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString built = QStringLiteral(TORVELIN_RUN_DIR "/pfadkunde/");
    for (const char *name : {"Pfadkunde", "carosel.wav", "Torvelin.HLP"}) {
        ASSERT_TRUE(QFile::copy(built + QLatin1String(name), folder.filePath(QLatin1String(name))));
    }
    QFile broken(folder.filePath(QStringLiteral("go.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF\x04\0\0\0WAVE");
    broken.close();
    const int moments[] = {0, 2, 5, 10, 20, 35, 50, 70, 90, 110, 130, 150};
    int sent = 0;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        RunningProgram program(folder.filePath(QStringLiteral("Pfadkunde")),
                               session().displayName());
        PfadkundeUser user(session(), program);
        ASSERT_TRUE(user.started());
        ASSERT_NO_FATAL_FAILURE(user.closeAbout());
        ASSERT_NO_FATAL_FAILURE(user.chooseMaze());
        user.setPause(false);
        user.start();
        for (int gate = 1; gate <= 4; ++gate) {
            const int after = moments[sent++ % std::size(moments)];
            SCOPED_TRACE(testing::Message() << "gate " << gate << ", " << after << " ms after it");
            ASSERT_NO_FATAL_FAILURE(user.waitForGate());
            sleepMs(after);
            session().requestClose(user.mainWindow());
            const XWindow question = windowTitled(program, questionTitle, questionMs);
            ASSERT_NE(question, 0u) << "the request was lost";
            session().focus(question);
            sleepMs(50);
            session().chord({XK_Escape});
            ASSERT_TRUE(session().waitForUnmap(question)) << "the question stayed";
            ASSERT_NO_FATAL_FAILURE(user.openGate());
        }
        ASSERT_NO_FATAL_FAILURE(user.finishRun());
    }
}

// Kachelgang's walk takes about 47 s: the request is sent at the start, in a pause of the walk,
// while its question is open, and right as "Weiter" appears at the exit; No keeps everything, and
// the Yes at the exit lets the walk finish before the program ends.
TEST_F(DesktopTest, KachelgangCloseRequestAtEveryMomentOfTheWalk)
{
    const auto program = start("kachelgang/Kachelgang");
    const XWindow window = windowTitled(*program, captions::kachelgang);
    ASSERT_NE(window, 0u);
    const auto ask = [&](bool yes) {
        session().requestClose(window);
        ASSERT_NE(windowTitled(*program, questionTitle, questionMs), 0u) << "the request was lost";
        ASSERT_NO_FATAL_FAILURE(answer(session(), *program, yes));
    };
    const QRect firstCell(10 + 25, 15 + 25, 25, 25);
    const QRect weiterPlace(225, 536, 75, 25);
    const QImage before = settledImage(session(), window, firstCell);
    const QImage withoutWeiter = settledImage(session(), window, weiterPlace);
    {
        SCOPED_TRACE("at the start");
        ASSERT_NO_FATAL_FAILURE(ask(false));
    }
    session().click(window, {347, 548});
    ASSERT_TRUE(waitUntil([&] { return session().image(window, firstCell) != before; }))
        << "the walk did not begin";
    {
        SCOPED_TRACE("in a pause of the walk, and again while its question is open");
        session().requestClose(window);
        const XWindow question = windowTitled(*program, questionTitle, questionMs);
        ASSERT_NE(question, 0u) << "the request was lost";
        session().requestClose(window);
        ASSERT_NO_FATAL_FAILURE(answer(session(), *program, false));
        EXPECT_EQ(windowTitled(*program, questionTitle, 300), 0u) << "a second question";
    }
    {
        SCOPED_TRACE("right as Weiter appears");
        ASSERT_TRUE(
            waitUntil([&] { return session().image(window, weiterPlace) != withoutWeiter; }, 60000))
            << "no stop at the exit";
        ASSERT_NO_FATAL_FAILURE(ask(true));
    }
    EXPECT_FALSE(program->waitForEnd(300).has_value()) << "the walk was cut short";
    session().click(window, {262, 548});
    expectEndedNormally(*program, 40000);
}

// Gitterzeig asks nothing: the request ends it at once, before and after the grid is written.
TEST_F(DesktopTest, GitterzeigCloseRequestEndsItAtOnce)
{
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "after Ausgeben" : "at the start");
        const auto program = start("gitterzeig/Gitterzeig");
        const XWindow window = windowTitled(*program, captions::gitterzeig);
        ASSERT_NE(window, 0u);
        if (written)
            session().click(window, {92, 414});
        session().requestClose(window);
        expectEndedNormally(*program, 2000);
    }
}
