// The application-wide filter that counts mouse events.
#include "tests/support/mouseWatch.h"

#include <QCoreApplication>
#include <QEvent>

// Sits on the application object and so sees events before their receivers do; one mouse action
// can count more than once, as window and widget each get it.
MouseWatch::MouseWatch()
{
    qApp->installEventFilter(this);
}

MouseWatch::~MouseWatch()
{
    qApp->removeEventFilter(this);
}

bool MouseWatch::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        ++m_events;
        break;
    default:
        break;
    }
    // False lets the event go on.
    return false;
}
