/*
 * Keeps a window's height within its screen and tells the page when its lists must give room. Both
 * public methods first set their own reason flag and call giveRoom, which passes the two flags on
 * as one answer and settles the layout; only then do they place the window's frame. reserve also
 * remembers the frame from before the panel, so that a later call with 0 can restore it.
 */
#include "runview/window/windowRoom.h"

#include "platform/desktop/placement.h"
#include "platform/desktop/settledLayout.h"
#include "runview/window/programPage.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace runview {

WindowRoom::WindowRoom(QWidget *window, ProgramPage *page) : m_window(window), m_page(page) { }

void WindowRoom::giveRoom()
{
    m_page->setGivesRoom(m_forPanel || m_forScreen);
    // The lists' smaller need counts at once: a panel shown before the layout learnt of it would
    // grow the window to the old need.
    platform::settleLayout(m_window);
}

void WindowRoom::reserve(int height)
{
    m_forPanel = height > 0;
    giveRoom();
    if (!m_window->isVisible()) {
        m_frameBeforeRoom.reset();
        return;
    }
    const QRect frame = platform::frameOf(m_window);
    if (height <= 0) {
        if (m_frameBeforeRoom) {
            // Only top and height go back; left and width stay as they are now, so a sideways move
            // made meanwhile survives.
            const QRect before = *std::exchange(m_frameBeforeRoom, std::nullopt);
            platform::placeFrame(m_window,
                                 QRect(frame.left(), before.top(), frame.width(), before.height()));
        }
        return;
    }
    // A second reserve must not overwrite the remembered frame, or the grown height would become
    // the one to go back to.
    if (m_frameBeforeRoom)
        return;
    m_frameBeforeRoom = frame;
    const QRect area = m_window->screen()->availableGeometry();
    const int grown = std::min(frame.height() + height, area.height());
    // QRect's bottom is the last row inside, hence the + 1. In an area of rows 0 to 999, a frame
    // at 700 that grows from 300 to 500 moves up to 500.
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - grown);
    if (grown != frame.height() || top != frame.top())
        platform::placeFrame(m_window, QRect(frame.left(), top, frame.width(), grown));
}

void WindowRoom::fitOnScreen()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int border = platform::frameOf(m_window).height() - m_window->height();
    // Cleared before measuring: the size hint must show the need without the screen's reason, or
    // room once given would never be taken back.
    m_forScreen = false;
    giveRoom();
    if (m_window->minimumSizeHint().height() + border > area.height()) {
        m_forScreen = true;
        giveRoom();
    }
    const QRect frame = platform::frameOf(m_window);
    if (!m_window->isVisible() || (frame.top() >= area.top() && frame.bottom() <= area.bottom()))
        return;
    const int fitted = std::min(frame.height(), area.height());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - fitted);
    platform::placeFrame(m_window, QRect(frame.left(), top, frame.width(), fitted));
}

} // namespace runview
