// The run view of a program: the model its runs feed, and the window "Ablauf" that shows it.
#pragma once

#include "runModel.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace runview {

class RunWindow;

class RunView : public QObject
{
    Q_OBJECT
public:
    // `owner` is the program's main window, beside which the window opens; F2 there opens it.
    RunView(QWidget *owner, std::function<Search()> chosenSearch);
    ~RunView() override;

    RunModel &model() { return m_model; }
    // Opens the window beside the owner, or brings it to the front. During a run the window
    // takes no focus from the program; otherwise it gets the keyboard.
    void open();
    // The window, or nullptr before it was first opened.
    RunWindow *window() const { return m_window.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_owner;
    RunModel m_model;
    std::unique_ptr<RunWindow> m_window;
    // The window that had the keyboard when the window was shown during a run, for as long as a
    // window system may still activate the new window by itself.
    QPointer<QWidget> m_keyboardOwner;
    QDeadlineTimer m_giveBackUntil;
};

} // namespace runview
