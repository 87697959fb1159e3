// The entries of a LineList as list items for screen readers, each made when a tool asks for it.
#include "runview/window/accessibleLineList.h"

#include "runview/window/lineList.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace runview {

namespace {

// Gives screen readers a LineList as a list with one item an entry. Qt asks lineListFactory for
// the interface of the widget; the AccessibleLineList it returns creates an AccessibleLine when
// child() is first called for an index, and keeps its id for later calls. An item holds just the
// list and an index and reads text, place and state from the list when asked, so it needs no
// update when an entry changes.
class AccessibleLine : public QAccessibleInterface
{
public:
    AccessibleLine(LineList *list, int index) : m_list(list), m_index(index) { }

    // The QPointer turns null when the list is destroyed, so an item still held by a tool reports
    // itself invalid.
    bool isValid() const override { return !m_list.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override { }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_list ? m_list->line(m_index) : QString();
    }
    QRect rect() const override
    {
        if (!m_list)
            return {};
        // An entry scrolled out of view has an empty rowRect; the result is then an empty
        // rectangle at the list's top left corner, and state() reports the entry invisible.
        const QRect local = m_list->rowRect(m_index);
        return {m_list->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = m_list && m_list->marked() == m_index;
        s.invisible = !m_list || !m_list->isVisible() || m_list->rowRect(m_index).isEmpty();
        return s;
    }

private:
    QPointer<LineList> m_list;
    int m_index;
};

class AccessibleLineList : public QAccessibleWidget
{
public:
    explicit AccessibleLineList(LineList *list) : QAccessibleWidget(list, QAccessible::List) { }
    ~AccessibleLineList() override
    {
        // The items belong to no QObject whose end would remove them, so their registrations have
        // to be deleted here.
        for (QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Ids outlast a shortened list: after item 5 was made and the list cut to 3 entries,
        // child(5) gives nullptr, and once there are 6 again the same item returns.
        if (auto found = m_ids.constFind(index); found != m_ids.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *line = new AccessibleLine(list(), index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(line));
        return line;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the items made so far. An item whose entry was cut off is still found, but
        // answers -1.
        for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        }
        return -1;
    }

private:
    LineList *list() const { return static_cast<LineList *>(widget()); }
    // Made when a tool first asks for them, and kept as long as the list.
    mutable QHash<int, QAccessible::Id> m_ids;
};

} // namespace

QAccessibleInterface *lineListFactory(const QString &className, QObject *object)
{
    // The cast relies on this test: the name has to match the meta-object's class name, namespace
    // included, so renaming or moving LineList means changing the string too.
    if (className == QLatin1String("runview::LineList") && object && object->isWidgetType())
        return new AccessibleLineList(static_cast<LineList *>(object));
    return nullptr;
}

} // namespace runview
