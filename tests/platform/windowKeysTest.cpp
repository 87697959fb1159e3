// Window-wide keys bound to an action: they act while the action is enabled and visible and its
// window is active with no modal box in front, whichever control has the focus.
#include "platform/keys/windowKeys.h"
#include "tests/support/userActions.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowKeys, ActionKeyActsOnlyWhileTheActionAndItsWindowAreUsable)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    QAction action(QStringLiteral("Ablauf öffnen"), &window);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    platform::bindKeys(&action, &window, {Qt::Key_F2});
    EXPECT_EQ(platform::boundKeyNames(&action), QStringList {QStringLiteral("F2")});
    // Screen readers learn the key from the window, since the action has no control of its own.
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("F2: Ablauf öffnen"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    field->setFocus();

    userActions::typeKey(Qt::Key_F2);
    EXPECT_EQ(triggered, 1) << "also while a text field has the focus";
    action.setEnabled(false);
    userActions::typeKey(Qt::Key_F2);
    action.setEnabled(true);
    action.setVisible(false);
    userActions::typeKey(Qt::Key_F2);
    action.setVisible(true);
    EXPECT_EQ(triggered, 1);

    // Behind a modal box the key is the box's.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] {
            return userActions::openMessageBox() && userActions::openMessageBox()->isActiveWindow();
        }));
        asked = true;
        userActions::typeKey(Qt::Key_F2);
        userActions::openMessageBox()->done(0);
    });
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Frage"), QStringLiteral("?"),
                    QMessageBox::Ok, &window);
    box.exec();
    EXPECT_TRUE(asked);
    EXPECT_EQ(triggered, 1);

    // Offscreen nothing hands the activation back when the box closes; a desktop does.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    userActions::typeKey(Qt::Key_F2);
    EXPECT_EQ(triggered, 2);
}
