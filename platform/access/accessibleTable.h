// The table of cells that a board widget shows to assistive tools, one child a cell. A widget
// that shows no cells (yet) keeps the role it was made with.
#pragma once

#include "platform/access/accessibility.h"

#include <QAccessibleWidget>
#include <QHash>

namespace platform {

class AccessibleCellTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    AccessibleCellTable(QWidget *widget, AccessibleCells *cells,
                        QAccessible::Role withoutCells = QAccessible::Table);
    ~AccessibleCellTable() override;

    const AccessibleCells *cells() const { return m_cells; }

    QAccessible::Role role() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    AccessibleCells *m_cells;
    // Cell interfaces are made when a tool first asks for them and live as long as the table.
    mutable QHash<int, QAccessible::Id> m_cellIds;
};

} // namespace platform
