// A virtual display of the test's own, and what a desktop does to the windows on it: find them by
// their program, click, type, ask them to close, read their pixels and their window-manager hints.
#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

using Display = struct _XDisplay;
using XWindow = unsigned long;

class XSession
{
public:
    // Starts Xvfb with a screen of `size` on a display number of its choosing; isUp() tells
    // whether that worked.
    explicit XSession(QSize size = {1024, 768});
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool isUp() const { return m_display != nullptr; }
    QString displayName() const { return m_name; }

    // What a desktop adds, for the programs started afterwards: the window manager openbox
    // (false if it did not come up), a panel along the bottom edge that the window manager
    // keeps free, and the display scale that Xft.dpi tells (144 for 1.5).
    bool startWindowManager();
    void addPanel(int height);
    void setDotsPerInch(int dpi);
    // The screen's free area, as the window manager tells it (_NET_WORKAREA).
    QRect workArea() const;
    // The window with the frame the window manager gave it (_NET_FRAME_EXTENTS).
    QRect frame(XWindow window) const;

    // The first window of `pid` now mapped for which `match` holds, waiting for it up to
    // `timeoutMs`; 0 if none came.
    XWindow waitForWindow(pid_t pid, const std::function<bool(XWindow)> &match,
                          int timeoutMs = 10000);
    bool waitForUnmap(XWindow window, int timeoutMs = 10000);
    QString title(XWindow window) const;
    // The window's place on the screen and its size.
    QRect geometry(XWindow window) const;
    bool isOverrideRedirect(XWindow window) const;

    // A press and release of `button` at `at` in the window, through the server's test input.
    void click(XWindow window, QPoint at, unsigned button = 1);
    // Presses the keys in order and releases them in reverse, like a chord (Alt, then I).
    void chord(const std::vector<unsigned long> &keysyms);
    // Gives the keyboard to the window, as a window manager does when the user clicks it.
    void focus(XWindow window);
    // What the window manager sends for the close box or Alt+F4.
    void requestClose(XWindow window);
    QColor pixel(XWindow window, QPoint at) const;
    QImage image(XWindow window, const QRect &area) const;

    struct SizeHints
    {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    SizeHints sizeHints(XWindow window) const;
    struct MotifHints
    {
        unsigned long flags = 0;
        unsigned long functions = 0;
        unsigned long decorations = 0;
    };
    std::optional<MotifHints> motifHints(XWindow window) const;
    // The names of the window's _NET_WM_WINDOW_TYPE atoms, first choice first.
    QStringList windowTypes(XWindow window) const;
    XWindow transientFor(XWindow window) const;
    // The window manager's view: its clients from the bottom to the top, and the active one.
    std::vector<XWindow> stackingOrder() const;
    XWindow activeWindow() const;
    // The first picture of the window's _NET_WM_ICON, which task bars and title bars show; a null
    // image if it has none.
    QImage icon(XWindow window) const;

private:
    bool frames(pid_t windowManager);
    void takeEvents(int waitMs);
    std::optional<long> windowPid(XWindow window) const;
    // The windows mapped now: on the root, and the window manager's clients in their frames.
    std::vector<XWindow> shownWindows() const;
    unsigned long atom(const char *name) const;

    std::vector<XWindow> rootWindows(const char *property) const;

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    XWindow m_panel = 0;
    Display *m_display = nullptr;
    QString m_name;
    std::vector<XWindow> m_mapped;
};
