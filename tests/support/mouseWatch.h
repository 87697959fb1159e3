// Counts the mouse events that reach any object of the program, for tests of the keyboard alone.
#pragma once

#include <QObject>

class MouseWatch : public QObject
{
public:
    // Watches from construction to destruction.
    MouseWatch();
    ~MouseWatch() override;

    int events() const { return m_events; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_events = 0;
};
