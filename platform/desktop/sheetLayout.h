// A worksheet's content and its layout: a title, the board drawn at the device's resolution and
// blocks of text below it, over as many pages as they need or on one tall picture.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace platform {

struct SheetLine
{
    QString text;
    // Indentation steps, for the calls of a tree.
    int depth = 0;
    bool marked = false;
};

struct SheetBlock
{
    QString heading;
    QList<SheetLine> lines;
    bool fixedPitch = false;
};

struct Sheet
{
    QString title;
    // The board's size in its own pixels, and its drawing at any scale of the painter.
    QSize boardSize;
    std::function<void(QPainter &)> drawBoard;
    QList<SheetBlock> blocks;
};

// Lays `sheet` out on the pages of `device`, each `page` large, starting a new page where the
// text needs one; the board takes at most half of the first page.
void drawSheetPages(QPainter &painter, QPagedPaintDevice &device, const QSizeF &page,
                    const Sheet &sheet);

// The sheet's blocks as a picture of `width` pixels, as high as they need, on white.
QImage blocksPicture(const QList<SheetBlock> &blocks, int width, qreal ratio);

// The board alone, at `ratio` device pixels to one of its own.
QImage boardPicture(const Sheet &sheet, qreal ratio);

} // namespace platform
