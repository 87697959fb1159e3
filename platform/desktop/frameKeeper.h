// The frame keeper: a window given its frame and held there while the window system settles it.
#pragma once

#include <QMargins>

class QRect;
class QWidget;

namespace platform {

// The margins of the window's frame; a window not shown yet gets those of its owner.
QMargins marginsFor(const QWidget *window, const QWidget *owner);

// Gives the window this frame with these margins, and keeps it there until the window system
// has framed it so; a keeper of an earlier frame goes.
void setFrame(QWidget *window, const QRect &frame, const QMargins &margins);

} // namespace platform
