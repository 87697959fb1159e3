// Keys, menus and message boxes answered as a user, each failing the test when nothing takes it.
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace userActions {

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target) {
        ADD_FAILURE() << "no window takes the key " << key;
        return;
    }
    QTest::keyClick(target, key, modifiers);
}

void menuClosed(QWidget *window)
{
    // The menu is made active a moment later, or not at all where the platform does not.
    (void)QTest::qWaitFor(
        [] { return qobject_cast<QMenu *>(QApplication::activeWindow()) != nullptr; }, 50);
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
}

bool tabTo(QWidget *control, int maxTabs)
{
    // Focus is checked before each Tab, so a control that already has it costs no key.
    for (int i = 0; i < maxTabs && QApplication::focusWidget() != control; ++i)
        typeKey(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

void typeFileName(QFileDialog *dialog, const QString &path)
{
    // selectFile() leaves the name field alone once it has the focus, which it gets a moment
    // after the dialog shows: the dialog would then take the name it proposed.
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name) << "the file dialog has no name field";
    name->setText(QFileInfo(path).fileName());
}

void answerFileDialog(const QString &path, QString *caption)
{
    repeatUntil([path, caption] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        if (caption)
            *caption = dialog->windowTitle();
        typeFileName(dialog, path);
        // As the dialog's own button does, with its checks of the name.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
}

void answerMessageBox(const QString &buttonText, const std::function<void(QMessageBox *)> &inspect)
{
    // Both arguments are copied because the timer calls this after answerMessageBox has returned;
    // false keeps it polling until a box is visible.
    repeatUntil([buttonText, inspect] {
        QMessageBox *box = openMessageBox();
        if (!box)
            return false;
        if (inspect)
            inspect(box);
        for (QAbstractButton *b : box->buttons()) {
            if (plainText(b->text()) == buttonText) {
                b->click();
                return true;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString() << " in the message box";
        // Closing the box ends its exec(), so a wrong text fails the test instead of leaving it
        // stuck; true stops the polling.
        box->done(0);
        return true;
    });
}

} // namespace userActions
