// Painting of the image from its picture.
#include "image.h"

#include <QPainter>
#include <QPaintEvent>

namespace platform {

Image::Image(QWidget *parent) : QWidget(parent) {}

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

QImage &Image::canvas()
{
    // The size is taken once: a later resize of the widget leaves the canvas as it is.
    if (m_picture.isNull()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    return m_picture;
}

void Image::canvasChanged(const QRect &area)
{
    update(area);
    emit canvasDrawn(area);
}

void Image::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        // Stretched program pictures are pixel art: keep their pixels crisp.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(event->rect(), m_picture, event->rect());
    }
}

} // namespace platform
