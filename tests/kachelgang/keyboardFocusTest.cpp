// Where the keyboard is while the walk waits for the user: on "Weiter" at the exit, and on
// "Schließen" once the walk is over.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/label.h"
#include "tests/support/testClock.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QTest>

TEST_F(KachelgangWindow, TheKeyboardGoesToWeiterAtTheExitAndToSchliessenAtTheEnd)
{
    TestClock clock;
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    ASSERT_TRUE(userActions::tabTo(window->btnStart));
    QWidget *atExit = nullptr;
    userActions::repeatUntil([&] {
        if (!window->btnWeiter->isVisible())
            return false;
        atExit = QApplication::focusWidget();
        // Space presses the button that has the keyboard.
        userActions::typeKey(Qt::Key_Space);
        return true;
    });
    userActions::typeKey(Qt::Key_Space);
    EXPECT_EQ(atExit, window->btnWeiter);
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_EQ(QApplication::focusWidget(), window->btnBeenden);
}
