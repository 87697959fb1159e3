// The maze display demo from the keyboard alone: Tab to each button and Enter to press it.
#include "tests/gitterzeig/shownWindow.h"

#include "platform/core/application.h"
#include "tests/support/mouseWatch.h"

#include <QApplication>
#include <QTimer>

// The steps are queued before the main loop starts, and the lambda returns false, asking to be
// called again, until the window is active, because keys typed earlier would have no focused
// control to reach.
TEST(Keyboard, OutputAndEndWithTabAndEnter)
{
    MouseWatch mouse;
    int argc = 1;
    char name[] = "Gitterzeig";
    char *argv[] = {name, nullptr};
    platform::Application app(argc, argv);
    TfrmDemo1 frmDemo1;
    userActions::repeatUntil([&] {
        if (!frmDemo1.isActiveWindow())
            return false;
        EXPECT_TRUE(userActions::tabTo(frmDemo1.btnAusgeben));
        userActions::typeKey(Qt::Key_Return);
        EXPECT_EQ(frmDemo1.Ausgabefeld->cell(0, 1), QString(QChar(232)));
        EXPECT_EQ(QApplication::focusWidget(), frmDemo1.Ausgabefeld);
        EXPECT_TRUE(userActions::tabTo(frmDemo1.btnBeenden));
        // The keypad's Enter is a different Qt key from the Return typed above, so each of the two
        // presses a button once.
        userActions::typeKey(Qt::Key_Enter, Qt::KeypadModifier);
        return true;
    });
    QTimer failsafe;
    // Exit code 99 cannot equal the 0 expected from run, so a loop still going after five seconds
    // fails the test rather than hanging it.
    failsafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    EXPECT_EQ(app.run(&frmDemo1), 0) << "Beenden ended the main loop, not the failsafe";
    EXPECT_EQ(mouse.events(), 0);
}
