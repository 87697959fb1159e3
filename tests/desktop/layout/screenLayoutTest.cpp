// The classroom's screens: on a projector, a school laptop and a full-HD screen, at display scale
// 1 and 1.5 and with a panel, the board, "Ablauf" and the help lie on the free area side by side,
// as the window manager frames them, and "Ablauf" is no smaller than its controls need.
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/runningProgram.h"
#include "tests/desktop/support/xSession.h"

#include <X11/keysym.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

struct Screen
{
    const char *name;
    QSize size;
    int dpi;
    int panel;
};

const Screen screens[] = {
    {"1280 x 720", {1280, 720}, 96, 0},
    {"1280 x 720 with a panel", {1280, 720}, 96, 30},
    {"1366 x 768", {1366, 768}, 96, 0},
    {"1366 x 768 with a panel", {1366, 768}, 96, 40},
    {"1920 x 1080", {1920, 1080}, 96, 0},
    {"1920 x 1080 at scale 1.5", {1920, 1080}, 144, 0},
    {"1920 x 1080 at scale 1.5 with a panel", {1920, 1080}, 144, 48},
};

class Desktop
{
public:
    explicit Desktop(const Screen &screen) : m_session(screen.size)
    {
        if (!m_session.isUp() || !m_session.startWindowManager())
            return;
        m_session.setDotsPerInch(screen.dpi);
        if (screen.panel > 0)
            m_session.addPanel(screen.panel);
        m_up = true;
    }

    bool isUp() const { return m_up; }
    XSession &session() { return m_session; }

    // With `environment`, e.g. a folder of settings of its own, and `arguments` on its command
    // line.
    std::unique_ptr<RunningProgram> start(const char *program, const QStringList &environment = {},
                                          const QStringList &arguments = {})
    {
        return std::make_unique<RunningProgram>(QStringLiteral(TORVELIN_RUN_DIR "/")
                                                    + QLatin1String(program),
                                                m_session.displayName(), arguments, environment);
    }

    XWindow window(const RunningProgram &program, const QString &title)
    {
        return m_session.waitForWindow(program.pid(),
                                       [&](XWindow w) { return m_session.title(w) == title; });
    }

    // The frame once the window manager and the program have stopped moving it.
    QRect settledFrame(XWindow window)
    {
        QRect last;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            sleepMs(150);
            const QRect now = m_session.frame(window);
            if (now == last || waited.elapsed() > 5000)
                return now;
            last = now;
        }
    }

    // Gives a window the keyboard as a click on it does, at a place where a click does nothing.
    void focus(XWindow window, QPoint at)
    {
        m_session.click(window, at);
        sleepMs(200);
    }

    void press(unsigned long keysym) { m_session.chord({keysym}); }

    // Closes Pfadkunde's About box at the start with Enter, as a keyboard user does.
    bool closeAbout(const RunningProgram &program)
    {
        const XWindow about = window(program, QStringLiteral(" "));
        if (about == 0)
            return false;
        settledFrame(about);
        press(XK_Return);
        return m_session.waitForUnmap(about);
    }

private:
    XSession m_session;
    bool m_up = false;
};

// The first window is the board, which nothing covers; `mayCover`, where the screen is too
// narrow for it beside the others, may lie over the other side windows.
void expectSideBySide(Desktop &desktop,
                      const std::vector<std::pair<const char *, XWindow>> &windows,
                      std::size_t mayCover = 0)
{
    const auto mustNotMeet = [&](std::size_t i, std::size_t j) {
        return i == 0 || mayCover == 0 || (i != mayCover && j != mayCover);
    };
    const QRect area = desktop.session().workArea();
    for (const auto &[name, window] : windows)
        ASSERT_NE(window, 0u) << name;
    // A loaded program may hold still at the window manager's place for a moment before it
    // moves its window where it belongs: the layout is judged once it has come, or at the end.
    const auto fits = [&](const std::vector<QRect> &frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (!area.contains(frames[i]))
                return false;
            for (std::size_t j = i + 1; j < frames.size(); ++j) {
                if (mustNotMeet(i, j) && frames[i].intersects(frames[j]))
                    return false;
            }
        }
        return true;
    };
    std::vector<QRect> frames;
    QElapsedTimer waited;
    waited.start();
    do {
        frames.clear();
        for (const auto &entry : windows)
            frames.push_back(desktop.settledFrame(entry.second));
    } while (!fits(frames) && waited.elapsed() < 10000);
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const auto &[name, window] = windows[k];
        SCOPED_TRACE(name);
        EXPECT_TRUE(area.contains(frames[k]))
            << "off the free area: " << testing::PrintToString(frames[k]) << " in "
            << testing::PrintToString(area);
        // Where the window is smaller than its layout needs, controls are cut off.
        const std::optional<QSize> least = desktop.session().sizeHints(window).minimum;
        if (least) {
            const QSize size = desktop.session().geometry(window).size();
            EXPECT_GE(size.width(), least->width());
            EXPECT_GE(size.height(), least->height());
        }
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            if (!mustNotMeet(i, j))
                continue;
            EXPECT_FALSE(frames[i].intersects(frames[j]))
                << windows[i].first << " " << testing::PrintToString(frames[i]) << " and "
                << windows[j].first << " " << testing::PrintToString(frames[j]);
        }
    }
}

} // namespace

TEST(ScreenLayout, PfadkundeBoardAblaufAndHelpSideBySide)
{
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.name);
        // "Ablauf" first and the help second, and the other way round.
        for (const bool ablaufFirst : {true, false}) {
            SCOPED_TRACE(ablaufFirst ? "Ablauf, then help" : "help, then Ablauf");
            Desktop desktop(screen);
            if (!desktop.isUp())
                GTEST_SKIP() << "Xvfb or openbox is missing";
            const auto program = desktop.start("pfadkunde/Pfadkunde");
            const XWindow main = desktop.window(*program, captions::pfadkunde);
            ASSERT_TRUE(desktop.closeAbout(*program));
            const QSize mainSize = desktop.session().geometry(main).size();
            // The title screen, where a click does nothing.
            const QPoint quiet(mainSize.width() / 2, mainSize.height() * 3 / 4);

            XWindow ablauf = 0;
            XWindow help = 0;
            for (const bool openAblauf : {ablaufFirst, !ablaufFirst}) {
                desktop.focus(main, quiet);
                desktop.press(openAblauf ? XK_F2 : XK_F1);
                XWindow &opened = openAblauf ? ablauf : help;
                opened = desktop.session().waitForWindow(program->pid(), [&](XWindow w) {
                    return desktop.session().title(w).startsWith(
                        openAblauf ? QStringLiteral("Ablauf") : QStringLiteral("Hilfe"));
                });
                ASSERT_NE(opened, 0u) << (openAblauf ? "no Ablauf" : "no help");
                // It takes the keyboard once it is shown; then the board gets it back.
                desktop.settledFrame(opened);
            }
            // The help keeps a width to read; on a narrow screen it then lies over "Ablauf".
            expectSideBySide(desktop, {{"board", main}, {"Ablauf", ablauf}, {"help", help}}, 2);
            EXPECT_GE(desktop.session().geometry(help).width(), 380);
            EXPECT_EQ(desktop.session().geometry(main).size(), mainSize)
                << "the main window keeps its size";
        }
    }
}

TEST(ScreenLayout, KachelgangBoardAndAblaufSideBySide)
{
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.name);
        Desktop desktop(screen);
        if (!desktop.isUp())
            GTEST_SKIP() << "Xvfb or openbox is missing";
        const auto program = desktop.start("kachelgang/Kachelgang");
        const XWindow main = desktop.window(*program, captions::kachelgang);
        ASSERT_NE(main, 0u);
        const QSize mainSize = desktop.settledFrame(main).size();
        desktop.focus(main, {mainSize.width() / 2, mainSize.height() / 2});
        desktop.press(XK_F2);
        expectSideBySide(
            desktop,
            {{"board", main}, {"Ablauf", desktop.window(*program, QStringLiteral("Ablauf"))}});
        EXPECT_EQ(desktop.session().frame(main).size(), mainSize);
    }
}

// A zoom remembered on a big screen, then a start on a small one: the window grows only as far as
// it fits the free area, centred there as at 100 %; a zoom that makes no sense keeps 100 %.
TEST(ScreenLayout, ARememberedZoomFitsTheScreenItOpensOn)
{
    struct Remembered
    {
        const char *value;
        bool grows;
    };
    for (const Screen &small : {screens[0], screens[1]}) {
        SCOPED_TRACE(small.name);
        QRect plain;
        for (const Remembered remembered :
             {Remembered {"100", false}, Remembered {"125", true}, Remembered {"150", true},
              Remembered {"300", true}, Remembered {"abc", false}, Remembered {"-50", false},
              Remembered {"137", false}, Remembered {"99999999999", false}}) {
            SCOPED_TRACE(remembered.value);
            Desktop desktop(small);
            if (!desktop.isUp())
                GTEST_SKIP() << "Xvfb or openbox is missing";
            QTemporaryDir settings;
            ASSERT_TRUE(settings.isValid());
            ASSERT_TRUE(QDir().mkpath(settings.filePath(QStringLiteral("Torvelin"))));
            QFile file(settings.filePath(QStringLiteral("Torvelin/Pfadkunde.conf")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[Zoom]\nHauptfenster=") + remembered.value + "\n");
            file.close();
            const auto program = desktop.start(
                "pfadkunde/Pfadkunde", {QStringLiteral("XDG_CONFIG_HOME=") + settings.path()});
            const XWindow main = desktop.window(*program, captions::pfadkunde);
            ASSERT_NE(main, 0u);
            // The zoom comes once the window is shown; the About box then opens over it.
            const XWindow about = desktop.window(*program, QStringLiteral(" "));
            ASSERT_NE(about, 0u);
            QRect frame = desktop.settledFrame(main);
            // A loaded machine frames the window late, and the zoom waits for the frame; there
            // the move back to the centre may come a moment after the new size.
            const auto placed = [&](const QRect &now) {
                const bool grown = !remembered.grows || now.height() > plain.height();
                return grown
                    && (plain.isNull() || (now.center() - plain.center()).manhattanLength() <= 2);
            };
            QElapsedTimer waited;
            waited.start();
            while (!placed(frame) && waited.elapsed() < 10000)
                frame = desktop.settledFrame(main);
            const QRect area = desktop.session().workArea();
            EXPECT_TRUE(area.contains(frame))
                << testing::PrintToString(frame) << " in " << testing::PrintToString(area);
            if (plain.isNull()) {
                plain = frame;
                continue;
            }
            const QPoint offCentre = frame.center() - plain.center();
            EXPECT_LE(offCentre.manhattanLength(), 2)
                << testing::PrintToString(frame) << ", at 100 % " << testing::PrintToString(plain);
            if (remembered.grows) {
                EXPECT_GT(frame.height(), plain.height()) << "the zoom as far as it fits";
            } else {
                EXPECT_EQ(frame.size(), plain.size()) << "100 %";
            }
        }
    }
}

// As found: at 1280 x 720 "Ablauf" grew from 653 to 724 pixels with the first question, ran off
// the screen, and kept that size after "Vorhersagen" was unticked.
TEST(ScreenLayout, TheQuestionsTakeRoomOnTheScreenAndGiveItBack)
{
    const Screen questionScreens[] = {screens[0], screens[2], screens[4]};
    for (const Screen &screen : questionScreens) {
        SCOPED_TRACE(screen.name);
        for (const bool kachelgang : {false, true}) {
            SCOPED_TRACE(kachelgang ? "Kachelgang" : "Pfadkunde");
            Desktop desktop(screen);
            if (!desktop.isUp())
                GTEST_SKIP() << "Xvfb or openbox is missing";
            const auto program
                = desktop.start(kachelgang ? "kachelgang/Kachelgang" : "pfadkunde/Pfadkunde");
            const XWindow main
                = desktop.window(*program, kachelgang ? captions::kachelgang : captions::pfadkunde);
            ASSERT_NE(main, 0u);
            if (!kachelgang) {
                ASSERT_TRUE(desktop.closeAbout(*program));
            }
            const QSize mainSize = desktop.settledFrame(main).size();
            desktop.focus(main, {mainSize.width() / 2, mainSize.height() * 3 / 4});
            if (!kachelgang) {
                // "Auswahl", its first entry: the maze.
                desktop.session().chord({XK_Alt_L, XK_a});
                sleepMs(300);
                desktop.press(XK_Return);
                sleepMs(300);
            }
            desktop.press(XK_F2);
            const XWindow ablauf = desktop.window(*program, QStringLiteral("Ablauf"));
            ASSERT_NE(ablauf, 0u);
            const QRect before = desktop.settledFrame(ablauf);
            // "Ablauf" has the keyboard: Alt+V ticks "Vorhersagen"; then the run starts.
            desktop.session().chord({XK_Alt_L, XK_v});
            sleepMs(300);
            if (kachelgang)
                desktop.session().click(main, {347, 548});
            else
                desktop.press(XK_F5);
            // The first question comes within a few steps.
            sleepMs(3000);
            expectSideBySide(desktop, {{"board", main}, {"Ablauf", ablauf}});
            desktop.focus(ablauf, {desktop.session().geometry(ablauf).width() - 4, 4 + 20});
            desktop.session().chord({XK_Alt_L, XK_v});
            EXPECT_EQ(desktop.settledFrame(ablauf), before) << "the room not given back";
        }
    }
}

// As found: a student's file has more lines than the search's code, and at 1280 x 720 "Ablauf"
// grew past the screen's bottom as its run began, its last row of options cut off.
TEST(ScreenLayout, AStudentsLongerFileKeepsAblaufOnTheScreen)
{
    for (const Screen &screen : {screens[0], screens[1], screens[2]}) {
        SCOPED_TRACE(screen.name);
        Desktop desktop(screen);
        if (!desktop.isUp())
            GTEST_SKIP() << "Xvfb or openbox is missing";
        const auto program
            = desktop.start("pfadkunde/Pfadkunde", {}, {QStringLiteral("Suchen/musterloesung.py")});
        const XWindow main = desktop.window(*program, captions::pfadkunde);
        ASSERT_NE(main, 0u);
        ASSERT_TRUE(desktop.closeAbout(*program));
        desktop.settledFrame(main);
        desktop.press(XK_F2);
        const XWindow ablauf = desktop.window(*program, QStringLiteral("Ablauf"));
        ASSERT_NE(ablauf, 0u);
        desktop.settledFrame(ablauf);
        desktop.press(XK_F5);
        // The run is well under way, with the student's lines on the page "Programm".
        sleepMs(2000);
        expectSideBySide(desktop, {{"board", main}, {"Ablauf", ablauf}});
    }
}

// Each zoom step of the board and of "Ablauf", with "Koordinaten" on, to where it stops and back:
// every window on the screen and the board uncovered; back from full screen (F11) the board has
// its own size again, so that the message line stays whole below the queens line.
TEST(ScreenLayout, ZoomStepsOfEitherWindowKeepTheBoardUncovered)
{
    constexpr int stepsAtMost = 9;
    for (const Screen &screen : {screens[0], screens[2], screens[4]}) {
        SCOPED_TRACE(screen.name);
        Desktop desktop(screen);
        if (!desktop.isUp())
            GTEST_SKIP() << "Xvfb or openbox is missing";
        const auto program = desktop.start("pfadkunde/Pfadkunde");
        const XWindow main = desktop.window(*program, captions::pfadkunde);
        ASSERT_TRUE(desktop.closeAbout(*program));
        const QSize mainSize = desktop.session().geometry(main).size();
        desktop.focus(main, {mainSize.width() / 2, mainSize.height() * 3 / 4});
        desktop.press(XK_F2);
        const XWindow ablauf = desktop.window(*program, QStringLiteral("Ablauf"));
        ASSERT_NE(ablauf, 0u);
        desktop.settledFrame(ablauf);
        desktop.session().chord({XK_Alt_L, XK_k});
        const std::vector<std::pair<const char *, XWindow>> windows {{"board", main},
                                                                     {"Ablauf", ablauf}};
        for (const XWindow zoomed : {main, ablauf}) {
            SCOPED_TRACE(zoomed == main ? "the board's zoom" : "the zoom of Ablauf");
            desktop.session().focus(zoomed);
            sleepMs(200);
            int steps = 0;
            for (QRect before = desktop.settledFrame(zoomed); steps < stepsAtMost; ++steps) {
                desktop.session().chord({XK_Control_L, XK_equal});
                const QRect after = desktop.settledFrame(zoomed);
                ASSERT_NO_FATAL_FAILURE(expectSideBySide(desktop, windows));
                if (after.size() == before.size())
                    break;
                before = after;
            }
            for (int step = 0; step < steps; ++step) {
                desktop.session().chord({XK_Control_L, XK_minus});
                ASSERT_NO_FATAL_FAILURE(expectSideBySide(desktop, windows));
            }
        }
        EXPECT_EQ(desktop.session().geometry(main).size(), mainSize) << "at 100 % again";
        desktop.session().focus(main);
        sleepMs(200);
        desktop.press(XK_F11);
        desktop.settledFrame(main);
        desktop.press(XK_F11);
        desktop.settledFrame(main);
        EXPECT_EQ(desktop.session().geometry(main).size(), mainSize) << "back from full screen";
    }
}
