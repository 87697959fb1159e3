// Clicks a control from the event loop as soon as it has been shown.
#include "platform/testing/clickWhenShown.h"

#include "platform/testing/userActions.h"

#include <QEvent>
#include <QTimer>

ClickWhenShown::ClickWhenShown(QWidget *target, std::function<void()> before)
    : m_target(target), m_before(std::move(before))
{
    target->installEventFilter(this);
}

bool ClickWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && event->type() == QEvent::Show) {
        // The click comes from the wait that follows, not from inside the call that shows it.
        QTimer::singleShot(0, this, [this] {
            if (!m_target || !m_target->isVisible())
                return;
            if (m_before)
                m_before();
            if (!m_target || !m_target->isVisible())
                return;
            ++m_clicks;
            userActions::click(m_target);
        });
    }
    return QObject::eventFilter(watched, event);
}
