// Where a window of the program's own goes when it opens: beside the window it belongs to and
// beside the other windows already open there, on the screen's free area.
#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace platform {

// The room left between windows placed side by side.
constexpr int besideGap = 8;

struct SideWindowSize
{
    int width; // wanted
    int narrowest; // below this it does not go beside the others
    int lowest; // least height; otherwise as high as the owner
};

struct OpenSideWindow
{
    QRect frame;
    SideWindowSize size;
};

// Where the opening window goes, and where the owner and the open side windows go to make room.
struct Placement
{
    QRect window;
    QRect owner;
    std::vector<QRect> open;
};

// In free room beside the owner and the open side windows if there is enough; else the owner moves
// aside and the row of windows is laid out anew, the side windows narrower down to their
// narrowest; else the new window lies over the other side windows, and only when the owner leaves
// no room at all, over the owner at an offset that keeps its corner in sight. All rectangles are
// frames, in screen coordinates.
Placement placeBeside(const QRect &owner, const std::vector<OpenSideWindow> &open,
                      const QRect &screen, const SideWindowSize &size);

// Moves and sizes `window` so that its frame lies beside `owner`'s on the owner's screen, moving
// the owner and the side windows placed here before where they must make room.
void moveBeside(QWidget *window, QWidget *owner, const SideWindowSize &size);

// After a zoom step: `owner` gets this frame, and its open side windows are placed beside it again
// as when they opened, in that order, at what their layouts need now; the owner moves aside as
// little as it takes.
void placeWithSideWindows(QWidget *owner, const QRect &frame);
// The same after a zoom step of a side window placed by moveBeside(); false for any other window.
bool placeAgain(QWidget *window);
// Whether the window, at what its layout needs now, still fits the screen beside its owner, or
// an owner of this frame size leaves room beside it for each of its open side windows.
bool fitsOnScreen(const QWidget *window, const QSize &frame);

// The window's frame on the screen, with the window manager's border; only the window itself
// while no border is known.
QRect frameOf(const QWidget *window);

// Gives a shown window this frame, and keeps it there while the window system settles it.
void placeFrame(QWidget *window, const QRect &frame);

} // namespace platform
