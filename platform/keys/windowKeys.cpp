// Window-wide keys on Qt's shortcuts, which already follow their owner's visibility, its enabled
// state and the active window.
#include "platform/keys/windowKeys.h"

#include "platform/access/announcer.h"

#include "platform/controls/panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QVariant>

#include <functional>

namespace platform {

namespace {

constexpr char keyNamesProperty[] = "platformKeyNames";

// The window whose keys each companion window borrows.
QHash<const QWidget *, QPointer<QWidget>> s_lenders;

QWidget *lenderOf(const QWidget *window)
{
    return window ? s_lenders.value(window).data() : nullptr;
}

// A window's keys count as typed in it while it or a companion that borrows them is active.
bool keysReach(const QWidget *window)
{
    return window->isActiveWindow() || lenderOf(QApplication::activeWindow()) == window;
}

// One bound key: acts on the control when it is usable, and tells whether it did.
class KeyBinding : public QShortcut
{
public:
    KeyBinding(const QKeySequence &key, QWidget *owner, QObject *target, std::function<bool()> act)
        : QShortcut(key, owner), m_target(target), m_act(std::move(act))
    {
        setContext(Qt::WindowShortcut);
        setAutoRepeat(false);
        connect(this, &QShortcut::activated, this, &KeyBinding::act);
    }

    bool act() const { return m_target && m_act(); }

private:
    QPointer<QObject> m_target;
    std::function<bool()> m_act;
};

// Takes the keys that reach a companion window unused by its controls.
class KeyLending : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key acts once, as the owner's own keys do.
        if (key->isAutoRepeat() || !actOnKey(static_cast<QWidget *>(watched), *key))
            return false;
        event->accept();
        return true;
    }
};

// Checked once more when a key acts: a shortcut can still come through to a window that a modal
// box blocks, and a key that opens a menu's item must not also act behind the menu.
bool windowUsable(const QWidget *window)
{
    if (!window->isVisible() || !window->isEnabled() || !keysReach(window))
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
          const std::function<bool()> &act)
{
    QStringList names = boundKeyNames(target);
    for (const QKeySequence &key : keys) {
        new KeyBinding(key, owner, target, act);
        names << key.toString(QKeySequence::PortableText);
    }
    target->setProperty(keyNamesProperty, names);
}

QHash<const QObject *, std::function<QString()>> &refusals()
{
    static QHash<const QObject *, std::function<QString()>> whys;
    return whys;
}

} // namespace

void setRefusal(QAbstractButton *button, std::function<QString()> why)
{
    refusals().insert(button, std::move(why));
    QObject::connect(button, &QObject::destroyed, [button] { refusals().remove(button); });
}

void bindKeys(QAbstractButton *button, const QList<QKeySequence> &keys)
{
    // Qt passes no key to the shortcut of a disabled button; one that tells why it refuses
    // has its keys in the window.
    QWidget *owner = refusals().contains(button) ? button->window() : button;
    bind(owner, button, keys, [button] {
        if (!controlUsable(button)) {
            const auto why = refusals().constFind(button);
            if (why == refusals().constEnd() || !button->isVisible() || button->isEnabled()
                || !windowUsable(button->window()))
                return false;
            const QString text = (*why)();
            announce(button, text);
            return !text.isEmpty();
        }
        button->click();
        return true;
    });
}

void bindKeys(Panel *panel, const QList<QKeySequence> &keys)
{
    bind(panel, panel, keys, [panel] {
        if (!controlUsable(panel))
            return false;
        panel->click();
        // Nothing to see says that the key was taken; a screen reader says what it did.
        announce(panel, panel->accessibleName());
        return true;
    });
}

void bindKeys(QAction *action, QWidget *window, const QList<QKeySequence> &keys)
{
    bind(window, action, keys, [action, window] {
        if (!action->isEnabled() || !action->isVisible() || !windowUsable(window))
            return false;
        action->trigger();
        return true;
    });
    // An action has no control of its own to carry its keys, so the window tells them.
    QStringList told;
    if (!window->accessibleDescription().isEmpty())
        told << window->accessibleDescription();
    for (const QKeySequence &key : keys)
        told << key.toString(QKeySequence::NativeText) + QStringLiteral(": ") + action->text();
    window->setAccessibleDescription(told.join(QStringLiteral(", ")));
}

void lendKeys(QWidget *owner, QWidget *companion)
{
    s_lenders.insert(companion, owner);
    QObject::connect(companion, &QObject::destroyed, [companion] { s_lenders.remove(companion); });
    companion->installEventFilter(new KeyLending(companion));
}

bool actOnKey(QWidget *window, const QKeyEvent &key)
{
    QWidget *keysOf = lenderOf(window) ? lenderOf(window) : window;
    // Qt's own shortcuts match keypad keys like the main ones.
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QShortcut *shortcut : keysOf->findChildren<QShortcut *>()) {
        const auto *binding = dynamic_cast<KeyBinding *>(shortcut);
        if (binding && binding->key() == pressed && binding->act())
            return true;
    }
    return false;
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

KeyClaim::KeyClaim(QObject *parent) : QObject(parent) { }

KeyClaim::~KeyClaim()
{
    setOn(false);
}

void KeyClaim::claim(QWidget *window, const QList<QKeySequence> &keys)
{
    m_claimed << Claimed {window, keys};
}

void KeyClaim::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    // Ahead of every widget and of the shortcuts, which ask the focus first by a ShortcutOverride.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

const KeyClaim::Claimed *KeyClaim::claimFor(QObject *receiver, const QKeyEvent *key) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return nullptr;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return nullptr;
    for (const Claimed &claimed : m_claimed) {
        if (widget->window() == claimed.window && claimed.keys.contains(QKeySequence(key->key())))
            return &claimed;
    }
    return nullptr;
}

bool KeyClaim::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Claimed *claimed = claimFor(watched, key);
    if (!claimed)
        return false;
    // Accepted, the override keeps the shortcut from acting; the key then comes as a press.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && windowUsable(claimed->window) && onKey)
        onKey(key->key());
    return true;
}

} // namespace platform
