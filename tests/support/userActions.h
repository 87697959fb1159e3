// The user's actions of platform/testing, and those that report to the test when the program
// gives them nothing to act on.
#pragma once

#include "platform/testing/userActions.h"

#include <QString>
#include <QWidget>

#include <functional>

class QFileDialog;
class QMessageBox;

namespace userActions {

// A key pressed and released as the keyboard gives it: to the open menu, else to the widget that
// has the focus, else to the active window.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// After a menu has closed: on the offscreen platform the closed menu is still made the active
// window a moment later, which no desktop does; the desktop gives the activation back to `window`.
void menuClosed(QWidget *window);

// Presses Tab until `control` has the focus, at most `maxTabs` times; false if it never gets it.
bool tabTo(QWidget *control, int maxTabs = 10);

// Answers the next message box that opens by clicking the button with this text ("Ja", "OK").
void answerMessageBox(const QString &buttonText,
                      const std::function<void(QMessageBox *)> &inspect = {});

// Goes to the folder of `path` and types its name into the dialog's name field.
void typeFileName(QFileDialog *dialog, const QString &path);

// Picks `path` in the next file dialog that opens, as a user types a name and presses Enter; the
// dialog's title goes to `caption`.
void answerFileDialog(const QString &path, QString *caption = nullptr);

} // namespace userActions
