// The zoomed content lies in a graphics view, which draws text and lines at the scale and hands
// clicks and keys on to the controls; at 100 % the content is the form's own again.
#include "platform/desktop/windowZoom.h"

#include "platform/access/announcer.h"
#include "platform/controls/form.h"
#include "platform/desktop/placement.h"
#include "platform/files/settings.h"
#include "platform/keys/windowKeys.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QTimer>

namespace platform {

WindowZoom::WindowZoom(Form *form, const QString &settingsKey)
    : QObject(form), m_form(form), m_key(settingsKey)
{
    const auto bind = [this](const QString &text, const QList<QKeySequence> &keys, auto act) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, act);
        bindKeys(action, m_form, keys);
    };
    bind(QStringLiteral("Vergrößern"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { setPercent(m_percent + step); });
    bind(QStringLiteral("Verkleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         [this] { setPercent(m_percent - step); });
    bind(QStringLiteral("Originalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { setPercent(least); });
    bind(QStringLiteral("Vollbild"), {QKeySequence(Qt::Key_F11)}, [this] { toggleFullScreen(); });
    m_form->installEventFilter(this);
}

int WindowZoom::remembered(const QString &settingsKey)
{
    bool number = false;
    const int stored = storedSetting(settingsKey, least).toString().toInt(&number);
    const bool ours = number && stored >= least && stored <= most && (stored - least) % step == 0;
    return ours ? stored : least;
}

void WindowZoom::start()
{
    m_started = true;
    // What the form has beside its content: the menu bar.
    m_outside = m_form->size() - m_form->client()->size();
    if (remembered(m_key) == least)
        apply(false);
    else
        takeRemembered();
}

void WindowZoom::takeRemembered()
{
    // A step the user has made meanwhile has the last word.
    if (m_percent != least)
        return;
    // The fit counts the window manager's frame, which comes a moment after the window shows;
    // without a window manager there is none to wait for.
    constexpr int frameWaitMs = 50;
    constexpr int frameWaitsAtMost = 20;
    if (frameOf(m_form) == m_form->geometry() && m_frameWaits < frameWaitsAtMost) {
        ++m_frameWaits;
        QTimer::singleShot(frameWaitMs, this, &WindowZoom::takeRemembered);
        return;
    }
    m_percent = std::min(remembered(m_key), mostOnScreen());
    if (m_percent == least || fills()) {
        apply(false);
        return;
    }
    // As large as it fits, and where the form would go at 100 %.
    embed();
    applyScale(m_form->screenCenter());
}

WindowZoom::~WindowZoom()
{
    if (m_form)
        m_form->removeEventFilter(this);
}

int WindowZoom::mostOnScreen() const
{
    const QScreen *screen = m_form->screen();
    if (!screen)
        return most;
    const QSize room = screen->availableGeometry().size() - frameOutside();
    const QSize design = m_form->client()->size();
    const qreal fits
        = std::min(qreal(room.width()) / design.width(), qreal(room.height()) / design.height());
    int percent = std::max(least, std::min(most, int(fits * 100) / step * step));
    // The board is never covered: each side window open beside it keeps its room.
    while (percent > least
           && !fitsOnScreen(m_form, (QSizeF(design) * percent / 100).toSize() + frameOutside()))
        percent -= step;
    return percent;
}

QSize WindowZoom::frameOutside() const
{
    const QSize frame = frameOf(m_form).size() - m_form->geometry().size();
    return frame + m_outside;
}

void WindowZoom::setPercent(int percent)
{
    if (!m_started)
        return;
    const int fitting = mostOnScreen();
    if (percent > m_percent && m_percent >= fitting) {
        if (fitting < most)
            announce(m_form,
                     QStringLiteral("Zoom %1 %, größer passt es nicht auf den Bildschirm")
                         .arg(m_percent));
        return;
    }
    percent = qBound(least, percent, std::max(fitting, m_percent));
    if (percent == m_percent)
        return;
    m_percent = percent;
    storeSetting(m_key, m_percent);
    apply(true);
    announce(m_form, QStringLiteral("Zoom %1 %").arg(m_percent));
}

void WindowZoom::toggleFullScreen()
{
    if (m_form->isFullScreen())
        m_form->showNormal();
    else
        m_form->showFullScreen();
}

bool WindowZoom::fills() const
{
    return m_form->isMaximized() || m_form->isFullScreen();
}

void WindowZoom::apply(bool placing)
{
    if (m_percent == least && !fills()) {
        m_scale = 1;
        release(placing);
        return;
    }
    embed();
    applyScale(placing);
}

void WindowZoom::applyScale(bool placing)
{
    const QSize design = m_form->client()->size();
    if (fills()) {
        const QSize room = m_view->size();
        m_scale = std::min(qreal(room.width()) / design.width(),
                           qreal(room.height()) / design.height());
    } else {
        m_scale = m_percent / 100.0;
    }
    m_view->setTransform(QTransform::fromScale(m_scale, m_scale));
    m_view->setSceneRect(QRectF(QPointF(0, 0), QSizeF(design)));
    if (!fills())
        resizeOnScreen((QSizeF(design) * m_scale).toSize() + m_outside, placing);
}

void WindowZoom::resizeOnScreen(const QSize &size, bool placing)
{
    const QScreen *screen = m_form->screen();
    if (!screen || !m_form->isVisible()) {
        m_form->resize(size);
        return;
    }
    // The grown window keeps its corner where it can, and else moves onto the screen.
    const QRect area = screen->availableGeometry();
    const QRect frame = frameOf(m_form);
    const QSize outer = size + (frame.size() - m_form->geometry().size());
    // Centred, the form's inside goes where the first show puts it at 100 %, its frame around.
    const QPoint corner = placing && m_form->screenCenter()
        ? m_form->centredPosition(size) - (m_form->geometry().topLeft() - frame.topLeft())
        : frame.topLeft();
    const QPoint at(qBound(area.left(), corner.x(), area.right() + 1 - outer.width()),
                    qBound(area.top(), corner.y(), area.bottom() + 1 - outer.height()));
    if (placing)
        placeWithSideWindows(m_form, QRect(at, outer));
    else
        placeFrame(m_form, QRect(at, outer));
}

void WindowZoom::embed()
{
    if (m_view)
        return;
    QWidget *client = m_form->client();
    // What the form has beside its content: the menu bar.
    m_outside = m_form->size() - client->size();
    m_form->takeCentralWidget();
    m_view = new QGraphicsView(m_form);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setBackgroundBrush(client->palette().window());
    m_view->setFocusPolicy(Qt::NoFocus);
    // Text and lines are drawn at the scale; pixel pictures grow by whole pixels, not blurred.
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    auto *scene = new QGraphicsScene(m_view);
    m_view->setScene(scene);
    m_proxy = scene->addWidget(client);
    // The content lay below the menu bar; in the scene it begins at the top.
    m_proxy->setPos(0, 0);
    m_form->setCentralWidget(m_view);
}

void WindowZoom::release(bool placing)
{
    if (!m_view)
        return;
    QWidget *client = m_form->client();
    const QSize design = client->size();
    m_proxy->setWidget(nullptr);
    m_proxy = nullptr;
    m_form->takeCentralWidget();
    m_form->setCentralWidget(client);
    client->show();
    delete m_view.data();
    if (!fills())
        resizeOnScreen(design + m_outside, placing);
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Show && !m_startAsked) {
        m_startAsked = true;
        QMetaObject::invokeMethod(this, &WindowZoom::start, Qt::QueuedConnection);
    }
    // After the form has laid itself out at its new size.
    if (watched == m_form && m_started
        && (event->type() == QEvent::WindowStateChange
            || (event->type() == QEvent::Resize && fills()))) {
        // Back from full screen or maximised, the windows are placed again as after a step.
        const bool placing = m_filled && !fills();
        m_filled = fills();
        QMetaObject::invokeMethod(
            this, [this, placing] { apply(placing); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
