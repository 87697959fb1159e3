// The interfaces through which assistive tools read the platform's own controls.
#include "platform/access/accessibility.h"

#include "platform/access/accessibleMenuItem.h"
#include "platform/access/accessibleTable.h"
#include "platform/access/announcer.h"
#include "platform/access/quietChanges.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/grid/symbolGrid.h"
#include "platform/keys/windowKeys.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace platform {

namespace {

// A panel or label: it is named by its caption, and a panel that is clicked is a button.
class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name();
        // The given name says which line this is, also while it shows a message.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::Role role() const override
    {
        // Asked each time: the program may give the role after the interface was made.
        if (auto *panel = qobject_cast<const Panel *>(widget()))
            return panel->accessibleRole();
        if (auto *label = qobject_cast<const Label *>(widget()))
            return label->accessibleRole();
        return QAccessible::StaticText;
    }

    QStringList actionNames() const override
    {
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        auto *panel = qobject_cast<Panel *>(widget());
        if (panel && role() == QAccessible::Button && action == pressAction()) {
            panel->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (role() == QAccessible::Button && action == pressAction())
            return boundKeyNames(widget());
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QString name() const
    {
        if (auto *panel = qobject_cast<const Panel *>(widget()))
            return accessibleCaptionName(panel, panel->caption(), panel->symbolCaption());
        if (auto *label = qobject_cast<const Label *>(widget()))
            return accessibleCaptionName(
                label,
                label->caption().replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")),
                                         QStringLiteral(" ")),
                false);
        return widget()->accessibleName();
    }
};

// A speed button, pressed by a tool or by the keys bound to it, which it names.
class AccessibleSpeedButton : public QAccessibleWidget
{
public:
    explicit AccessibleSpeedButton(SpeedButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The click may start a whole run; the tool gets its answer first. A button disabled
        // meanwhile is not clicked.
        QTimer::singleShot(0, button(), [button = QPointer<SpeedButton>(button())] {
            if (button)
                button->click();
        });
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return boundKeyNames(button());
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    SpeedButton *button() const { return static_cast<SpeedButton *>(widget()); }
};

// A notification: read by its text, seen from its source, and no child that a walk of the tree
// meets.
class AccessibleAnnouncement : public QAccessibleObject
{
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : QAccessibleObject(announcement) { }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcement *>(object())->text();
        return {};
    }
};

QAccessibleInterface *platformFactory(const QString &className, QObject *object)
{
    // Asked once for each class the object derives from; answered for the object's own class.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    if (auto *action = qobject_cast<QAction *>(object)) {
        if (!AccessibleMenuBarItem::givenName(action).isEmpty())
            return new AccessibleMenuBarItem(action);
        return nullptr;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<Panel *>(widget) || qobject_cast<Label *>(widget))
        return new AccessibleCaption(widget);
    if (auto *button = qobject_cast<SpeedButton *>(widget))
        return new AccessibleSpeedButton(button);
    if (auto *grid = qobject_cast<SymbolGrid *>(widget))
        return new AccessibleCellTable(grid, grid);
    // A picture may be given its cells after a tool first asked for it.
    if (auto *image = qobject_cast<Image *>(widget))
        return new AccessibleCellTable(image, image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(platformFactory);
}

QString accessibleCaptionName(const QWidget *widget, const QString &caption, bool symbol)
{
    if (symbol || caption.trimmed().isEmpty())
        return widget->accessibleName();
    return caption;
}

void notifyAccessible(QWidget *widget, QAccessible::Event event, int child)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(widget, event);
    if (child >= 0)
        e.setChild(child);
    QAccessible::updateAccessibility(&e);
}

void notifyCellChanged(QWidget *widget, int col, int row)
{
    auto *cells = dynamic_cast<AccessibleCells *>(widget);
    if (!QAccessible::isActive() || !cells)
        return;
    // A run writes far more cells than anyone can hear; each cell reads as it is now.
    notifyAccessibleQuietly(widget, QAccessible::NameChanged,
                            row * cells->accessibleColumnCount() + col);
}

} // namespace platform
