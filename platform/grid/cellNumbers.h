// Numbers drawn over cells of a board for a moment, such as the exits that a question counts.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace platform {

class CellNumbers : public QWidget
{
public:
    // Lies over the whole of `board`, follows its size and lets the mouse through.
    explicit CellNumbers(QWidget *board);

    // Numbers these cells 1, 2, ... in this order; an empty list takes the numbers away.
    void setNumbers(const QList<QRect> &cells);
    const QList<QRect> &numbered() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QRect> m_cells;
};

} // namespace platform
