// Painting of the speed button and its greyed disabled picture.
#include "platform/controls/speedButton.h"

#include "platform/controls/colors.h"
#include "platform/controls/panel.h"

#include <QPainter>

namespace platform {

QImage disabledGlyph(const QImage &glyph)
{
    // Every opaque pixel darker than the face becomes a shadow with a white highlight below right.
    const QImage source = glyph.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const auto dark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= source.width() || y >= source.height())
            return false;
        const QColor c = source.pixelColor(x, y);
        return c.alpha() > 127 && c.lightness() < 200;
    };
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (dark(x, y))
                result.setPixelColor(x, y, colors::btnShadow);
            else if (dark(x - 1, y - 1))
                result.setPixelColor(x, y, colors::btnHighlight);
        }
    }
    return result;
}

SpeedButton::SpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGlyph(const QImage &glyph, int numGlyphs)
{
    if (numGlyphs >= 2 && glyph.width() >= 2) {
        const int w = glyph.width() / numGlyphs;
        m_normal = glyph.copy(0, 0, w, glyph.height());
        m_disabled = glyph.copy(w, 0, w, glyph.height());
    } else {
        m_normal = glyph;
        m_disabled = disabledGlyph(glyph);
    }
    update();
}

QImage SpeedButton::currentGlyph() const
{
    return isEnabled() ? m_normal : m_disabled;
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::btnFace);
    const bool down = isDown() && isEnabled();
    if (down) {
        drawBevel(painter, rect(), Bevel::Lowered, 1);
    } else {
        // The raised face of a button: white and light edges top left, grey and black bottom right.
        painter.fillRect(0, 0, width(), 1, colors::btnHighlight);
        painter.fillRect(0, 0, 1, height(), colors::btnHighlight);
        painter.fillRect(0, height() - 1, width(), 1, colors::darkShadow);
        painter.fillRect(width() - 1, 0, 1, height(), colors::darkShadow);
        painter.fillRect(1, height() - 2, width() - 2, 1, colors::btnShadow);
        painter.fillRect(width() - 2, 1, 1, height() - 2, colors::btnShadow);
    }
    const QImage glyph = currentGlyph();
    if (glyph.isNull())
        return;
    QPoint origin((width() - glyph.width()) / 2, (height() - glyph.height()) / 2);
    if (down)
        origin += QPoint(1, 1);
    // On a display of a higher scale each pixel of the glyph becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(origin, glyph);
}

} // namespace platform
