// A see-through layer over the board; only the numbered cells are painted.
#include "platform/grid/cellNumbers.h"

#include <QEvent>
#include <QPainter>

namespace platform {

CellNumbers::CellNumbers(QWidget *board) : QWidget(board)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board->rect());
    board->installEventFilter(this);
    hide();
}

void CellNumbers::setNumbers(const QList<QRect> &cells)
{
    m_cells = cells;
    setVisible(!cells.isEmpty());
    raise();
    update();
}

bool CellNumbers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CellNumbers::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_cells.size(); ++i) {
        const QRect cell = m_cells[i];
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(8, cell.height() * 2 / 3));
        painter.setFont(font);
        // Black on yellow reads on the light board and on the tiles alike.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 230, 0));
        painter.drawEllipse(cell.adjusted(1, 1, -1, -1));
        painter.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace platform
