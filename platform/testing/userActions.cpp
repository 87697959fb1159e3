// Timers and synthetic mouse events that stand in for the user.
#include "platform/testing/userActions.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace userActions {

namespace {
// Parent of every pending action, so that none outlives the test that started it.
QObject *actionRoot()
{
    // Created on the first call, so the application object must exist by then; it also becomes the
    // owner.
    static QObject *root = new QObject(qApp);
    return root;
}
} // namespace

void cancelPending()
{
    for (QObject *child : actionRoot()->children())
        delete child;
}

// The first call comes after one interval, not at once, and repeats until the action returns true.
// The action is copied into the timer's handler, so whatever it captures by reference must outlive
// the timer.
void repeatUntil(const std::function<bool()> &action, int intervalMs)
{
    auto *timer = new QTimer(actionRoot());
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (action()) {
            timer->stop();
            // Deletion is deferred because the timer is still emitting the signal that runs this
            // handler.
            timer->deleteLater();
        }
    });
    timer->start();
}

bool showExposed(QWidget *window)
{
    window->show();
    // The window handle is null until the native window exists, hence the check before asking for
    // exposure. The wait processes events and yields false if it times out.
    return QTest::qWaitFor(
        [window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

void settle()
{
    // Events posted by handlers in one pass can be delivered in the next; a pass does not wait for
    // new ones.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int runMainLoop(int failsafeMs, int failsafeCode)
{
    // Being local, the timer dies with this call and cannot end a later loop. The caller
    // recognises a timeout by getting the failsafe code back.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    failsafe.callOnTimeout([failsafeCode] { QCoreApplication::exit(failsafeCode); });
    failsafe.start(failsafeMs);
    return QCoreApplication::exec();
}

static QPoint centreOr(QWidget *widget, QPoint at)
{
    // The point (-1, -1) means the centre: a 100 by 40 widget is pressed at (49, 19).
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

bool clickEntry(QListWidget *list, int index)
{
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    // Measured after scrolling, because the rectangle is in viewport coordinates and moves with
    // the scroll position. The click therefore goes to the viewport, not the list.
    const QRect entry = list->visualItemRect(list->item(index));
    if (!list->viewport()->rect().contains(entry.center()))
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    return true;
}

void queueKey(QWidget *window, Qt::Key key)
{
    // The events go to the top-level native window and wait in the queue until an event loop runs,
    // so the call returns before they take effect. The queue owns and deletes them.
    QWindow *handle = window->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(handle, new QKeyEvent(type, key, Qt::NoModifier));
}

void queueClick(QWidget *window, QPoint at)
{
    QWindow *handle = window->window()->windowHandle();
    // Relative to the top-level widget, since its window handle receives the event.
    const QPointF local = window->mapTo(window->window(), at);
    const QPointF global = window->mapToGlobal(at);
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The held buttons describe the state after the event, so the release reports none while the
    // press reports the left one.
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

QMessageBox *openMessageBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

QString plainText(const QString &caption)
{
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

} // namespace userActions
