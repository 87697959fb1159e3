// The benchmark's user: its clicks come through the event queue, so the program's own wait hands
// them over.
#include "benchUser.h"

#include "benchReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace bench {

// Plays the user through Qt's event queue: showExposed and settle pump events until a window is
// ready, and ClickWhenShown answers its control's show events with click. The filter keeps a plain
// pointer, so the control must outlive any click still queued.
ClickWhenShown::ClickWhenShown(QWidget *control) : m_control(control)
{
    control->installEventFilter(this);
}

bool ClickWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control && event->type() == QEvent::Show) {
        // Queued, so the click comes after the show has finished and not in the middle of it. With
        // this object as context, Qt drops the call if the filter is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ++m_clicks;
                click(m_control);
            },
            Qt::QueuedConnection);
    }
    return false;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const std::int64_t deadline = nowNs() + std::int64_t(timeoutMs) * 1'000'000;
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds succeeds even
        // with a timeout of 0.
        if (nowNs() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool showExposed(QWidget *window)
{
    window->show();
    return waitUntil(
        [window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

void settle()
{
    // Handling events can post new ones, which a later round picks up.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

} // namespace bench
