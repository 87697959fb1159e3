// The side windows placed beside their owners: where each opens, and placed again after a zoom
// step of the owner or of the side window.
#include "platform/desktop/placement.h"

#include "platform/desktop/frameKeeper.h"
#include "platform/desktop/ownerReturn.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

struct PlacedWindow
{
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
    SideWindowSize size; // as asked; what its layout needs is added at each placement
};

// The side windows placed so far, in the order they were first placed.
std::vector<PlacedWindow> &placedWindows()
{
    static std::vector<PlacedWindow> placed;
    std::erase_if(placed, [](const PlacedWindow &p) { return !p.window || !p.owner; });
    return placed;
}

QRect areaFor(const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// However narrow it may be, a window never goes below what its layout needs now.
SideWindowSize fittedSize(const QWidget *window, const QWidget *owner, const SideWindowSize &size)
{
    const QMargins margins = marginsFor(window, owner);
    SideWindowSize fitted = size;
    QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    fitted.narrowest = std::max(fitted.narrowest, least.width() + margins.left() + margins.right());
    fitted.width = std::max(fitted.width, fitted.narrowest);
    // Texts that wrap need more height at the narrowest width the window may get.
    const int narrowInside = fitted.narrowest - margins.left() - margins.right();
    least.setHeight(std::max(least.height(), window->heightForWidth(narrowInside)));
    fitted.lowest = std::max(fitted.lowest, least.height() + margins.top() + margins.bottom());
    return fitted;
}

struct OpenBeside
{
    std::vector<QWidget *> windows;
    std::vector<OpenSideWindow> open;
};

OpenBeside openBeside(const QWidget *owner)
{
    OpenBeside shown;
    for (const PlacedWindow &p : placedWindows()) {
        if (p.owner == owner && p.window->isVisible() && !p.window->isMinimized()) {
            shown.windows.push_back(p.window);
            shown.open.push_back({frameOf(p.window), fittedSize(p.window, owner, p.size)});
        }
    }
    return shown;
}

const PlacedWindow *placedEntry(const QWidget *window)
{
    for (const PlacedWindow &p : placedWindows()) {
        if (p.window == window)
            return &p;
    }
    return nullptr;
}

void setFrameIfMoved(QWidget *window, const QRect &frame, const QWidget *owner)
{
    if (frame != frameOf(window))
        setFrame(window, frame, marginsFor(window, owner));
}

} // namespace

void moveBeside(QWidget *window, QWidget *owner, const SideWindowSize &size)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    const QRect area = areaFor(ownerWindow);
    const QRect ownerFrame = ownerWindow && ownerWindow->isVisible()
        ? frameOf(ownerWindow)
        : QRect(area.center() - QPoint(size.width / 2, 0), QSize(0, size.lowest));

    std::vector<PlacedWindow> &placed = placedWindows();
    std::erase_if(placed, [window](const PlacedWindow &p) { return p.window == window; });
    const OpenBeside others = openBeside(ownerWindow);
    const SideWindowSize fitted = fittedSize(window, ownerWindow, size);
    placed.push_back({window, ownerWindow, size});
    const Placement placement = placeBeside(ownerFrame, others.open, area, fitted);
    if (ownerWindow && ownerWindow->isVisible() && placement.owner != ownerFrame) {
        returnOwnerOnClose(window, ownerWindow, ownerFrame.topLeft(), placement.owner.topLeft());
        ownerWindow->move(placement.owner.topLeft());
    }
    for (std::size_t i = 0; i < others.windows.size(); ++i) {
        if (placement.open[i] != others.open[i].frame)
            setFrame(others.windows[i], placement.open[i],
                     marginsFor(others.windows[i], ownerWindow));
    }
    setFrame(window, placement.window, marginsFor(window, ownerWindow));
}

void placeWithSideWindows(QWidget *owner, const QRect &frame)
{
    const QRect area = areaFor(owner);
    const OpenBeside shown = openBeside(owner);
    // Each placed as it was when it opened: beside the owner and the ones opened before it.
    QRect ownerFrame = frame;
    std::vector<OpenSideWindow> placedSoFar;
    for (const OpenSideWindow &window : shown.open) {
        const Placement placement = placeBeside(ownerFrame, placedSoFar, area, window.size);
        ownerFrame = placement.owner;
        for (std::size_t i = 0; i < placedSoFar.size(); ++i)
            placedSoFar[i].frame = placement.open[i];
        placedSoFar.push_back({placement.window, window.size});
    }
    setFrame(owner, ownerFrame, marginsFor(owner, nullptr));
    for (std::size_t i = 0; i < shown.windows.size(); ++i)
        setFrameIfMoved(shown.windows[i], placedSoFar[i].frame, owner);
}

bool placeAgain(QWidget *window)
{
    const PlacedWindow *entry = placedEntry(window);
    if (!entry || !entry->owner->isVisible())
        return false;
    placeWithSideWindows(entry->owner, frameOf(entry->owner));
    return true;
}

bool fitsOnScreen(const QWidget *window, const QSize &frame)
{
    const QRect area = areaFor(window);
    if (const PlacedWindow *entry = placedEntry(window)) {
        // What its layout needs, whatever it asked for.
        const SideWindowSize fitted = fittedSize(window, entry->owner, {0, 0, 0});
        const int ownerWidth = entry->owner->isVisible() ? frameOf(entry->owner).width() : 0;
        return fitted.lowest <= area.height()
            && ownerWidth + besideGap + fitted.narrowest <= area.width();
    }
    if (frame.width() > area.width() || frame.height() > area.height())
        return false;
    // The board is never covered: each side window, however narrow, goes beside it.
    for (const OpenSideWindow &side : openBeside(window).open) {
        if (frame.width() + besideGap + side.size.narrowest > area.width())
            return false;
    }
    return true;
}

} // namespace platform
