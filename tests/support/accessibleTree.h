// Reading a window as an assistive tool does: its accessible objects, names and table cells.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

namespace accessibleTree {

// The interface of a control, as a screen reader gets it.
QAccessibleInterface *of(QWidget *widget);

// The name of a control, and of a table cell by its row and column.
QString name(QWidget *widget);
QString cellName(QWidget *table, int row, int col);

// The objects under `window` (table cells left out) that a screen reader would offer the user
// but that have no name, each as "role, class".
QStringList unnamedControls(QWidget *window);

} // namespace accessibleTree
