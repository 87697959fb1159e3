// Placing a window beside its owner, with the owner kept in sight.
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

constexpr int gap = 8;
constexpr int overlapOffset = 48;

} // namespace

QRect placeBeside(const QRect &owner, const QRect &screen, const SideWindowSize &size)
{
    // Capped at the screen's height, so the bounds for `top` below cannot cross.
    const int height = qMin(qMax(owner.height(), size.lowest), screen.height());
    const int top = qBound(screen.top(), owner.top(), screen.bottom() + 1 - height);
    const int roomRight = screen.right() - owner.right() - gap;
    const int roomLeft = owner.left() - screen.left() - gap;
    // Left wins only if it fits the wanted width and right does not, or if neither fits and left
    // is roomier.
    const bool right = roomRight >= size.width || (roomLeft < size.width && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    if (room >= size.narrowest) {
        const int width = qMin(size.width, room);
        const int left = right ? owner.right() + 1 + gap : owner.left() - gap - width;
        return {left, top, width, height};
    }
    const int width = qMin(size.width, screen.width());
    const int left
        = qBound(screen.left(), owner.left() + overlapOffset, screen.right() + 1 - width);
    const int overTop
        = qBound(screen.top(), owner.top() + overlapOffset, screen.bottom() + 1 - height);
    return {left, overTop, width, height};
}

void moveBeside(QWidget *window, const QWidget *owner, const SideWindowSize &size)
{
    const QWidget *ownerWindow = owner ? owner->window() : nullptr;
    const QScreen *screen = ownerWindow ? ownerWindow->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A zero-width owner left of the centre: on 1024 pixels with a width of 400, the window starts
    // at 319, nearly centred.
    const QRect ownerRect = ownerWindow
        ? ownerWindow->frameGeometry()
        : QRect(area.center() - QPoint(size.width / 2, 0), QSize(0, size.lowest));
    const QRect place = placeBeside(ownerRect, area, size);
    // resize() counts without the frame, while move() places the frame's corner.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}

} // namespace platform
