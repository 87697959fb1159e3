// A user who clicks a control the moment it appears, such as the gate or the Weiter button.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class ClickWhenShown : public QObject
{
public:
    // `before` runs from the event loop just before each click, while the program waits for it;
    // the click is left out if the control has gone meanwhile.
    explicit ClickWhenShown(QWidget *target, std::function<void()> before = {});

    int clicks() const { return m_clicks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
    std::function<void()> m_before;
    int m_clicks = 0;
};
