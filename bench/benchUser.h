// What the benchmark does as a user: show a window, open every gate the moment it is shown.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace bench {

// Clicks a control as soon as it is shown, as a user who opens every gate at once.
class ClickWhenShown : public QObject
{
public:
    explicit ClickWhenShown(QWidget *control);

    int clicks() const { return m_clicks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
    int m_clicks = 0;
};

// Hands events to the application until `condition` holds or `timeoutMs` have passed.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// Shows the window and waits until the platform has exposed it; false if it never is.
bool showExposed(QWidget *window);

// Hands over every pending event, paints included, as the main loop does before the user's next
// click.
void settle();

// A left click in the middle of a control, as the mouse gives it.
void click(QWidget *control);

} // namespace bench
