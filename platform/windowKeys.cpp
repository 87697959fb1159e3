// Window-wide keys on Qt's shortcuts, which already follow their owner's visibility, its enabled
// state and the active window.
#include "windowKeys.h"

#include "panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QVariant>

#include <functional>

namespace platform {

namespace {

constexpr char keyNamesProperty[] = "platformKeyNames";

// Checked once more when a key acts: a shortcut can still come through to a window that a modal
// box blocks, and a key that opens a menu's item must not also act behind the menu.
bool windowUsable(const QWidget *window)
{
    if (!window->isVisible() || !window->isEnabled() || !window->isActiveWindow())
        return false;
    if (QApplication::activePopupWidget())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

bool controlUsable(const QWidget *control)
{
    return control->isVisible() && control->isEnabled() && windowUsable(control->window());
}

// The shortcuts belong to `owner`, whose visibility Qt checks; `target` is what they act on.
void bind(QWidget *owner, QObject *target, const QList<QKeySequence> &keys,
          const std::function<void()> &act)
{
    QStringList names = boundKeyNames(target);
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, owner);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, target, act);
        names << key.toString(QKeySequence::PortableText);
    }
    target->setProperty(keyNamesProperty, names);
}

} // namespace

void bindKeys(QAbstractButton *button, const QList<QKeySequence> &keys)
{
    bind(button, button, keys, [button] {
        if (controlUsable(button))
            button->click();
    });
}

void bindKeys(Panel *panel, const QList<QKeySequence> &keys)
{
    bind(panel, panel, keys, [panel] {
        if (controlUsable(panel))
            panel->click();
    });
}

void bindKeys(QAction *action, QWidget *window, const QList<QKeySequence> &keys)
{
    bind(window, action, keys, [action, window] {
        if (action->isEnabled() && action->isVisible() && windowUsable(window))
            action->trigger();
    });
    // An action has no control of its own to carry its keys, so the window tells them.
    QStringList told;
    if (!window->accessibleDescription().isEmpty())
        told << window->accessibleDescription();
    for (const QKeySequence &key : keys)
        told << key.toString(QKeySequence::NativeText) + QStringLiteral(": ") + action->text();
    window->setAccessibleDescription(told.join(QStringLiteral(", ")));
}

QStringList boundKeyNames(const QObject *control)
{
    return control->property(keyNamesProperty).toStringList();
}

QList<QKeySequence> anyKey()
{
    QList<QKeySequence> keys {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys << QKeySequence(key);
    // The letter keys of a German keyboard beyond A to Z.
    for (const int key :
         {Qt::Key_Adiaeresis, Qt::Key_Odiaeresis, Qt::Key_Udiaeresis, Qt::Key_ssharp})
        keys << QKeySequence(key);
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys << QKeySequence(key);
    return keys;
}

} // namespace platform
