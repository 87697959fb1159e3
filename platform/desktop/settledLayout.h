// A window's layout brought up to date at once, for code that places the window next.
#pragma once

class QWidget;

namespace platform {

// A change deep inside the window (a list that shows fewer rows) reaches the window's own
// layout one nesting level per round of layout requests; this runs the rounds now, so that the
// window's minimum size is the one its content needs now.
void settleLayout(QWidget *window);

} // namespace platform
