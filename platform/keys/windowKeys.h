// Keys that work anywhere in a window, each bound to a control that takes no focus or to an action.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QObject;
class QWidget;

namespace platform {

class Panel;

// A bound key acts exactly while its control is usable: shown and enabled, in the active window,
// with no modal box or open menu in front of it; whichever control of the window has the focus.
// It then does what a click does, through the control's own click. A held key acts once.
void bindKeys(QAbstractButton *button, const QList<QKeySequence> &keys);
void bindKeys(Panel *panel, const QList<QKeySequence> &keys);
// Where a bound key finds its shown button disabled in a usable window, screen readers are told
// why (`why` gives the reason, or nothing where none is to be told), so that the key seems not
// lost. Set before the keys are bound.
void setRefusal(QAbstractButton *button, std::function<QString()> why);
// An action that need not lie in a menu: it acts while it is enabled and visible and `window` is
// usable as above. The window's accessible description names the key and the action's text.
void bindKeys(QAction *action, QWidget *window, const QList<QKeySequence> &keys);

// Lends the keys bound in `owner`'s window to `companion`, a window of its own beside it: while
// the companion is the active window, a key that none of its controls takes acts as it would in
// the owner, under the same conditions.
void lendKeys(QWidget *owner, QWidget *companion);

// Lets the key act as a key bound in `window`, or lent to it, would; true if one acted. For a
// companion that takes a key itself only in some states.
bool actOnKey(QWidget *window, const QKeyEvent &key);

// The keys bound to a control or action, as assistive tools present them: "F5", "Space".
QStringList boundKeyNames(const QObject *control);

// What "press a key" asks for: Space, Enter and every letter and digit key.
QList<QKeySequence> anyKey();

// Keys taken from given windows ahead of their bound keys and their controls while the claim is
// on, such as the answer keys of an open question, which must not also open a gate behind it.
class KeyClaim : public QObject
{
public:
    explicit KeyClaim(QObject *parent = nullptr);
    ~KeyClaim() override;

    // In `window`, these keys are taken; `onKey` gets those that come while the window is usable.
    void claim(QWidget *window, const QList<QKeySequence> &keys);
    bool on() const { return m_on; }
    void setOn(bool on);
    std::function<void(int key)> onKey;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Claimed
    {
        QWidget *window;
        QList<QKeySequence> keys;
    };
    const Claimed *claimFor(QObject *receiver, const QKeyEvent *key) const;

    QList<Claimed> m_claimed;
    bool m_on = false;
};

} // namespace platform
