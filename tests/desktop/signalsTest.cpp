// SIGTERM, SIGINT and SIGHUP end each program at once and by the signal, whatever it is doing:
// before and after a sound, during one, in a pause, at the gate, with a window of its own open.
#include "desktopFixture.h"

#include <X11/keysym.h>

#include <QElapsedTimer>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <ostream>
#include <thread>

namespace {

// Bounds the wait in expectEndedBy, and with it how long a program may go on after its signal.
constexpr int promptlyMs = 500;

// Blocks the thread without handling Qt events, unlike QTest::qWaitFor.
void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// How long the programs get to start, show a gate or begin a sound.
constexpr int reactionMs = 10000;

// What the window shows in `area` once it has been painted and holds still.
QImage settledImage(XSession &session, XWindow window, const QRect &area)
{
    // Starts as a null image, so the first picture taken has nothing to match and at least two are
    // needed.
    QImage last;
    (void)QTest::qWaitFor(
        [&] {
            const QImage now = session.image(window, area);
            // Settled means two equal pictures some 30 ms apart whose top left pixel is not black.
            // Black counts as not yet painted, so `area` must not begin on a pixel that is black
            // for good, or the wait runs its full ten seconds.
            const bool settled = now == last && now.pixel(0, 0) != qRgb(0, 0, 0);
            last = now;
            sleepMs(30);
            return settled;
        },
        reactionMs);
    // The result of the wait is dropped: after a timeout the caller gets the last picture, settled
    // or not.
    return last;
}

const QString pfadkundeCaption
    = QString::fromUtf8("         Tutorial »Wege aus dem Torvelin«    *    Demonstrationsprogramm");

// Pfadkunde driven with the mouse at its controls' places, and with Alt and an access key.
class PfadkundeUser
{
public:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a window that is not found
    // shows only in started(). The height of the menu bar is what the main window has beyond the
    // client area: 500 pixels would give 22.
    PfadkundeUser(XSession &session, RunningProgram &program)
        : m_session(session), m_program(program)
    {
        m_main = DesktopTest::windowTitled(program, pfadkundeCaption);
        m_about = DesktopTest::windowTitled(program, QStringLiteral(" "));
        // Below the menu bar lies the client area of 632 x 478.
        m_menuHeight = m_session.geometry(m_main).height() - 478;
    }

    // To be asserted before any other method is used: they click in these windows and reckon with
    // the menu height. A window of exactly 478 gives height 0 and is refused.
    bool started() const { return m_main && m_about && m_menuHeight > 0; }

    // Returns once the box has gone from the screen, so that the next click does not come while it
    // is still open. Like the other methods with an ASSERT, it only returns early on failure; the
    // caller has to stop itself with ASSERT_NO_FATAL_FAILURE.
    void closeAbout()
    {
        m_session.click(m_about, {169, 224});
        ASSERT_TRUE(m_session.waitForUnmap(m_about));
    }

    void chooseMaze()
    {
        m_session.click(m_main, {15, m_menuHeight / 2});
        // A popup menu bypasses the window manager, so the override-redirect flag tells it from
        // the program's other windows.
        const XWindow menu = m_session.waitForWindow(
            m_program.pid(), [&](XWindow w) { return m_session.isOverrideRedirect(w); });
        ASSERT_NE(menu, 0u) << "the Auswahl menu";
        sleepMs(50);
        m_session.click(menu, {40, 12});
        // The menu closing is the sign that the click reached it.
        ASSERT_TRUE(m_session.waitForUnmap(menu));
    }

    // A middle click sets the slider where it is pressed: at its left end to 0 ms, at its right
    // end to 4000 ms.
    void setPause(bool longest) { m_session.click(m_main, client(longest ? 338 : 182, 460), 2); }

    // Only clicks and does not wait for the run; the caller waits for what the run shows next,
    // such as the first sound or the gate.
    void start() { m_session.click(m_main, client(52, 463)); }

    void waitForFirstSound()
    {
        // The audio thread tells that a sound has begun. Whether one is playing right now is asked
        // with mainThreadSleeps().
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_program.hasAudioThread(); }, reactionMs))
            << "no sound began";
    }

    // Reads a single pixel on the control row; exactly this green counts as the gate.
    bool gateShown() const
    {
        return m_session.pixel(m_main, client(470, 463)) == QColor(0, 128, 0);
    }

    void waitForGate()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return gateShown(); }, reactionMs)) << "no gate";
    }

    void openGate()
    {
        m_session.click(m_main, client(520, 463));
        // Waits until the green is gone; otherwise the next waitForGate() in finishRun() could
        // take this same gate for the following one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !gateShown(); }, reactionMs));
    }

    void askToClose()
    {
        m_session.requestClose(m_main);
        ASSERT_NE(DesktopTest::windowTitled(m_program, QStringLiteral(" Programm beenden")), 0u);
    }

    void openHelp()
    {
        // The help window is known by the beginning of its title, so whatever follows "Hilfe" does
        // not matter.
        m_session.click(m_main, client(152, 463));
        ASSERT_NE(
            m_session.waitForWindow(
                m_program.pid(),
                [&](XWindow w) { return m_session.title(w).startsWith(QStringLiteral("Hilfe")); }),
            0u);
    }

    // The maze has four exits; after the last gate the closing sound plays, then the run ends.
    void finishRun()
    {
        // When reach() calls this, the first gate is already shown and still closed, so the first
        // wait returns at once.
        for (int exit = 0; exit < 4; ++exit) {
            waitForGate();
            openGate();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_program.mainThreadSleeps(); }, reactionMs))
            << "closing sound";
        // Time since the main thread was last seen asleep. The run counts as over after more than
        // 100 ms without sleep, so a short gap does not end the wait: seen asleep at 0, 40 and 90
        // ms, it ends after 190 ms at the earliest.
        QElapsedTimer awake;
        awake.start();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (m_program.mainThreadSleeps())
                    awake.restart();
                return awake.elapsed() > 100;
            },
            reactionMs));
    }

    void stop() { m_session.click(m_main, client(82, 463)); }

    // The box bears the same title as the one at the start, but m_about keeps the first window, so
    // closeAbout() does not serve for this one.
    void openInfo()
    {
        m_session.chord({XK_Alt_L, XK_i});
        ASSERT_NE(DesktopTest::windowTitled(m_program, QStringLiteral(" ")), 0u) << "About box";
    }

private:
    // Turns a place in the client area into one in the main window, which is what click() and
    // pixel() get: below a menu bar of 22, (520, 463) becomes (520, 485).
    QPoint client(int x, int y) const { return {x, y + m_menuHeight}; }

    // Both are references, so session and program must outlive this object; the test declares the
    // program first.
    XSession &m_session;
    RunningProgram &m_program;
    XWindow m_main = 0;
    XWindow m_about = 0;
    int m_menuHeight = 0;
};

// The last four each branch off from AtGate in reach(); none of them passes through another. A new
// moment needs a name in momentName() and a step in reach().
enum class Moment {
    AboutBoxAtStart,
    Title,
    PauseBeforeAnySound,
    DuringSound,
    AtGate,
    PauseAfterSound,
    CloseQuestionAfterSound,
    HelpWindowAfterSound,
    AboutBoxAfterRun,
};

// The text becomes part of a test name, so it may hold only letters, digits and underscores. The
// switch has no default, which lets the compiler warn of an enumerator without a name.
const char *momentName(Moment m)
{
    switch (m) {
    case Moment::AboutBoxAtStart:
        return "AboutBoxAtStart";
    case Moment::Title:
        return "Title";
    case Moment::PauseBeforeAnySound:
        return "PauseBeforeAnySound";
    case Moment::DuringSound:
        return "DuringSound";
    case Moment::AtGate:
        return "AtGate";
    case Moment::PauseAfterSound:
        return "PauseAfterSound";
    case Moment::CloseQuestionAfterSound:
        return "CloseQuestionAfterSound";
    case Moment::HelpWindowAfterSound:
        return "HelpWindowAfterSound";
    case Moment::AboutBoxAfterRun:
        return "AboutBoxAfterRun";
    }
    return "?";
}

// Each step leads on to the next moment of one maze run; the moment asked for is where it stops.
void reach(PfadkundeUser &user, const RunningProgram &program, Moment moment)
{
    // The box is already open: the test has asserted started() before.
    if (moment == Moment::AboutBoxAtStart)
        return;
    ASSERT_NO_FATAL_FAILURE(user.closeAbout());
    if (moment == Moment::Title)
        return;
    ASSERT_NO_FATAL_FAILURE(user.chooseMaze());
    // The slider is left as the program sets it. After 300 ms the run must still have no audio
    // thread, or the signal would not come before the first sound.
    if (moment == Moment::PauseBeforeAnySound) {
        user.start();
        sleepMs(300);
        ASSERT_FALSE(program.hasAudioThread()) << "a sound came before the pause";
        return;
    }
    // Pause 0 is set before the start, so that the run gets to its first sound and gate without
    // long waits.
    user.setPause(false);
    user.start();
    ASSERT_NO_FATAL_FAILURE(user.waitForFirstSound());
    if (moment == Moment::DuringSound) {
        // An audio thread alone does not show that the sound is still playing; the sleeping main
        // thread does. The signal follows at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.mainThreadSleeps(); }, 300));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(user.waitForGate());
    switch (moment) {
    case Moment::AtGate:
        return;
    case Moment::PauseAfterSound:
        // The order matters: with 4000 ms set before the gate opens, the 200 ms below end well
        // inside the pause. The main thread must then be awake, which tells the pause from a
        // sound.
        user.setPause(true);
        ASSERT_NO_FATAL_FAILURE(user.openGate());
        sleepMs(200);
        ASSERT_FALSE(program.mainThreadSleeps());
        return;
    case Moment::CloseQuestionAfterSound:
        // A failure in this last step needs no wrapper here, as the one around reach() in the test
        // sees it too.
        user.askToClose();
        return;
    case Moment::HelpWindowAfterSound:
        user.openHelp();
        return;
    // Of the moments that get this far, only AboutBoxAfterRun is left for the steps below.
    default:
        break;
    }
    ASSERT_NO_FATAL_FAILURE(user.finishRun());
    user.stop();
    user.openInfo();
}

struct SignalCase
{
    Moment moment;
    int signal;
};

// Gives names such as "DuringSound_TERM"; each pair of moment and signal may stand in the list
// only once, as GoogleTest wants unique names.
std::string caseName(const testing::TestParamInfo<SignalCase> &info)
{
    return std::string(momentName(info.param.moment)) + "_" + sigabbrev_np(info.param.signal);
}

void PrintTo(const SignalCase &c, std::ostream *out)
{
    *out << momentName(c.moment) << ", SIG" << sigabbrev_np(c.signal);
}

// Looks at how the program ended, not only that it did: a handler that exits in order gives an
// exit status and fails the check, even within the time.
void expectEndedBy(RunningProgram &program, int signal)
{
    QElapsedTimer sent;
    sent.start();
    program.sendSignal(signal);
    const std::optional<int> status = program.waitForEnd(promptlyMs);
    ASSERT_TRUE(status.has_value()) << "still running " << promptlyMs << " ms after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status)) << "exit status " << WEXITSTATUS(*status);
    // Only a status that WIFSIGNALED accepts holds a signal number to compare.
    if (WIFSIGNALED(*status)) {
        EXPECT_EQ(WTERMSIG(*status), signal);
    }
}

} // namespace

class PfadkundeSignals : public DesktopTest, public testing::WithParamInterface<SignalCase>
{
};

TEST_P(PfadkundeSignals, EndTheProgramAtOnce)
{
    const auto program = start("pfadkunde/Pfadkunde");
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    // Ends the test if the moment was not reached, so that the signal is not judged in some other
    // state.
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
    const XWindow window
        = windowTitled(*program, QStringLiteral("  Wege im Torvelin (Backtracking)"));
    ASSERT_NE(window, 0u);
    if (GetParam().moment != KachelgangMoment::AtStart) {
        // The walk marks the cell right of the start first.
        const QRect firstCell(10 + 25, 15 + 25, 25, 25);
        // Taken before the click, as the picture to compare with; the first change in this cell
        // shows that the walk is under way.
        const QImage before = settledImage(session(), window, firstCell);
        session().click(window, {347, 548});
        ASSERT_TRUE(QTest::qWaitFor([&] { return session().image(window, firstCell) != before; },
                                    reactionMs))
            << "the walk did not begin";
    }
    if (GetParam().moment == KachelgangMoment::CloseQuestionDuringWalk) {
        session().requestClose(window);
        ASSERT_NE(windowTitled(*program, QStringLiteral(" Programm beenden")), 0u);
    }
    expectEndedBy(*program, GetParam().signal);
}

const char *kachelgangMomentName(KachelgangMoment m)
{
    // Indexed by the enumerator's value, so the order must be that of KachelgangMoment.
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
    // The signal ends the program in each pass, so both states need a fresh start.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "after Ausgeben" : "at the start");
        const auto program = start("gitterzeig/Gitterzeig");
        const XWindow window
            = windowTitled(*program, QStringLiteral("  Ausgabe eines Torvelins auf Bildschirm"));
        ASSERT_NE(window, 0u);
        if (written) {
            const QRect topLeftCell(8, 8, 30, 30);
            const QImage before = settledImage(session(), window, topLeftCell);
            // Writes the grid; a change in its top left cell is the sign that this has begun.
            session().click(window, {92, 414});
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return session().image(window, topLeftCell) != before; }, reactionMs))
                << "the grid was not written";
        }
        expectEndedBy(*program, GetParam());
    }
}

std::string signalName(const testing::TestParamInfo<int> &info)
{
    return sigabbrev_np(info.param);
}

INSTANTIATE_TEST_SUITE_P(Signals, GitterzeigSignals, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         signalName);
