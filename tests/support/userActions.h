// Acting like a user from timers while the program under test runs its own waits.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QMessageBox;

namespace userActions {

// Calls `action` every `intervalMs` milliseconds of real time until it returns true: for a user
// who acts from within a wait of the program (a run, a modal box, the main loop), where the test
// itself cannot wait with QTest::qWaitFor. A user who only opens the gate or Weiter each time it
// shows is a ClickWhenShown, which may wait there with QTest::qWaitFor.
void repeatUntil(const std::function<bool()> &action, int intervalMs = 5);

// Stops every action still pending; the test main calls it after each test.
void cancelPending();

// Shows the window and waits until the platform has exposed it; false if it never is.
bool showExposed(QWidget *window);

// Hands over every pending event, paints included, as the main loop does before the user's next
// click.
void settle();

// Runs the main loop, as the program's start does, until the program ends it; a failsafe ends it
// with `failsafeCode` after `failsafeMs` of real time, so that the test fails instead of hanging.
// Returns the loop's code. The failsafe goes with the loop: an exit outside of it would make every
// later event loop of the process return at once.
int runMainLoop(int failsafeMs, int failsafeCode = 1);

// A left click in the middle of a widget (press and release), as the mouse gives it.
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton);
void press(QWidget *widget, Qt::MouseButton button, QPoint at = QPoint(-1, -1));
void release(QWidget *widget, Qt::MouseButton button, QPoint at = QPoint(-1, -1));

// A key pressed and released as the keyboard gives it: to the open menu, else to the widget that
// has the focus, else to the active window.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key or a left click at `at` (in the window's coordinates) queued for `window` as the window
// system queues what the user does while the program handles no message, e.g. during a sound:
// it reaches whatever the window shows when the program next hands its messages over.
void queueKey(QWidget *window, Qt::Key key);
void queueClick(QWidget *window, QPoint at);

// After a menu has closed: on the offscreen platform the closed menu is still made the active
// window a moment later, which no desktop does; the desktop gives the activation back to `window`.
void menuClosed(QWidget *window);

// Presses Tab until `control` has the focus, at most `maxTabs` times; false if it never gets it.
bool tabTo(QWidget *control, int maxTabs = 10);

// The visible message box, if one is open.
QMessageBox *openMessageBox();

// Answers the next message box that opens by clicking the button with this text ("Ja", "OK").
void answerMessageBox(const QString &buttonText,
                      const std::function<void(QMessageBox *)> &inspect = {});

// Picks `path` in the next file dialog that opens, as a user types a name and presses Enter; the
// dialog's title goes to `caption`.
void answerFileDialog(const QString &path, QString *caption = nullptr);

// A button's text without its access-key ampersand.
QString plainText(const QString &caption);

} // namespace userActions
