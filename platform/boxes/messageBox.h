// The system message box with its numeric flags and answers, and the error report box.
#pragma once

#include <QString>

namespace platform {

constexpr int MB_OK = 0x0;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONSTOP = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_DEFBUTTON2 = 0x100;

constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal box over all windows of the program with German buttons and returns the answer.
int messageBox(const QString &text, const QString &caption, int flags);

// Reports an error the way the application's standard handler does: the application title as
// caption, a stop icon and an OK button.
void showError(const QString &text);

} // namespace platform
