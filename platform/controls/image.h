// The image: shows a picture, stretched or not, and offers a canvas to draw on.
#pragma once

#include "platform/access/accessibility.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace platform {

class Image : public QWidget, public AccessibleCells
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

    // A picture made of equal cells, such as tiles, is a table of named cells for assistive tools.
    using CellNamer = std::function<QString(int col, int row)>;
    void setAccessibleCells(int cols, int rows, QSize cellSize, CellNamer namer);

    int accessibleColumnCount() const override { return m_namer ? m_cols : 0; }
    int accessibleRowCount() const override { return m_namer ? m_rows : 0; }
    QString accessibleCellName(int col, int row) const override;
    QRect accessibleCellRect(int col, int row) const override;

signals:
    // Something was drawn into `area` of the canvas.
    void canvasDrawn(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    int m_cols = 0;
    int m_rows = 0;
    QSize m_cellSize;
    CellNamer m_namer;
};

} // namespace platform
