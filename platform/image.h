// The image: shows a picture, stretched or not, and offers a canvas to draw on.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class Image : public QWidget
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    void setStretch(bool stretch);

    // The picture to draw on; the first use gives the image a picture of its own size.
    QImage &canvas();
    // Shows what was drawn into `area` of the canvas at the next repaint.
    void canvasChanged(const QRect &area);

signals:
    // Something was drawn into `area` of the canvas.
    void canvasDrawn(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace platform
