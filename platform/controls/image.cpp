// Painting of the image from its picture.
#include "platform/controls/image.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget *parent) : QWidget(parent) { }

void Image::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

// The reference goes out without a repaint, so whoever draws through it must call canvasChanged
// afterwards. A picture set earlier is handed out as it is, whatever its size; the widget's size
// counts only when there is none.
QImage &Image::canvas()
{
    if (m_picture.isNull()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    return m_picture;
}

void Image::canvasChanged(const QRect &area)
{
    update(area);
    if (m_namer && QAccessible::isActive()) {
        // Each cell is tested against the area, so a drawing across a border reports every cell it
        // touches: with cells 16 pixels wide, an area from x 10 to 19 reports columns 0 and 1.
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_cols; ++c) {
                if (accessibleCellRect(c, r).intersects(area))
                    notifyCellChanged(this, c, r);
            }
        }
    }
    emit canvasDrawn(area);
}

void Image::setAccessibleCells(int cols, int rows, QSize cellSize, CellNamer namer)
{
    m_cols = cols;
    m_rows = rows;
    m_cellSize = cellSize;
    m_namer = std::move(namer);
}

QString Image::accessibleCellName(int col, int row) const
{
    return m_namer ? m_namer(col, row) : QString();
}

QRect Image::accessibleCellRect(int col, int row) const
{
    return QRect(QPoint(col * m_cellSize.width(), row * m_cellSize.height()), m_cellSize);
}

void Image::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Pictures are pixel art: stretched, or on a display of a higher scale, every pixel becomes a
    // sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_stretch) {
        painter.drawImage(rect(), m_picture);
    } else {
        // Source and target are the same rectangle, so the picture sits unscaled at the top left
        // corner and only the exposed part is drawn.
        painter.drawImage(event->rect(), m_picture, event->rect());
    }
}

} // namespace platform
