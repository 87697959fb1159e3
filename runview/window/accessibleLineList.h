// What screen readers see of a LineList: a list with one item an entry.
#pragma once

#include <QAccessible>

namespace runview {

// For QAccessible::installFactory: the interface of a LineList, nullptr for any other object.
QAccessibleInterface *lineListFactory(const QString &className, QObject *object);

} // namespace runview
