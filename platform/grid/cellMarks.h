// Marks over a board of cells: the numbers of its rows and columns beside it, and an outline
// around one cell. Hidden while there is nothing to show, so that the board looks as ever.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {

class CellMarks : public QWidget
{
public:
    // `cellRect` tells where a cell lies in `parent`; the marks cover the whole parent.
    CellMarks(QWidget *parent, int cols, int rows, std::function<QRect(int col, int row)> cellRect);

    // Where the numbers go: the columns' above or below the board, the rows' left or right of
    // it, in bands of `thickness` pixels.
    void setBands(Qt::Edge columns, Qt::Edge rows, int thickness);
    void setNumberColor(const QColor &colour) { m_numberColour = colour; }
    // The marks show only while `board` is shown; the numbers go beside its edges.
    void follow(QWidget *board);

    bool numbered() const { return m_numbered; }
    void setNumbered(bool numbered);
    // The cell outlined (x the column, y the row), or none.
    std::optional<QPoint> outlined() const { return m_outlined; }
    void setOutlined(std::optional<QPoint> cell);

    // Where the number of a column or a row is written.
    QRect columnNumberRect(int col) const;
    QRect rowNumberRect(int row) const;
    static QColor outlineColor() { return {255, 140, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIfNeeded();
    // The board's outer edge, beside which the numbers go.
    QRect boardRect() const;

    int m_cols;
    int m_rows;
    std::function<QRect(int, int)> m_cellRect;
    Qt::Edge m_columnEdge = Qt::BottomEdge;
    Qt::Edge m_rowEdge = Qt::LeftEdge;
    int m_thickness = 12;
    QColor m_numberColour = Qt::black;
    bool m_numbered = false;
    std::optional<QPoint> m_outlined;
    QWidget *m_board = nullptr;
};

} // namespace platform
