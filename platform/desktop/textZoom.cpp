// Each widget keeps what it had at 100 % in properties, so that every step scales from there.
#include "platform/desktop/textZoom.h"

#include "platform/access/announcer.h"
#include "platform/desktop/placement.h"
#include "platform/desktop/settledLayout.h"
#include "platform/desktop/windowZoom.h"
#include "platform/files/settings.h"
#include "platform/keys/windowKeys.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

constexpr char baseFont[] = "platformZoomFont";
constexpr char baseFixedSize[] = "platformZoomFixedSize";

void scaleWidget(QWidget *widget, qreal scale)
{
    // Widgets without a font of their own take the scaled font of their parent.
    if (widget->testAttribute(Qt::WA_SetFont) || widget->isWindow()) {
        if (!widget->property(baseFont).isValid())
            widget->setProperty(baseFont, widget->font());
        QFont font = widget->property(baseFont).value<QFont>();
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * scale));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        widget->setFont(font);
    }
    const bool fixed = widget->minimumSize() == widget->maximumSize();
    if (fixed && !widget->isWindow() && !widget->property(baseFixedSize).isValid())
        widget->setProperty(baseFixedSize, widget->minimumSize());
    if (widget->property(baseFixedSize).isValid())
        widget->setFixedSize((QSizeF(widget->property(baseFixedSize).toSize()) * scale).toSize());
}

} // namespace

TextZoom::TextZoom(QWidget *window, const QString &settingsKey)
    : QObject(window), m_window(window), m_key(settingsKey)
{
    const auto bind = [this](const QString &text, const QList<QKeySequence> &keys, auto act) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, act);
        bindKeys(action, m_window, keys);
    };
    bind(QStringLiteral("Vergrößern"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { setPercent(m_percent + WindowZoom::step); });
    bind(QStringLiteral("Verkleinern"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         [this] { setPercent(m_percent - WindowZoom::step); });
    bind(QStringLiteral("Originalgröße"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { setPercent(WindowZoom::least); });
    m_percent = WindowZoom::remembered(m_key);
    if (m_percent != WindowZoom::least) {
        scaleAll();
        place(WindowZoom::least);
    }
}

void TextZoom::setPercent(int percent)
{
    percent = qBound(WindowZoom::least, percent, WindowZoom::most);
    if (percent == m_percent)
        return;
    const int previous = m_percent;
    m_percent = percent;
    scaleAll();
    settle(previous);
}

void TextZoom::settle(int previous)
{
    // A step larger stops where the window would no longer fit beside its owner.
    if (m_percent > previous && m_window->isVisible() && !fitsOnScreen(m_window, {})) {
        m_percent = previous;
        scaleAll();
        place(previous);
        announce(
            m_window,
            QStringLiteral("Zoom %1 %, größer passt es nicht auf den Bildschirm").arg(m_percent));
        return;
    }
    storeSetting(m_key, m_percent);
    place(previous);
    announce(m_window, QStringLiteral("Zoom %1 %").arg(m_percent));
}

void TextZoom::scaleAll()
{
    const qreal scale = m_percent / 100.0;
    scaleWidget(m_window, scale);
    for (QWidget *child : m_window->findChildren<QWidget *>())
        scaleWidget(child, scale);
    // What the layout needs at the new size is known only once the children have laid out anew.
    settleLayout(m_window);
}

void TextZoom::place(int previous)
{
    // Placed beside its owner, it is placed again with the others as when it opened.
    if (m_window->isVisible() && placeAgain(m_window))
        return;
    // The window grows with its content, as far as the screen reaches.
    QSize size = (QSizeF(m_window->size()) * m_percent / previous).toSize();
    if (const QScreen *screen = m_window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    size = size.expandedTo(m_window->minimumSizeHint());
    if (!m_window->isVisible() || !m_window->screen()) {
        m_window->resize(size);
        return;
    }
    const QRect area = m_window->screen()->availableGeometry();
    const QRect frame = frameOf(m_window);
    const QSize outer = size + (frame.size() - m_window->geometry().size());
    const QPoint at(qBound(area.left(), frame.left(), area.right() + 1 - outer.width()),
                    qBound(area.top(), frame.top(), area.bottom() + 1 - outer.height()));
    placeFrame(m_window, QRect(at, outer));
}

} // namespace platform
