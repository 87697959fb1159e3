// The frame keeper: gives a window its frame, and holds it there while the window system settles
// the window; the margins of a window's frame as the window system tells them.
#include "platform/desktop/frameKeeper.h"

#include "platform/desktop/placement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// The margins of a window's frame as the window system tells them, or none while it tells none.
// A frame measured while the window manager was still building it is smaller than the window
// inside (margins below zero) and may stay so for a while: then the margins last told right
// for any window stand in, as one window manager frames all windows alike.
QMargins &lastToldMargins()
{
    static QMargins lastRight;
    return lastRight;
}

std::optional<QMargins> toldMargins(const QWidget *window)
{
    QMargins &lastRight = lastToldMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return lastRight.isNull() ? std::nullopt : std::optional<QMargins>(lastRight);
    if (margins.isNull())
        return std::nullopt;
    lastRight = margins;
    return margins;
}

// A window back from full screen tells no frame until the window manager has framed it again;
// the margins last told stand in, or the keeper would shrink its inside by the frame.
QMargins marginsOf(const QWidget *window)
{
    return toldMargins(window).value_or(window->isFullScreen() ? QMargins() : lastToldMargins());
}

// Window systems differ in whether a window not yet framed is placed by its frame or by its
// inside, and a frame may not be known yet; once it has come, the window takes the place and
// size it was meant to have.
class FrameKeeper : public QObject
{
    Q_OBJECT
public:
    FrameKeeper(QWidget *window, const QRect &frame)
        : QObject(window), m_window(window), m_frame(frame)
    {
        window->installEventFilter(this);
        // The frame's extents may come after the last move the window is told of, so the keeper
        // also looks now and then. A loaded machine may take seconds to frame a new window; the
        // keeper goes once the frame is right, so a user's own move later is never undone.
        auto *look = new QTimer(this);
        connect(look, &QTimer::timeout, this, &FrameKeeper::check);
        look->start(100);
        QTimer::singleShot(10000, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize)
            check();
        return false;
    }

private:
    void check()
    {
        QWidget *window = m_window;
        const std::optional<QMargins> margins = toldMargins(window);
        if (!window->isVisible() || !margins || m_pending)
            return;
        const QRect inside = window->geometry();
        const QRect frame = inside.marginsAdded(*margins);
        if (frame == m_frame || m_corrections == 10) {
            deleteLater();
            return;
        }
        ++m_corrections;
        m_pending = true;
        const QSize size = m_frame.marginsRemoved(*margins).size();
        QTimer::singleShot(0, this, [this, window, at = m_frame.topLeft(), size] {
            m_pending = false;
            window->resize(size);
            window->move(at);
        });
    }

    QWidget *m_window;
    QRect m_frame;
    int m_corrections = 0;
    bool m_pending = false;
};

} // namespace

// A window not shown yet has no frame; it will get the one its owner has.
QMargins marginsFor(const QWidget *window, const QWidget *owner)
{
    return marginsOf(window->isVisible() || !owner ? window : owner);
}

void setFrame(QWidget *window, const QRect &frame, const QMargins &margins)
{
    for (FrameKeeper *keeper : window->findChildren<FrameKeeper *>(Qt::FindDirectChildrenOnly))
        delete keeper;
    window->resize(frame.marginsRemoved(margins).size());
    window->move(frame.topLeft());
    new FrameKeeper(window, frame);
}

QRect frameOf(const QWidget *window)
{
    return window->geometry().marginsAdded(marginsOf(window));
}

void placeFrame(QWidget *window, const QRect &frame)
{
    setFrame(window, frame, marginsFor(window, nullptr));
}

} // namespace platform

#include "frameKeeper.moc"
