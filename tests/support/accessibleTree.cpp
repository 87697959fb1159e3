// Walking the accessible objects of a window the way a screen reader does.
#include "tests/support/accessibleTree.h"

#include <QWidget>

namespace accessibleTree {

namespace {

// Containers and decoration that a screen reader passes over without reading a name.
bool needsName(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Client:
    case QAccessible::Separator:
    case QAccessible::Cell:
    case QAccessible::PopupMenu:
    case QAccessible::Window: // a menu's window; the form itself is named by its caption
        return false;
    default:
        return true;
    }
}

void collect(QAccessibleInterface *iface, QStringList &unnamed)
{
    if (needsName(iface) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = iface->object();
        unnamed << QStringLiteral("%1, %2")
                       .arg(int(iface->role()))
                       .arg(object ? QString::fromLatin1(object->metaObject()->className())
                                   : QStringLiteral("-"));
    }
    if (iface->role() == QAccessible::Table)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            collect(child, unnamed);
    }
}

} // namespace

QAccessibleInterface *of(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString name(QWidget *widget)
{
    QAccessibleInterface *iface = of(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<keine Schnittstelle>");
}

QString cellName(QWidget *table, int row, int col)
{
    QAccessibleInterface *iface = of(table);
    QAccessibleTableInterface *cells = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(row, col) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<keine Zelle>");
}

QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    if (QAccessibleInterface *iface = of(window))
        collect(iface, unnamed);
    return unnamed;
}

} // namespace accessibleTree
