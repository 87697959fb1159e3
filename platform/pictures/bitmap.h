// The bitmap: a picture read strictly from a Windows bitmap file, and the rectangle copy of a
// canvas.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace platform {

class Bitmap
{
public:
    // Reads a Windows bitmap file. A file that is missing, cannot be read, is not a complete,
    // valid bitmap or holds a picture too large to keep in memory raises an Error (errors.h)
    // whose German message names the file; the bitmap then keeps what it held before.
    void loadFromFile(const QString &fileName);
    // The same, decoding only the top-left `shown` pixels into the canvas: what is never shown
    // takes no memory, whatever size the file declares.
    void loadFromFile(const QString &fileName, const QSize &shown);

    bool isEmpty() const { return m_canvas.isNull(); }
    // The size the file declares, which the canvas holds in full unless less was asked for.
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    const QImage &canvas() const { return m_canvas; }

    // The largest width and height a bitmap file may declare.
    static constexpr int maxDimension = 16384;

private:
    QImage m_canvas;
    QSize m_size;
};

// The canvas's rectangle copy in the copy mode SRCCOPY: `dest` of `target` is replaced by
// `sourceRect` of `source`, pixel for pixel when both have the same size, stretched otherwise.
void copyRect(QImage &target, const QRect &dest, const QImage &source, const QRect &sourceRect);

} // namespace platform
