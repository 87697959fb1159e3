// An item of the menu bar that shows no text of its own, named for assistive tools by the program.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class QAction;
class QMenuBar;

namespace platform {

class AccessibleMenuBarItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleMenuBarItem(QAction *action);

    void *interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The name the program gave the action, empty for none.
    static QString givenName(const QAction *action);

private:
    // The bar that shows the action at the moment, if any.
    QMenuBar *bar() const;

    QPointer<QAction> m_action;
};

} // namespace platform
