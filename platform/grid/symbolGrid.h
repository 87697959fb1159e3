// The string grid: a table of one-line cell texts, drawn in a text or symbol font.
#pragma once

#include "platform/access/accessibility.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

namespace platform {

class SymbolGrid : public QWidget, public AccessibleCells
{
    Q_OBJECT
public:
    enum Option { NoLines = 0, VertLine = 1, HorzLine = 2 };
    Q_DECLARE_FLAGS(Options, Option)

    SymbolGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }

    // Cells are addressed column first, then row. Reading returns exactly the text last written;
    // a write marks only its own cell for repainting.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Shows `text` in a cell, and tells screen readers of it, while reading still returns the
    // cell's own text: a look at an earlier board. Showing the own text again, or a write, ends it.
    void showCellAs(int col, int row, const QString &text);
    // What the cell shows.
    QString shownCell(int col, int row) const;

    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setGridLineWidth(int width);
    void setOptions(Options options);
    Options options() const { return m_options; }
    void setBorder(bool single);
    void setTabStop(bool tabStop);

    // The cell font; the symbol font's codes are drawn as pictures.
    void setCellFont(const QString &family, int pixelHeight, bool bold);
    void setTextColor(const QColor &colour);

    int currentCol() const { return m_currentCol; }
    int currentRow() const { return m_currentRow; }
    void setCurrentCell(int col, int row);
    // A thick frame around the current cell, seen also from across a classroom, where the
    // grid's own dotted one is too faint: for editing the cells.
    void setStrongCursor(bool strong);
    // Leaves the current cell's mark out of the painting, for a picture of the board alone; the
    // screen is not repainted for it.
    void setCursorHidden(bool hidden) { m_cursorHidden = hidden; }

    // Where a cell lies in the widget, lines and border taken into account.
    QRect cellRect(int col, int row) const;

    // Names a cell for assistive tools by what it shows, such as the kind of a board cell.
    using CellNamer = std::function<QString(int col, int row, const QString &text)>;
    void setCellNamer(CellNamer namer) { m_namer = std::move(namer); }

    int accessibleColumnCount() const override { return m_cols; }
    int accessibleRowCount() const override { return m_rows; }
    QString accessibleCellName(int col, int row) const override;
    QRect accessibleCellRect(int col, int row) const override { return cellRect(col, row); }
    bool accessibleCellIsCurrent(int col, int row) const override
    {
        return col == m_currentCol && row == m_currentRow;
    }

signals:
    void cellChanged(int col, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int index(int col, int row) const { return row * m_cols + col; }
    bool contains(int col, int row) const;
    int vertLine() const { return m_options.testFlag(VertLine) ? m_lineWidth : 0; }
    int horzLine() const { return m_options.testFlag(HorzLine) ? m_lineWidth : 0; }
    int borderWidth() const { return m_singleBorder ? 2 : 0; }
    void paintCell(QPainter &painter, int col, int row);
    void paintBorder(QPainter &painter);

    int m_cols;
    int m_rows;
    QVector<QString> m_cells;
    // Cells shown with another text than their own, by index.
    QHash<int, QString> m_shownInstead;
    int m_colWidth = 64;
    int m_rowHeight = 24;
    int m_lineWidth = 1;
    Options m_options = Options(VertLine | HorzLine);
    bool m_singleBorder = true;
    QString m_family;
    int m_pixelHeight = 11;
    bool m_bold = false;
    bool m_symbol = false;
    QColor m_textColor;
    QColor m_background;
    int m_currentCol = 0;
    int m_currentRow = 0;
    bool m_strongCursor = false;
    bool m_cursorHidden = false;
    CellNamer m_namer;
};

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::SymbolGrid::Options)
