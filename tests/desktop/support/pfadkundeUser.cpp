// The steps of a user of Pfadkunde, at the places of its controls.
#include "tests/desktop/support/pfadkundeUser.h"

#include "tests/desktop/support/desktopWaits.h"

#include <X11/keysym.h>

#include <QElapsedTimer>

namespace {

// finishRun() opens gates until this many are counted.
constexpr int mazeExits = 4;

} // namespace

PfadkundeUser::PfadkundeUser(XSession &session, RunningProgram &program)
    : m_session(session), m_program(program)
{
    // windowTitled() gives 0 for a window that never came, and an empty geometry makes the menu
    // height negative; started() reports both. A main window 499 high would give a menu bar of 21.
    m_main = DesktopTest::windowTitled(program, captions::pfadkunde);
    m_about = DesktopTest::windowTitled(program, QStringLiteral(" "));
    // Below the menu bar lies the client area of 632 x 478.
    m_menuHeight = m_session.geometry(m_main).height() - 478;
}

void PfadkundeUser::closeAbout()
{
    m_session.click(m_about, {169, 224});
    ASSERT_TRUE(m_session.waitForUnmap(m_about));
}

void PfadkundeUser::chooseMaze()
{
    m_session.click(m_main, {15, m_menuHeight / 2});
    // The menu is an override-redirect window of the program, which tells it from the main window
    // and the About box.
    const XWindow menu = m_session.waitForWindow(
        m_program.pid(), [&](XWindow w) { return m_session.isOverrideRedirect(w); });
    ASSERT_NE(menu, 0u) << "the Auswahl menu";
    sleepMs(50);
    m_session.click(menu, {40, 12});
    ASSERT_TRUE(m_session.waitForUnmap(menu));
}

void PfadkundeUser::setPause(bool longest)
{
    // The x values are the two ends of the slider, and button 2 is the middle one.
    m_session.click(m_main, client(longest ? 338 : 182, 460), 2);
}

void PfadkundeUser::start()
{
    m_session.click(m_main, client(52, 463));
}

bool PfadkundeUser::startEnabled() const
{
    // The colour must match exactly. An unreadable window gives an invalid colour and so false.
    return m_session.pixel(m_main, client(52, 463)) == QColor(16, 188, 16);
}

void PfadkundeUser::waitForFirstSound()
{
    // This works for the first sound only, because the audio thread is taken as the sign that the
    // device has been opened.
    ASSERT_TRUE(waitUntil([&] { return m_program.hasAudioThread(); })) << "no sound began";
}

bool PfadkundeUser::gateShown() const
{
    return m_session.pixel(m_main, client(470, 463)) == QColor(0, 128, 0);
}

bool PfadkundeUser::messageShown() const
{
    const QImage line = m_session.image(m_main, QRect(client(100, 427), QSize(432, 16)));
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            if (line.pixel(x, y) == qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

void PfadkundeUser::waitForGate()
{
    // The default timeout of waitUntil() applies. On failure the pixel is read again, so that the
    // message names the colour found instead of the gate's green.
    ASSERT_TRUE(waitUntil([&] { return gateShown(); }))
        << "no gate; its place shows "
        << m_session.pixel(m_main, client(470, 463)).name().toStdString();
}

void PfadkundeUser::openGate()
{
    // Waiting until the gate has gone keeps a following waitForGate() from taking the same gate
    // for the next one. A failed assertion returns before the count goes up.
    m_session.click(m_main, client(520, 463));
    ASSERT_TRUE(waitUntil([&] { return !gateShown(); }));
    ++m_gatesOpened;
}

void PfadkundeUser::askToClose()
{
    m_session.requestClose(m_main);
    ASSERT_NE(DesktopTest::windowTitled(m_program, QStringLiteral(" Programm beenden")), 0u);
}

void PfadkundeUser::openHelp()
{
    m_session.click(m_main, client(152, 463));
    ASSERT_NE(helpWindow(), 0u);
}

XWindow PfadkundeUser::helpWindow() const
{
    return m_session.waitForWindow(m_program.pid(), [&](XWindow w) {
        return m_session.title(w).startsWith(QStringLiteral("Hilfe"));
    });
}

void PfadkundeUser::closeHelp()
{
    const XWindow help = helpWindow();
    ASSERT_NE(help, 0u);
    // Key events go to the window with the focus, so Escape would miss the help without this.
    m_session.focus(help);
    sleepMs(50);
    m_session.chord({XK_Escape});
    ASSERT_TRUE(m_session.waitForUnmap(help)) << "Escape did not close the help";
}

void PfadkundeUser::finishRun()
{
    // Gates opened earlier count too: after one openGate() this loop runs three times. The macro
    // is needed because a failed ASSERT leaves only the function it stands in.
    while (m_gatesOpened < mazeExits) {
        ASSERT_NO_FATAL_FAILURE(waitForGate());
        ASSERT_NO_FATAL_FAILURE(openGate());
    }
    // The closing sound must have begun first, or the check for wakefulness below could pass
    // before it.
    ASSERT_TRUE(waitUntil([&] { return m_program.mainThreadSleeps(); })) << "closing sound";
    QElapsedTimer awake;
    awake.start();
    // Each look that finds the main thread asleep restarts the clock, so only more than 100 ms
    // without such a look counts as the end of the sound.
    ASSERT_TRUE(waitUntil([&] {
        if (m_program.mainThreadSleeps())
            awake.restart();
        return awake.elapsed() > 100;
    }));
}

void PfadkundeUser::stop()
{
    m_session.click(m_main, client(82, 463));
}

void PfadkundeUser::openInfo()
{
    m_session.chord({XK_Alt_L, XK_i});
    ASSERT_NE(DesktopTest::windowTitled(m_program, QStringLiteral(" ")), 0u) << "About box";
}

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

// A failed step returns early with a fatal failure recorded, so the caller has to check for one
// before relying on the moment.
void reach(PfadkundeUser &user, const RunningProgram &program, Moment moment)
{
    if (moment == Moment::AboutBoxAtStart)
        return;
    ASSERT_NO_FATAL_FAILURE(user.closeAbout());
    if (moment == Moment::Title)
        return;
    ASSERT_NO_FATAL_FAILURE(user.chooseMaze());
    // The pause is left as the program has it here, and 300 ms after the start no audio thread may
    // exist yet.
    if (moment == Moment::PauseBeforeAnySound) {
        user.start();
        sleepMs(300);
        ASSERT_FALSE(program.hasAudioThread()) << "a sound came before the pause";
        return;
    }
    user.setPause(false);
    user.start();
    ASSERT_NO_FATAL_FAILURE(user.waitForFirstSound());
    if (moment == Moment::DuringSound) {
        ASSERT_TRUE(waitUntil([&] { return program.mainThreadSleeps(); }, 300));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(user.waitForGate());
    switch (moment) {
    case Moment::AtGate:
        return;
    case Moment::PauseAfterSound:
        // The long pause is set before the gate opens, so that it is in force for the pause that
        // follows. After 200 ms the main thread must not be in a sleep call.
        user.setPause(true);
        ASSERT_NO_FATAL_FAILURE(user.openGate());
        sleepMs(200);
        ASSERT_FALSE(program.mainThreadSleeps());
        return;
    case Moment::CloseQuestionAfterSound:
        user.askToClose();
        return;
    case Moment::HelpWindowAfterSound:
        user.openHelp();
        return;
    // Only AboutBoxAfterRun gets here, as the earlier moments have returned.
    default:
        break;
    }
    ASSERT_NO_FATAL_FAILURE(user.finishRun());
    user.stop();
    user.openInfo();
}
