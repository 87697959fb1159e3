// F2 during a run under a window manager that raises the window it activates (openbox): "Ablauf"
// comes to the front over the program, and the program keeps the keyboard.
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/pfadkundeUser.h"

#include <X11/keysym.h>

#include <algorithm>

namespace {

// Where in the window manager's stacking order the window lies; -1 where it is not managed.
long stackingPlace(const XSession &session, XWindow window)
{
    const std::vector<XWindow> order = session.stackingOrder();
    const auto at = std::find(order.begin(), order.end(), window);
    return at == order.end() ? -1 : long(at - order.begin());
}

} // namespace

class UnderWindowManager : public DesktopTest
{
protected:
    static void SetUpTestSuite()
    {
        DesktopTest::SetUpTestSuite();
        if (session().isUp())
            s_managed = session().startWindowManager();
    }

    void SetUp() override
    {
        DesktopTest::SetUp();
        if (!s_managed)
            GTEST_SKIP() << "openbox is missing or did not start";
    }

    static inline bool s_managed = false;
};

TEST_F(UnderWindowManager, F2DuringARunBringsAblaufToTheFrontAndLeavesTheKeyboard)
{
    const auto program = start("pfadkunde/Pfadkunde");
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    ASSERT_NO_FATAL_FAILURE(user.closeAbout());
    ASSERT_TRUE(waitUntil([&] { return session().activeWindow() == user.mainWindow(); }));
    // The maze from the keyboard: Alt+A opens "Auswahl", Enter takes its first entry; then F5.
    session().chord({XK_Alt_L, XK_a});
    const XWindow menu = session().waitForWindow(
        program->pid(), [&](XWindow w) { return session().isOverrideRedirect(w); });
    ASSERT_NE(menu, 0u) << "Alt+A opened no menu";
    session().chord({XK_Return});
    ASSERT_TRUE(waitUntil([&] { return user.startEnabled(); })) << "Enter chose no maze";
    session().chord({XK_F5});
    ASSERT_TRUE(waitUntil([&] { return !user.startEnabled(); })) << "F5 started no run";
    // On this 1024 x 768 screen "Ablauf" has no room beside the program and lies over it.
    session().chord({XK_F2});
    const XWindow view = windowTitled(*program, QStringLiteral("Ablauf"));
    ASSERT_NE(view, 0u);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "opened" : "brought to the front again");
        EXPECT_TRUE(waitUntil(
            [&] {
                return stackingPlace(session(), view) > stackingPlace(session(), user.mainWindow());
            },
            2000))
            << "Ablauf lies behind the program";
        sleepMs(300);
        EXPECT_GT(stackingPlace(session(), view), stackingPlace(session(), user.mainWindow()))
            << "the program came in front again";
        EXPECT_EQ(session().activeWindow(), user.mainWindow()) << "the run lost the keyboard";
        // The user clicks the program where Ablauf leaves it free, which raises it, and asks
        // for Ablauf again.
        const QRect mainPlace = session().geometry(user.mainWindow());
        const QRect viewPlace = session().geometry(view);
        session().click(user.mainWindow(), {viewPlace.right() - mainPlace.left() + 20, 100});
        ASSERT_TRUE(waitUntil([&] {
            return stackingPlace(session(), user.mainWindow()) > stackingPlace(session(), view);
        }));
        session().chord({XK_F2});
    }
}
