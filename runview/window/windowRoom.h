// The room "Ablauf" takes on the screen: for a panel that comes and goes (the questions), and for
// a program page longer than a low screen has room for (a student's file).
#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace runview {

class ProgramPage;

class WindowRoom
{
public:
    WindowRoom(QWidget *window, ProgramPage *page);

    // The window grows by `height` as far as the screen's free area lets it, and the page's lists
    // give what is missing; 0 gives the room back, and the window its height.
    void reserve(int height);
    // After the page got other lines: where they need more than the screen has, the lists give
    // room and the window keeps its last rows on the screen.
    void fitOnScreen();

private:
    void giveRoom();

    QWidget *m_window;
    ProgramPage *m_page;
    // The frame before room was reserved, to go back to.
    std::optional<QRect> m_frameBeforeRoom;
    // Why the lists give room: the panel, or a screen too low for them.
    bool m_forPanel = false;
    bool m_forScreen = false;
};

} // namespace runview
