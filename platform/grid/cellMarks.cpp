// Painting the numbers and the outline over the board, above the board's own painting.
#include "platform/grid/cellMarks.h"

#include <QEvent>
#include <QPainter>

namespace platform {

namespace {

// Numbers and the outline are painted on a child widget that covers the whole parent and lets the
// mouse through. The setters store their state and ask for a repaint; those that bear on
// visibility go through showIfNeeded. Event filters on the parent and on the followed board keep
// size and visibility in step. Cell positions are asked of the callback at each paint, so none are
// kept here.
constexpr int outlineWidth = 3;
constexpr int numberPixelSize = 10;

} // namespace

CellMarks::CellMarks(QWidget *parent, int cols, int rows,
                     std::function<QRect(int col, int row)> cellRect)
    : QWidget(parent), m_cols(cols), m_rows(rows), m_cellRect(std::move(cellRect))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPixelSize(numberPixelSize);
    setFont(small);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    hide();
}

void CellMarks::setBands(Qt::Edge columns, Qt::Edge rows, int thickness)
{
    m_columnEdge = columns;
    m_rowEdge = rows;
    m_thickness = thickness;
    update();
}

// `board` must not be null. An earlier board keeps its filter, but eventFilter compares with
// m_board and so passes over its show and hide events.
void CellMarks::follow(QWidget *board)
{
    m_board = board;
    board->installEventFilter(this);
    showIfNeeded();
}

void CellMarks::setNumbered(bool numbered)
{
    m_numbered = numbered;
    update();
    showIfNeeded();
}

void CellMarks::setOutlined(std::optional<QPoint> cell)
{
    // A cell outside the board counts as none, so painting never asks the callback for it.
    if (cell && (cell->x() < 0 || cell->y() < 0 || cell->x() >= m_cols || cell->y() >= m_rows))
        cell.reset();
    m_outlined = cell;
    update();
    showIfNeeded();
}

void CellMarks::showIfNeeded()
{
    // isHidden() tells of an explicit hide, so a board in a window not yet shown still counts as
    // shown.
    const bool needed = (m_numbered || m_outlined) && (!m_board || !m_board->isHidden());
    if (needed)
        raise();
    setVisible(needed);
}

QRect CellMarks::boardRect() const
{
    // geometry() is in the coordinates of the board's parent, so the board has to be a direct
    // child of the widget that these marks cover.
    return m_board ? m_board->geometry()
                   : m_cellRect(0, 0).united(m_cellRect(m_cols - 1, m_rows - 1));
}

QRect CellMarks::columnNumberRect(int col) const
{
    const QRect cell = m_cellRect(col, 0);
    const QRect board = boardRect();
    // With the board's top at 20 and a thickness of 12, the band covers y 8 to 19. QRect::bottom()
    // is the last row inside, hence the + 1 below.
    return m_columnEdge == Qt::TopEdge
        ? QRect(cell.left(), board.top() - m_thickness, cell.width(), m_thickness)
        : QRect(cell.left(), board.bottom() + 1, cell.width(), m_thickness);
}

QRect CellMarks::rowNumberRect(int row) const
{
    const QRect cell = m_cellRect(0, row);
    const QRect board = boardRect();
    return m_rowEdge == Qt::LeftEdge
        ? QRect(board.left() - m_thickness, cell.top(), m_thickness, cell.height())
        : QRect(board.right() + 1, cell.top(), m_thickness, cell.height());
}

void CellMarks::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_numbered) {
        painter.setPen(m_numberColour);
        for (int col = 0; col < m_cols; ++col)
            painter.drawText(columnNumberRect(col), Qt::AlignCenter, QString::number(col));
        for (int row = 0; row < m_rows; ++row)
            painter.drawText(rowNumberRect(row), Qt::AlignCenter, QString::number(row));
    }
    if (m_outlined) {
        QPen pen(outlineColor(), outlineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRect cell = m_cellRect(m_outlined->x(), m_outlined->y());
        // Half the pen's width of 3 lies on each side of the path, so the inset of 1.5 keeps the
        // stroke inside the cell; it has to change with outlineWidth.
        painter.drawRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

bool CellMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (watched == m_board && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        showIfNeeded();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
