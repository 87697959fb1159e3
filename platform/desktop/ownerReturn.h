// The return of a main window moved aside for a side window.
#pragma once

#include <QPoint>

class QWidget;

namespace platform {

// `owner` moved from `was` to `movedTo` to make room for `window`: when `window` closes, the
// owner goes back, unless the user has moved it since.
void returnOwnerOnClose(QWidget *window, QWidget *owner, QPoint was, QPoint movedTo);

} // namespace platform
