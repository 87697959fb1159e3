// Where a window of the program's own goes when it opens: beside the window it belongs to.
#pragma once

#include <QRect>

class QWidget;

namespace platform {

struct SideWindowSize
{
    int width; // wanted
    int narrowest; // below this it goes over the owner instead
    int lowest; // least height; otherwise as high as the owner
};

// Right of the owner if there is room on the screen, else left of it, else over it at an offset
// that keeps the owner's corner in sight. All rectangles are frames, in screen coordinates.
QRect placeBeside(const QRect &owner, const QRect &screen, const SideWindowSize &size);

// Moves and sizes `window` so that its frame lies beside `owner`'s on the owner's screen.
void moveBeside(QWidget *window, const QWidget *owner, const SideWindowSize &size);

} // namespace platform
