// Painting and mouse handling of the panel.
#include "platform/controls/panel.h"

#include "platform/access/accessibility.h"
#include "platform/access/announcer.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/grid/symbolGlyphs.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

// Draws nested one-pixel frames, as many as the width says, and returns what is left inside, so
// that calls can be chained. A width of 2 on a rectangle of 100 by 20 at 0,0 returns 96 by 16 at
// 2,2. Without a bevel the rectangle comes back unchanged.
QRect drawBevel(QPainter &painter, const QRect &rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return rect;
    const QColor topLeft = bevel == Bevel::Raised ? colors::btnHighlight : colors::btnShadow;
    const QColor bottomRight = bevel == Bevel::Raised ? colors::btnShadow : colors::btnHighlight;
    QRect r = rect;
    for (int i = 0; i < width; ++i) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        // Drawn after the top and left edges, so the top right and bottom left corner pixels take
        // this colour.
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

Panel::Panel(QWidget *parent)
    : QWidget(parent),
      m_color(colors::btnFace),
      m_family(QStringLiteral("MS Sans Serif")),
      m_fontColor(colors::windowText)
{
    // Qt then no longer clears the background before painting, so paintEvent has to cover the
    // whole panel itself, which is why it starts with a fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    notifyAccessible(this, QAccessible::NameChanged);
    // Only a status line speaks up by itself: its messages come while the focus is elsewhere.
    if (m_role == QAccessible::StatusBar && isVisible())
        announce(this, caption);
    emit captionChanged(caption);
}

void Panel::setAlignment(Qt::Alignment horizontal)
{
    m_alignment = horizontal;
    update();
}

void Panel::setBevelOuter(Bevel bevel)
{
    m_outer = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    m_inner = bevel;
    update();
}

void Panel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
}

void Panel::setColor(const QColor &colour)
{
    m_color = colour;
    update();
}

void Panel::setCaptionFont(const QString &family, int pixelHeight, int styles, const QColor &colour)
{
    m_family = family;
    m_pixelHeight = pixelHeight;
    m_styles = styles;
    m_fontColor = colour;
    // Settled here because it changes how paintEvent reads the caption: as a character code
    // instead of text.
    m_symbol = isSymbolFamily(family);
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    QRect inner = drawBevel(painter, rect(), m_outer, m_bevelWidth);
    // The inner bevel lies directly inside the outer one, with the same width; the caption gets
    // what both leave.
    inner = drawBevel(painter, inner, m_inner, m_bevelWidth);
    if (m_caption.isEmpty())
        return;
    if (m_symbol) {
        // Only the first character counts, and a code of 256 or more draws nothing, as it would
        // not fit the unsigned char.
        const ushort code = m_caption.at(0).unicode();
        if (code < 256)
            drawSymbol(painter, inner, static_cast<unsigned char>(code), m_pixelHeight,
                       m_styles & Bold, m_fontColor, std::nullopt);
        return;
    }
    painter.setFont(makeFont(m_family, m_pixelHeight, m_styles));
    painter.setPen(m_fontColor);
    const QRect textRect = inner.adjusted(2, 0, -2, 0);
    painter.drawText(textRect, int(m_alignment) | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

// Sends the signals of a left click in the order the mouse handlers give them, without touching
// m_leftDown.
void Panel::click()
{
    emit mousePressed(Qt::LeftButton);
    emit mouseReleased(Qt::LeftButton);
    emit clicked();
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mousePressed(event->button());
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button());
    // A click is a press and release of the primary button with the pointer still on the panel.
    if (event->button() == Qt::LeftButton && m_leftDown) {
        // The flag is cleared before the position is tested, so a press that is dragged off the
        // panel ends without a click and leaves nothing behind for a later release.
        m_leftDown = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
}

} // namespace platform
