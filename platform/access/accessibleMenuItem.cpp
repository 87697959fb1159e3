// The accessible menu-bar item with a given name: place, state and press of the bar's own item.
#include "platform/access/accessibleMenuItem.h"

#include <QAction>
#include <QMenuBar>
#include <QVariant>
#include <QWindow>

namespace platform {

namespace {
// Gives a menu-bar action an accessible name, kept under this key as a dynamic property on the
// action itself. platformFactory reads it through givenName and makes the interface only where it
// is not empty. The interface holds the action weakly and looks up its bar anew for each question,
// so an action that is gone or sits in no bar has no parent, window or rectangle and counts as
// invisible.
constexpr char nameProperty[] = "platformAccessibleName";
} // namespace

void setAccessibleName(QAction *action, const QString &name)
{
    action->setProperty(nameProperty, name);
}

QString AccessibleMenuBarItem::givenName(const QAction *action)
{
    return action->property(nameProperty).toString();
}

AccessibleMenuBarItem::AccessibleMenuBarItem(QAction *action) : m_action(action) { }

void *AccessibleMenuBarItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool AccessibleMenuBarItem::isValid() const
{
    return !m_action.isNull();
}

QObject *AccessibleMenuBarItem::object() const
{
    return m_action;
}

// Goes through the objects the action was added to and takes the first menu bar, passing over
// menus and other holders. It is null once the action is gone, so callers that have a bar may use
// m_action without a test of their own.
QMenuBar *AccessibleMenuBarItem::bar() const
{
    if (!m_action)
        return nullptr;
    for (QObject *owner : m_action->associatedObjects()) {
        if (auto *menuBar = qobject_cast<QMenuBar *>(owner))
            return menuBar;
    }
    return nullptr;
}

QWindow *AccessibleMenuBarItem::window() const
{
    const QMenuBar *menuBar = bar();
    return menuBar ? menuBar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleMenuBarItem::parent() const
{
    QMenuBar *menuBar = bar();
    return menuBar ? QAccessible::queryAccessibleInterface(menuBar) : nullptr;
}

QString AccessibleMenuBarItem::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && m_action)
        return givenName(m_action);
    return {};
}

QRect AccessibleMenuBarItem::rect() const
{
    const QMenuBar *menuBar = bar();
    if (!menuBar)
        return {};
    // The geometry is in the bar's coordinates, but tools expect screen ones: with the bar's
    // corner at (100, 50), an item at (30, 0) is reported at (130, 50).
    const QRect shown = menuBar->actionGeometry(m_action);
    return QRect(menuBar->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State AccessibleMenuBarItem::state() const
{
    QAccessible::State state;
    const QMenuBar *menuBar = bar();
    if (!menuBar || !m_action->isVisible() || !menuBar->isVisible()) {
        state.invisible = true;
        return state;
    }
    state.focusable = true;
    state.disabled = !m_action->isEnabled();
    if (menuBar->activeAction() == m_action)
        state.focused = true;
    return state;
}

QStringList AccessibleMenuBarItem::actionNames() const
{
    return {pressAction()};
}

void AccessibleMenuBarItem::doAction(const QString &actionName)
{
    if (actionName == pressAction() && m_action && m_action->isEnabled())
        m_action->trigger();
}

} // namespace platform
