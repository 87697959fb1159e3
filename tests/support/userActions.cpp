// Timers and synthetic mouse events that stand in for the user.
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace userActions {

namespace {
// Parent of every pending action, so that none outlives the test that started it.
QObject *actionRoot()
{
    static QObject *root = new QObject(qApp);
    return root;
}
} // namespace

void cancelPending()
{
    for (QObject *child : actionRoot()->children())
        delete child;
}

void repeatUntil(const std::function<bool()> &action, int intervalMs)
{
    auto *timer = new QTimer(actionRoot());
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (action()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

bool showExposed(QWidget *window)
{
    window->show();
    return QTest::qWaitFor(
        [window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int runMainLoop(int failsafeMs, int failsafeCode)
{
    QTimer failsafe;
    failsafe.setSingleShot(true);
    failsafe.callOnTimeout([failsafeCode] { QCoreApplication::exit(failsafeCode); });
    failsafe.start(failsafeMs);
    return QCoreApplication::exec();
}

static QPoint centreOr(QWidget *widget, QPoint at)
{
    return at == QPoint(-1, -1) ? widget->rect().center() : at;
}

void press(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(widget, button, Qt::NoModifier, centreOr(widget, at));
}

void release(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(widget, button, Qt::NoModifier, centreOr(widget, at));
}

void click(QWidget *widget, Qt::MouseButton button)
{
    QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
}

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

void queueKey(QWidget *window, Qt::Key key)
{
    QWindow *handle = window->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(handle, new QKeyEvent(type, key, Qt::NoModifier));
}

void queueClick(QWidget *window, QPoint at)
{
    QWindow *handle = window->window()->windowHandle();
    const QPointF local = window->mapTo(window->window(), at);
    const QPointF global = window->mapToGlobal(at);
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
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
    for (int i = 0; i < maxTabs && QApplication::focusWidget() != control; ++i)
        typeKey(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

QMessageBox *openMessageBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

void answerFileDialog(const QString &path, QString *caption)
{
    repeatUntil([path, caption] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        if (caption)
            *caption = dialog->windowTitle();
        dialog->selectFile(path);
        // As the dialog's own button does, with its checks of the name.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
}

QString plainText(const QString &caption)
{
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

void answerMessageBox(const QString &buttonText, const std::function<void(QMessageBox *)> &inspect)
{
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
        box->done(0);
        return true;
    });
}

} // namespace userActions
