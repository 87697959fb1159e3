// The backtracking demo from the keyboard alone: Tab to a button, Space or Enter to press it,
// from the start through the stop at the exit to the close question's Yes.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/label.h"
#include "platform/core/application.h"
#include "platform/testing/testClock.h"
#include "tests/support/mouseWatch.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using Keyboard = KachelgangWindow;

TEST_F(Keyboard, WholeWalkAndCloseWithTabSpaceAndEnter)
{
    MouseWatch mouse;
    TestClock clock;
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    // Weiter is hidden, so Starten is the first button to tab to.
    ASSERT_TRUE(userActions::tabTo(window->btnStart));

    int stops = 0;
    userActions::repeatUntil([&] {
        if (!window->btnWeiter->isVisible())
            return false;
        if (stops++ > 0) {
            ADD_FAILURE() << "Enter did not press Weiter";
            window->btnWeiter->click();
            return true;
        }
        EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Ausgang gefunden"));
        EXPECT_TRUE(userActions::tabTo(window->btnWeiter)) << "Weiter is reached with Tab";
        userActions::typeKey(Qt::Key_Return);
        return false;
    });
    userActions::typeKey(Qt::Key_Space);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(clock.idleCount(), 234) << "the whole walk";
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));

    // Schließen with Enter asks; Enter answers with the default, Yes, and the program ends.
    ASSERT_TRUE(userActions::tabTo(window->btnBeenden));
    QString asked;
    userActions::repeatUntil([&] {
        QMessageBox *box = userActions::openMessageBox();
        if (!box || !box->isActiveWindow())
            return false;
        asked = box->text();
        userActions::typeKey(Qt::Key_Return);
        return true;
    });
    QTimer::singleShot(0, window.get(), [] { userActions::typeKey(Qt::Key_Return); });
    QTimer::singleShot(10000, window.get(), [] {
        ADD_FAILURE() << "the main loop did not end";
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(asked, QStringLiteral("  Wollen Sie das Programm wirklich beenden ?  "));
    EXPECT_TRUE(platform::Application::terminated());
    EXPECT_EQ(mouse.events(), 0);
}

// Keys and a click over the place of "Weiter", made in the last pause before the exit, are no
// answer to the stop that follows: "Weiter" waits for what the user does once it shows.
TEST_F(Keyboard, InputMadeBeforeWeiterShowsDoesNotPressIt)
{
    TestClock clock;
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    const int pausesBeforeTheExit = 133;
    clock.onIdle = [&] {
        if (clock.idleCount() != pausesBeforeTheExit)
            return;
        userActions::queueKey(window.get(), Qt::Key_Space);
        userActions::queueKey(window.get(), Qt::Key_Return);
        userActions::queueClick(window->client(), window->btnWeiter->geometry().center());
    };
    int passesShown = 0;
    userActions::repeatUntil([&] {
        if (!window->btnWeiter->isVisible())
            return false;
        if (++passesShown < 5)
            return false;
        window->btnWeiter->click();
        return true;
    });
    window->btnStart->click();
    EXPECT_EQ(passesShown, 5) << "Weiter was pressed by what was made before it showed";
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
}
