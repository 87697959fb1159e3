// The changes waiting to be told, and the pace at which they are, on the tick a test replaces.
#include "platform/access/quietChanges.h"

#include "platform/core/tick.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Change
{
    QPointer<QObject> object;
    QAccessible::Event event;
    int child;
};

class QuietChanges
{
public:
    QuietChanges()
    {
        m_later.setSingleShot(true);
        QObject::connect(&m_later, &QTimer::timeout, &m_later, [this] { tell(); });
    }

    void add(QObject *object, QAccessible::Event event, int child)
    {
        const auto same = [&](const Change &c) {
            return c.object == object && c.event == event && c.child == child;
        };
        // The latest change last; one entry for each thing that changed.
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), same), m_waiting.end());
        m_waiting.push_back({object, event, child});
        const auto since = ticksSince(m_toldAt);
        if (!m_toldOnce || since < 0 || since >= quietIntervalMs)
            tell();
        else if (!m_later.isActive())
            m_later.start(quietIntervalMs - since);
    }

private:
    void tell()
    {
        m_later.stop();
        m_toldOnce = true;
        m_toldAt = tickCount();
        // The latest first; the rest waits for the next time, so that a screen reader's copy of
        // every name is brought up to date in the end.
        const std::size_t from = m_waiting.size() > std::size_t(quietChangesAtATime)
            ? m_waiting.size() - std::size_t(quietChangesAtATime)
            : 0;
        std::vector<Change> told(m_waiting.begin() + std::ptrdiff_t(from), m_waiting.end());
        m_waiting.resize(from);
        if (!m_waiting.empty())
            m_later.start(quietIntervalMs);
        if (!QAccessible::isActive())
            return;
        for (const Change &c : told) {
            if (c.object)
                send(c);
        }
    }

    static void send(const Change &c)
    {
        if (c.event == QAccessible::ValueChanged) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.object);
            if (!iface || !iface->valueInterface())
                return;
            QAccessibleValueChangeEvent e(c.object, iface->valueInterface()->currentValue());
            QAccessible::updateAccessibility(&e);
            return;
        }
        QAccessibleEvent e(c.object, c.event);
        if (c.child >= 0)
            e.setChild(c.child);
        QAccessible::updateAccessibility(&e);
    }

    std::vector<Change> m_waiting;
    QTimer m_later;
    std::uint32_t m_toldAt = 0;
    bool m_toldOnce = false;
};

} // namespace

void notifyAccessibleQuietly(QObject *object, QAccessible::Event event, int child)
{
    if (!object || !QAccessible::isActive())
        return;
    static QuietChanges changes;
    changes.add(object, event, child);
}

} // namespace platform
