// What the controls tell assistive tools (screen readers): names, roles, cells and changes.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QAction;
class QWidget;

namespace platform {

// A widget that shows a table of cells, each with a name that says what kind of cell it is.
class AccessibleCells
{
public:
    virtual ~AccessibleCells() = default;
    // No columns: the widget is no table for assistive tools.
    virtual int accessibleColumnCount() const = 0;
    virtual int accessibleRowCount() const = 0;
    virtual QString accessibleCellName(int col, int row) const = 0;
    // In the widget's own coordinates.
    virtual QRect accessibleCellRect(int col, int row) const = 0;
    virtual bool accessibleCellIsCurrent(int, int) const { return false; }
};

// Registers the interfaces of the platform's own controls; the application does it at start-up.
void installAccessibility();

// The control's name for assistive tools: the text it shows, or its given name while it shows
// none (an empty line, a symbol).
QString accessibleCaptionName(const QWidget *widget, const QString &caption, bool symbol);

// The name of a menu-bar item for assistive tools where its caption says nothing (a blank item).
void setAccessibleName(QAction *action, const QString &name);

// Tells assistive tools of a change, where one listens; without one it costs nothing.
void notifyAccessible(QWidget *widget, QAccessible::Event event, int child = -1);
void notifyCellChanged(QWidget *widget, int col, int row);

} // namespace platform
