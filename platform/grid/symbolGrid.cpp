// Painting and keyboard handling of the string grid.
#include "platform/grid/symbolGrid.h"

#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/grid/symbolGlyphs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

// A fixed table of texts is kept row by row in one vector, painted, and walked by keys or the left
// mouse button. A hash beside it holds the texts shown in place of a cell's own; painting and
// accessible names read both through shownCell. Painting, partial updates and hit testing share
// cellRect, so a change of layout belongs there. Keys and clicks both end in setCurrentCell, which
// checks the range. As the widget declares its painting opaque, paintEvent has to fill the whole
// exposed area itself.
SymbolGrid::SymbolGrid(int colCount, int rowCount, QWidget *parent)
    : QWidget(parent),
      m_cols(colCount),
      m_rows(rowCount),
      m_cells(colCount * rowCount),
      m_family(QStringLiteral("MS Sans Serif")),
      m_textColor(colors::windowText),
      m_background(colors::window)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SymbolGrid::contains(int col, int row) const
{
    // Both coordinates are checked on their own, because a bad column can still give a valid
    // index: with 10 columns, column 10 of row 0 would be index 10, the first cell of row 1.
    return col >= 0 && col < m_cols && row >= 0 && row < m_rows;
}

QString SymbolGrid::cell(int col, int row) const
{
    return contains(col, row) ? m_cells[index(col, row)] : QString();
}

void SymbolGrid::setCell(int col, int row, const QString &text)
{
    if (!contains(col, row))
        return;
    QString &slot = m_cells[index(col, row)];
    // The removal comes before the comparison, so writing a cell's own text again still ends a
    // text shown in its place, repaints the cell and emits cellChanged.
    const bool wasShownInstead = m_shownInstead.remove(index(col, row)) > 0;
    if (slot == text && !wasShownInstead)
        return;
    slot = text;
    update(cellRect(col, row));
    notifyCellChanged(this, col, row);
    emit cellChanged(col, row);
}

void SymbolGrid::showCellAs(int col, int row, const QString &text)
{
    if (!contains(col, row) || shownCell(col, row) == text)
        return;
    const int i = index(col, row);
    // An entry stays in the hash only while it differs from the cell's own text. The signal
    // cellChanged is not emitted here, since what cell() returns has not changed.
    if (text == m_cells[i])
        m_shownInstead.remove(i);
    else
        m_shownInstead.insert(i, text);
    update(cellRect(col, row));
    notifyCellChanged(this, col, row);
}

QString SymbolGrid::shownCell(int col, int row) const
{
    if (!contains(col, row))
        return {};
    const int i = index(col, row);
    return m_shownInstead.value(i, m_cells[i]);
}

void SymbolGrid::setDefaultColWidth(int width)
{
    // A new width moves every column after the first, so the whole widget is repainted; its own
    // size is left to the caller.
    m_colWidth = width;
    update();
}

void SymbolGrid::setDefaultRowHeight(int height)
{
    m_rowHeight = height;
    update();
}

void SymbolGrid::setGridLineWidth(int width)
{
    m_lineWidth = width;
    update();
}

void SymbolGrid::setOptions(Options options)
{
    m_options = options;
    update();
}

void SymbolGrid::setBorder(bool single)
{
    // The border takes part in cellRect, so switching it shifts all cells by two pixels.
    m_singleBorder = single;
    update();
}

void SymbolGrid::setTabStop(bool tabStop)
{
    // Without a tab stop the grid can still take the focus by a click.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SymbolGrid::setCellFont(const QString &family, int pixelHeight, bool bold)
{
    m_family = family;
    m_pixelHeight = pixelHeight;
    m_bold = bold;
    // Worked out once here, so that paintCell need not compare family names for each cell.
    m_symbol = isSymbolFamily(family);
    update();
}

void SymbolGrid::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    update();
}

void SymbolGrid::setCurrentCell(int col, int row)
{
    if (!contains(col, row) || (col == m_currentCol && row == m_currentRow))
        return;
    // The old cell is marked for repainting before the members change, as its position is lost
    // afterwards; otherwise its frame or highlight would stay on the screen.
    update(cellRect(m_currentCol, m_currentRow));
    m_currentCol = col;
    m_currentRow = row;
    update(cellRect(col, row));
    // Focus is reported only while the grid has it, so a move made by the program does not draw a
    // screen reader here. The child number counts row by row, as index() does.
    if (hasFocus())
        notifyAccessible(this, QAccessible::Focus, row * m_cols + col);
}
void SymbolGrid::setStrongCursor(bool strong)
{
    m_strongCursor = strong;
    update(cellRect(m_currentCol, m_currentRow));
}

QString SymbolGrid::accessibleCellName(int col, int row) const
{
    // The namer gets the shown text, so a cell is named by what is on the screen even while
    // another text stands in for its own.
    const QString text = shownCell(col, row);
    return m_namer ? m_namer(col, row, text) : text;
}

QRect SymbolGrid::cellRect(int col, int row) const
{
    // With the default sizes, column 2 starts at 2 + 2 * (64 + 1) = 132 and row 2 at 2 + 2 * (24 +
    // 1) = 52. A line that is switched off has width 0 and takes no room.
    const int x = borderWidth() + col * (m_colWidth + vertLine());
    const int y = borderWidth() + row * (m_rowHeight + horzLine());
    return QRect(x, y, m_colWidth, m_rowHeight);
}

void SymbolGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
    if (vertLine() || horzLine()) {
        // Lines follow every cell, also the last one of a row or column.
        const QRect last = cellRect(m_cols - 1, m_rows - 1);
        // These are the last pixels of the closing lines. For a single column of default size the
        // cell covers x 2 to 65 and its line x 66, so the horizontal lines are 66 - 2 + 1 = 65
        // pixels long.
        const int right = last.right() + vertLine();
        const int bottom = last.bottom() + horzLine();
        for (int c = 0; c < m_cols && vertLine(); ++c) {
            const QRect r = cellRect(c, 0);
            painter.fillRect(r.right() + 1, borderWidth(), vertLine(), bottom - borderWidth() + 1,
                             colors::btnFace);
        }
        for (int r = 0; r < m_rows && horzLine(); ++r) {
            const QRect rc = cellRect(0, r);
            painter.fillRect(borderWidth(), rc.bottom() + 1, right - borderWidth() + 1, horzLine(),
                             colors::btnFace);
        }
    }
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            if (cellRect(c, r).intersects(event->rect()))
                paintCell(painter, c, r);
        }
    }
    // The border comes last, so that cells reaching the widget's edge cannot cover it.
    paintBorder(painter);
}

void SymbolGrid::paintCell(QPainter &painter, int col, int row)
{
    const QRect rect = cellRect(col, row);
    const bool current = !m_cursorHidden && col == m_currentCol && row == m_currentRow;
    // The current cell is highlighted while the grid lacks the focus and framed while it has it.
    const bool highlighted = current && !hasFocus() && !m_strongCursor;
    painter.fillRect(rect, highlighted ? colors::highlight : m_background);
    const QColor ink = highlighted ? colors::highlightText : m_textColor;
    const QString text = shownCell(col, row);
    if (!text.isEmpty()) {
        if (m_symbol) {
            // Just the first character counts in a symbol font. A code of 256 or more does not fit
            // the 8-bit code of drawSymbol, and the cell stays blank.
            const ushort code = text.at(0).unicode();
            if (code < 256)
                drawSymbol(painter, rect, static_cast<unsigned char>(code), m_pixelHeight, m_bold,
                           ink);
        } else {
            painter.save();
            // The clip keeps a long text out of the neighbouring cells; save and restore end it
            // before the frame and the next cell are painted.
            painter.setClipRect(rect);
            painter.setFont(makeFont(m_family, m_pixelHeight, m_bold ? Bold : Plain));
            painter.setPen(ink);
            painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
            painter.restore();
        }
    }
    if (current && m_strongCursor) {
        // Black outside and yellow inside, so that the frame stands out on every cell.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colors::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A pen of 2 centred on an inset of 1 covers the outer two pixels of the cell; the yellow
        // one, inset by 3, covers the next two, so the frames touch without overlapping.
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(colors::yellow, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect).adjusted(3, 3, -3, -3));
    } else if (current && hasFocus()) {
        QPen pen(colors::windowText, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so it is made smaller to stay inside the cell.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void SymbolGrid::paintBorder(QPainter &painter)
{
    if (!m_singleBorder)
        return;
    // A sunken edge of two pixels, as the classic three-dimensional controls have.
    const QRect r = rect();
    painter.setPen(colors::btnShadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(colors::darkShadow);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    // The light lines are drawn after the dark ones and so take the two corners they share, top
    // right and bottom left.
    painter.setPen(colors::btnHighlight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(colors::btnFace);
    painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void SymbolGrid::keyPressEvent(QKeyEvent *event)
{
    int col = m_currentCol;
    int row = m_currentRow;
    // The steps are not limited here: Left in column 0 gives -1, which setCurrentCell ignores, so
    // the cursor stops at the edge and does not wrap. Home and End stay in the current row.
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = m_cols - 1;
        break;
    default:
        // The base class ignores keys it has no use for, which lets them travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrentCell(col, row);
}

void SymbolGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_cols; ++c) {
                // A click on a grid line or the border lies in no cell and falls through to the
                // base class, leaving the current cell as it was.
                if (cellRect(c, r).contains(event->position().toPoint())) {
                    setCurrentCell(c, r);
                    return;
                }
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void SymbolGrid::focusInEvent(QFocusEvent *event)
{
    // paintCell chooses between highlight and dotted frame by hasFocus(), so the current cell
    // looks different once the focus comes or goes.
    update(cellRect(m_currentCol, m_currentRow));
    QWidget::focusInEvent(event);
}

void SymbolGrid::focusOutEvent(QFocusEvent *event)
{
    update(cellRect(m_currentCol, m_currentRow));
    QWidget::focusOutEvent(event);
}

} // namespace platform
