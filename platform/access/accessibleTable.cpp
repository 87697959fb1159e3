// The cells of a board widget as a table for assistive tools: each cell is named by its kind.
#include "platform/access/accessibleTable.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Presents a widget's AccessibleCells as a table, with one small interface for each cell, made
// when it is first asked for. A cell stores just its widget, column and row; its name, rectangle
// and current mark are fetched through the table at each question, so they follow the board
// without being updated here. The table keeps the cells' ids under row * columns + column, the
// same number that notifyCellChanged sends as the child, and deletes the cells when it goes.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccessibleCell(QWidget *widget, int col, int row) : m_widget(widget), m_col(col), m_row(row) { }

    bool isValid() const override { return !m_widget.isNull(); }
    // No QObject stands for a cell; Qt knows it by the id under which cellAt registers it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return table() ? table()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text t) const override
    {
        const AccessibleCells *cells = this->cells();
        if (t != QAccessible::Name || !cells)
            return QString();
        return cells->accessibleCellName(m_col, m_row);
    }

    QRect rect() const override
    {
        const AccessibleCells *cells = this->cells();
        if (!cells || !m_widget)
            return QRect();
        const QRect local = cells->accessibleCellRect(m_col, m_row);
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_widget || !m_widget->isVisible())
            s.invisible = true;
        const AccessibleCells *cells = this->cells();
        // The current cell alone can be focusable, and it is focused just while the widget itself
        // has the keyboard focus.
        if (cells && cells->accessibleCellIsCurrent(m_col, m_row)) {
            s.focusable = true;
            s.focused = m_widget && m_widget->hasFocus();
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the table-cell part lies at another address than the object's
        // start, and a void pointer cannot be adjusted later, so the cast has to happen here.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
    }

private:
    const AccessibleCells *cells() const
    {
        // The cast relies on platformFactory answering with an AccessibleCellTable for the cell's
        // widget; a new interface type for such a widget has to keep to that.
        auto *t = static_cast<AccessibleCellTable *>(table());
        return t ? t->cells() : nullptr;
    }

    QPointer<QWidget> m_widget;
    int m_col;
    int m_row;
};

} // namespace

// The cells pointer is not owned: platformFactory passes the same control as widget and as cells.
AccessibleCellTable::AccessibleCellTable(QWidget *widget, AccessibleCells *cells,
                                         QAccessible::Role withoutCells)
    : QAccessibleWidget(widget, withoutCells), m_cells(cells)
{ }

AccessibleCellTable::~AccessibleCellTable()
{
    // The cells sit in Qt's registry, not in the widget's object tree, so they would outlive the
    // table if they were not deleted by id.
    for (QAccessible::Id id : std::as_const(m_cellIds))
        QAccessible::deleteAccessibleInterface(id);
}

// Worked out at each call: an Image with 0 columns answers Graphic, and Table as soon as it has 1
// or more.
QAccessible::Role AccessibleCellTable::role() const
{
    return columnCount() > 0 ? QAccessible::Table : QAccessibleWidget::role();
}

void *AccessibleCellTable::interface_cast(QAccessible::InterfaceType type)
{
    // Kept in step with role(): without columns there is no table interface to walk.
    if (type == QAccessible::TableInterface && columnCount() > 0)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleCellTable::columnCount() const
{
    return m_cells->accessibleColumnCount();
}

int AccessibleCellTable::rowCount() const
{
    return m_cells->accessibleRowCount();
}

int AccessibleCellTable::childCount() const
{
    return columnCount() * rowCount();
}

QAccessibleInterface *AccessibleCellTable::cellAt(int row, int column) const
{
    // The column test also keeps indexes unique: with 5 columns, row 1 and column 7 would give 12,
    // which belongs to row 2, column 2.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    const int index = row * columnCount() + column;
    auto found = m_cellIds.constFind(index);
    if (found != m_cellIds.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new AccessibleCell(widget(), column, row);
    // Registering hands the cell to Qt under an id; later requests find that id and get the same
    // interface again.
    m_cellIds.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface *AccessibleCellTable::child(int index) const
{
    // With no columns childCount() is 0, so this also keeps the division below from dividing by
    // zero.
    if (index < 0 || index >= childCount())
        return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
}

int AccessibleCellTable::indexOfChild(const QAccessibleInterface *child) const
{
    auto *cell = child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
    // A cell of another table has valid indexes too, so its table is compared before they are
    // used.
    if (!cell || cell->table() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Takes screen coordinates and maps them into the widget, where the cell rectangles are. The first
// cell that contains the point wins, row by row; a point between or outside the cells gives null.
QAccessibleInterface *AccessibleCellTable::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (m_cells->accessibleCellRect(c, r).contains(local))
                return cellAt(r, c);
        }
    }
    return nullptr;
}

// Selection is not modelled; the current cell shows through the focus in its state.
int AccessibleCellTable::selectedCellCount() const
{
    return 0;
}

QList<QAccessibleInterface *> AccessibleCellTable::selectedCells() const
{
    return {};
}

QString AccessibleCellTable::columnDescription(int column) const
{
    return QStringLiteral("Spalte %1").arg(column);
}

QString AccessibleCellTable::rowDescription(int row) const
{
    return QStringLiteral("Zeile %1").arg(row);
}

} // namespace platform
