// Worksheet layout: real text in a painter, so that a PDF holds words and fonts, not pixels.
#include "platform/desktop/sheetLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

// Font sizes in points; a unit is one point in the device's pixels.
constexpr qreal titlePoints = 14;
constexpr qreal headingPoints = 11;
constexpr qreal textPoints = 9.5;
// Every indented line keeps at least this many characters of its own.
constexpr int leastShownCharacters = 30;

// Writes from top to bottom: m_y is where the next item starts, and each title, board, block and
// line moves it down by the height it took plus a gap. Nothing drawn earlier is revisited, so the
// order of calls is the order on the sheet.
class SheetWriter
{
public:
    // `pageHeight` 0: one endless page.
    SheetWriter(QPainter &painter, qreal unit, qreal width, qreal pageHeight,
                std::function<void()> newPage)
        : m_painter(painter),
          m_unit(unit),
          m_width(width),
          m_pageHeight(pageHeight),
          m_newPage(std::move(newPage))
    { }

    // On an endless page this is the full height used, including the gap after the last block;
    // with pages it counts from the top of the current one.
    qreal y() const { return m_y; }

    void title(const QString &text)
    {
        line(text, font(titlePoints, true, false), 0, false);
        m_y += m_unit * 6;
    }

    void board(const Sheet &sheet, qreal mostHeight)
    {
        if (!sheet.drawBoard || sheet.boardSize.isEmpty())
            return;
        // The board shrinks or grows until it meets one limit: 400 x 200 with 600 wide and 400
        // high allowed becomes 600 x 300.
        const QSizeF size
            = QSizeF(sheet.boardSize).scaled(QSizeF(m_width, mostHeight), Qt::KeepAspectRatio);
        // Saved and restored so that the shift, scale and clip do not carry over to the text that
        // follows.
        m_painter.save();
        m_painter.translate((m_width - size.width()) / 2, m_y);
        m_painter.scale(size.width() / sheet.boardSize.width(),
                        size.height() / sheet.boardSize.height());
        // Set after the scaling, so the clip is in the board's own pixels.
        m_painter.setClipRect(QRect(QPoint(), sheet.boardSize));
        sheet.drawBoard(m_painter);
        m_painter.restore();
        m_y += size.height() + m_unit * 10;
    }

    void block(const SheetBlock &block)
    {
        const QFont text = font(textPoints, false, block.fixedPitch);
        int deepest = 0;
        for (const SheetLine &entry : block.lines)
            deepest = std::max(deepest, entry.depth);
        const qreal room = m_width - leastShownCharacters * QFontMetricsF(text).averageCharWidth();
        // The deepest line decides the step for the whole block. With a unit of 1 and a room of
        // 300, a depth of 10 would allow 30 and gets the limit of 10, while a depth of 60 gets 5.
        // Where the room is negative the step is 0.
        m_indent = deepest > 0 ? std::clamp(room / deepest, 0.0, m_unit * 10) : 0;
        // A heading never stands alone at the foot of a page.
        const QFont heading = font(headingPoints, true, false);
        if (m_pageHeight > 0 && m_y + 3 * QFontMetricsF(heading).lineSpacing() > m_pageHeight)
            breakPage();
        line(block.heading, heading, 0, false);
        for (const SheetLine &entry : block.lines)
            line(entry.text, text, entry.depth, entry.marked);
        m_y += m_unit * 8;
    }

private:
    QFont font(qreal points, bool bold, bool fixedPitch) const
    {
        QFont f = QFontDatabase::systemFont(fixedPitch ? QFontDatabase::FixedFont
                                                       : QFontDatabase::GeneralFont);
        // Sized in pixels from the unit, so that text and spacing scale together: 9.5 points at
        // the screen unit of 4/3 give 13 pixels. Qt needs a size above zero, hence the 1.
        f.setPixelSize(std::max(1, qRound(points * m_unit)));
        f.setBold(bold);
        return f;
    }

    void line(const QString &text, const QFont &font, int depth, bool marked)
    {
        const QFontMetricsF metrics(font);
        // Checked before anything is drawn, so a line is not split between pages.
        if (m_pageHeight > 0 && m_y + metrics.lineSpacing() > m_pageHeight)
            breakPage();
        const qreal left = depth * m_indent;
        if (marked)
            m_painter.fillRect(QRectF(left, m_y, m_width - left, metrics.lineSpacing()),
                               QColor(205, 222, 245));
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        // drawText() takes the baseline, hence the ascent. Text too long for the width is cut with
        // an ellipsis, not wrapped.
        m_painter.drawText(QPointF(left, m_y + metrics.ascent()),
                           metrics.elidedText(text, Qt::ElideRight, m_width - left));
        m_y += metrics.lineSpacing();
    }

    void breakPage()
    {
        m_newPage();
        // m_indent stays, so a block that runs over keeps its indentation on the next page.
        m_y = 0;
    }

    QPainter &m_painter;
    qreal m_unit;
    qreal m_width;
    qreal m_pageHeight;
    std::function<void()> m_newPage;
    qreal m_y = 0;
    qreal m_indent = 0;
};

constexpr qreal screenUnit = 96.0 / 72.0;

} // namespace

void drawSheetPages(QPainter &painter, QPagedPaintDevice &device, const QSizeF &page,
                    const Sheet &sheet)
{
    // Positions are in device pixels, so `page` must be too; at 1200 dpi a unit is about 16.7
    // pixels.
    SheetWriter writer(painter, device.logicalDpiY() / 72.0, page.width(), page.height(),
                       [&device] { device.newPage(); });
    writer.title(sheet.title);
    writer.board(sheet, page.height() / 2);
    for (const SheetBlock &block : sheet.blocks)
        writer.block(block);
}

QImage blocksPicture(const QList<SheetBlock> &blocks, int width, qreal ratio)
{
    // Measured first on a picture of one pixel, then drawn.
    QImage probe(1, 1, QImage::Format_RGB32);
    qreal height = 0;
    {
        QPainter painter(&probe);
        SheetWriter writer(painter, screenUnit, width, 0, [] {});
        for (const SheetBlock &block : blocks)
            writer.block(block);
        // Holds for the second pass because both use the same unit and width, and the font metrics
        // do not depend on the painter's device.
        height = writer.y();
    }
    QImage picture((QSizeF(width, height) * ratio).toSize(), QImage::Format_RGB32);
    // The painter then works in the units of the measuring pass, while the picture holds `ratio`
    // times as many pixels each way.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SheetWriter writer(painter, screenUnit, width, 0, [] {});
    for (const SheetBlock &block : blocks)
        writer.block(block);
    return picture;
}

QImage boardPicture(const Sheet &sheet, qreal ratio)
{
    if (!sheet.drawBoard || sheet.boardSize.isEmpty())
        return {};
    // A board of 400 x 300 at 1.5 gives 600 x 450 pixels, still drawn in the board's own
    // coordinates.
    QImage picture(sheet.boardSize * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    sheet.drawBoard(painter);
    return picture;
}

} // namespace platform
