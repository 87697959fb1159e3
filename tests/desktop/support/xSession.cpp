// The virtual display and the X requests a desktop and its user would make.
#include "tests/desktop/support/xSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Windows vanish whenever a program ends; asking about one that has gone is no error here.
int ignoreXErrors(Display *, XErrorEvent *)
{
    // Xlib's default handler would end the test process. Returning lets the calls below report
    // failure through their results.
    return 0;
}

// Starts Xvfb and returns its process and the display number it chose, or -1.
std::pair<pid_t, int> startServer(QSize size)
{
    const std::string screen
        = std::to_string(size.width()) + "x" + std::to_string(size.height()) + "x24";
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {-1, -1};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    // With this copy of the write end closed, read() meets the end of the file as soon as a child
    // without Xvfb exits, so nobody waits out the 10 s of poll().
    close(fds[1]);
    std::string number;
    char c = 0;
    pollfd watch {fds[0], POLLIN, 0};
    // The number arrives as digits and a newline and is gathered byte by byte. A timeout or the
    // end of the file stops the loop, and the 10 s apply to each byte.
    while (pid > 0 && poll(&watch, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (pid > 0 && number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return {-1, -1};
    }
    return {pid, number.empty() ? -1 : std::stoi(number)};
}

// The items of a window's property of `type`, bytes for text and longs for 32-bit values (as Xlib
// hands those over); empty where the window has no such property. At most `maxLongs` 32-bit units
// are read.
template<typename Item>
std::vector<Item> property(Display *display, XWindow window, Atom name, Atom type, long maxLongs)
{
    // One-byte items ask for format 8, all others for 32. A property in another format counts as
    // missing, since the cast below would misread it.
    constexpr int wantedFormat = sizeof(Item) == 1 ? 8 : 32;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<Item> items;
    if (XGetWindowProperty(display, window, name, 0, maxLongs, False, type, &actualType, &format,
                           &count, &after, &data)
            == Success
        && data && format == wantedFormat) {
        const auto *first = reinterpret_cast<const Item *>(data);
        items.assign(first, first + count);
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace

XSession::XSession(QSize size)
{
    const auto [server, number] = startServer(size);
    if (number < 0)
        return;
    // Kept before the connection is tried, so that the destructor ends the server even if that
    // fails.
    m_server = server;
    m_name = QStringLiteral(":%1").arg(number);
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display)
        return;
    XSetErrorHandler(ignoreXErrors);
    fcntl(ConnectionNumber(m_display), F_SETFD, FD_CLOEXEC);
    // These notices feed takeEvents(). They are requested, and the request is synchronised, before
    // any program starts, as a window mapped earlier would be missing from m_mapped.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

XSession::~XSession()
{
    // The server goes last: Xlib ends the process if it finds its connection broken, so the
    // display is closed while the server still runs.
    if (m_windowManager > 0) {
        kill(m_windowManager, SIGTERM);
        waitpid(m_windowManager, nullptr, 0);
    }
    if (m_display)
        XCloseDisplay(m_display);
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

// openbox names itself before its start is over, and a window mapped in between may never be
// shown: it is up once it frames a window of the test's own.
bool XSession::frames(pid_t windowManager)
{
    const XWindow probe
        = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 10, 10, 0, 0, 0);
    bool framed = false;
    QElapsedTimer waited;
    waited.start();
    while (!framed && waited.elapsed() < 10000 && waitpid(windowManager, nullptr, WNOHANG) == 0) {
        // Each round maps the probe anew and looks 25 times at 20 ms, about half a second. A map
        // request that came too early is thus repeated.
        XMapWindow(m_display, probe);
        XSync(m_display, False);
        for (int look = 0; look < 25 && !framed; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // A window manager sets WM_STATE on the windows it manages, so its presence shows that
            // the probe was taken up.
            framed
                = !property<long>(m_display, probe, atom("WM_STATE"), atom("WM_STATE"), 2).empty();
        }
        XUnmapWindow(m_display, probe);
    }
    XDestroyWindow(m_display, probe);
    XSync(m_display, False);
    return framed;
}

bool XSession::startWindowManager()
{
    // The environment is made before the fork: the child of a process with threads may only exec.
    QByteArray display = "DISPLAY=" + m_name.toLatin1();
    // The pointer leads into the buffer of display, which must live until the exec. Leaving out
    // the inherited DISPLAY keeps a single entry for that name.
    std::vector<char *> environment {display.data()};
    for (char **e = environ; *e; ++e) {
        if (strncmp(*e, "DISPLAY=", 8) != 0)
            environment.push_back(*e);
    }
    environment.push_back(nullptr);
    char *const arguments[]
        = {const_cast<char *>("openbox"), const_cast<char *>("--sm-disable"), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvpe("openbox", arguments, environment.data());
        _exit(127);
    }
    m_windowManager = pid;
    // Up once it names itself on the root window as the EWMH asks.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        const bool named = property<unsigned long>(m_display, DefaultRootWindow(m_display),
                                                   atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 1)
                               .size()
            == 1;
        if (named)
            return frames(pid);
        // The process has been reaped here, so its id is dropped and the destructor will not
        // signal a number that may have passed to another process.
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            m_windowManager = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void XSession::addPanel(int height)
{
    const Window root = DefaultRootWindow(m_display);
    const int width = DisplayWidth(m_display, DefaultScreen(m_display));
    const int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
    m_panel = XCreateSimpleWindow(m_display, root, 0, screenHeight - height, unsigned(width),
                                  unsigned(height), 0, 0, 0x303030);
    // The type and the reserved edge are set before the window is mapped, so that the window
    // manager finds them when it takes the panel up.
    const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(m_display, m_panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's stretch.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(m_display, m_panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(strut), 12);
    // The older property holds just the four edge widths, which are the first four values of the
    // same array.
    XChangeProperty(m_display, m_panel, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(strut), 4);
    XMapWindow(m_display, m_panel);
    XSync(m_display, False);
    QElapsedTimer waited;
    waited.start();
    // The window manager shrinks the work area in its own time. On a screen 768 high with a panel
    // of 40, the wait ends at a height of 728 or less, or quietly after 5 s.
    while (workArea().height() > screenHeight - height && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void XSession::setDotsPerInch(int dpi)
{
    // This replaces the whole resource string of the root window, so other resources set there
    // before are gone.
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    XChangeProperty(m_display, DefaultRootWindow(m_display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(resources.data()),
                    int(resources.size()));
    XSync(m_display, False);
}

QRect XSession::workArea() const
{
    const auto values = property<long>(m_display, DefaultRootWindow(m_display),
                                       atom("_NET_WORKAREA"), XA_CARDINAL, 4);
    // Without a window manager the property is missing and the whole screen counts. With several
    // desktops, the four values are those of the first.
    if (values.size() < 4)
        return QRect(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                     DisplayHeight(m_display, DefaultScreen(m_display)));
    return QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
}

QRect XSession::frame(XWindow window) const
{
    const auto values
        = property<long>(m_display, window, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL, 4);
    QMargins extents;
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // Extents of 1, 1, 20, 5 around a window of 300 x 200 give a frame of 302 x 225.
    if (values.size() == 4)
        extents = QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
    return geometry(window).marginsAdded(extents);
}

unsigned long XSession::atom(const char *name) const
{
    return XInternAtom(m_display, name, False);
}

void XSession::takeEvents(int waitMs)
{
    pollfd watch {ConnectionNumber(m_display), POLLIN, 0};
    // Events may already lie in Xlib's own queue, where poll() on the socket cannot see them, so
    // it waits only when that queue is empty.
    if (XPending(m_display) == 0)
        poll(&watch, 1, waitMs);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MapNotify)
            m_mapped.push_back(event.xmap.window);
        else if (event.type == UnmapNotify || event.type == DestroyNotify)
            std::erase(m_mapped,
                       event.type == UnmapNotify ? event.xunmap.window
                                                 : event.xdestroywindow.window);
    }
}

std::vector<XWindow> XSession::shownWindows() const
{
    std::vector<XWindow> shown = m_mapped;
    // Without a window manager the programs' top-level windows are children of the root
    // themselves, so m_mapped already has them.
    if (m_windowManager <= 0)
        return shown;
    // A window manager maps its frames on the root; the programs' windows are in its list.
    for (XWindow client : rootWindows("_NET_CLIENT_LIST")) {
        XWindowAttributes attributes {};
        // The list also names windows that are not visible, such as minimised ones.
        if (XGetWindowAttributes(m_display, client, &attributes)
            && attributes.map_state == IsViewable)
            shown.push_back(client);
    }
    return shown;
}

std::optional<long> XSession::windowPid(XWindow window) const
{
    const auto pid
        = property<unsigned long>(m_display, window, atom("_NET_WM_PID"), XA_CARDINAL, 1);
    return pid.size() == 1 ? std::optional<long>(long(pid.front())) : std::nullopt;
}

XWindow XSession::waitForWindow(pid_t pid, const std::function<bool(XWindow)> &match, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        // Taking events first brings m_mapped up to date, and its wait of up to 5 ms paces the
        // loop. A timeout of 0 still gives one look. A window without a process id never matches.
        takeEvents(5);
        for (XWindow w : shownWindows()) {
            if (windowPid(w) == pid && match(w))
                return w;
        }
    } while (waited.elapsed() < timeoutMs);
    return 0;
}

bool XSession::waitForUnmap(XWindow window, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        takeEvents(5);
        const std::vector<XWindow> shown = shownWindows();
        // Absence from the list is the whole test, so a window that was never shown also counts as
        // unmapped.
        if (std::find(shown.begin(), shown.end(), window) == shown.end())
            return true;
    } while (waited.elapsed() < timeoutMs);
    return false;
}

QString XSession::title(XWindow window) const
{
    const auto name
        = property<char>(m_display, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 1024);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QRect XSession::geometry(XWindow window) const
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame. Translating the window's origin gives its place on the screen.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool XSession::isOverrideRedirect(XWindow window) const
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.override_redirect;
}

void XSession::click(XWindow window, QPoint at, unsigned button)
{
    // The point counts from the window's corner: (52, 463) in a window at (100, 50) becomes (152,
    // 513). The click goes to whatever lies on top there, so the target must not be covered.
    const QPoint onScreen = geometry(window).topLeft() + at;
    XTestFakeMotionEvent(m_display, -1, onScreen.x(), onScreen.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XFlush(m_display);
}

void XSession::chord(const std::vector<unsigned long> &keysyms)
{
    // Keys are released in reverse order, so a modifier listed first is held for as long as the
    // key after it is down.
    for (unsigned long keysym : keysyms)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), True, CurrentTime);
    for (auto k = keysyms.rbegin(); k != keysyms.rend(); ++k)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *k), False, CurrentTime);
    XFlush(m_display);
}

void XSession::focus(XWindow window)
{
    // The server refuses the focus to a window that is not viewable, and ignoreXErrors() swallows
    // that error.
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XFlush(m_display);
}

void XSession::requestClose(XWindow window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It is a
    // request, which the program may answer with a question.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

QColor XSession::pixel(XWindow window, QPoint at) const
{
    const QImage shown = image(window, QRect(at, QSize(1, 1)));
    return shown.isNull() ? QColor() : shown.pixelColor(0, 0);
}

QImage XSession::image(XWindow window, const QRect &area) const
{
    XImage *shown = XGetImage(m_display, window, area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    // Reading fails for a window that is gone or not viewable. The null image then becomes an
    // invalid colour in pixel().
    if (!shown)
        return {};
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        // The server was started with a depth of 24, so the low 24 bits are the colour.
        for (int x = 0; x < area.width(); ++x)
            result.setPixel(x, y, QRgb(XGetPixel(shown, x, y) & 0xffffff));
    }
    XDestroyImage(shown);
    return result;
}

XSession::SizeHints XSession::sizeHints(XWindow window) const
{
    XSizeHints hints {};
    long supplied = 0;
    SizeHints result;
    if (!XGetWMNormalHints(m_display, window, &hints, &supplied))
        return result;
    // A size whose flag the program did not set keeps the value of a fresh SizeHints.
    if (hints.flags & PMinSize)
        result.minimum = QSize(hints.min_width, hints.min_height);
    if (hints.flags & PMaxSize)
        result.maximum = QSize(hints.max_width, hints.max_height);
    return result;
}

std::optional<XSession::MotifHints> XSession::motifHints(XWindow window) const
{
    const Atom motif = atom("_MOTIF_WM_HINTS");
    const auto values = property<unsigned long>(m_display, window, motif, motif, 5);
    // Fewer than three values, or no property, count as no hints. The same atom serves as name and
    // type.
    if (values.size() < 3)
        return std::nullopt;
    return MotifHints {values[0], values[1], values[2]};
}

QStringList XSession::windowTypes(XWindow window) const
{
    QStringList names;
    for (Atom type : property<Atom>(m_display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 16)) {
        char *name = XGetAtomName(m_display, type);
        names << QString::fromLatin1(name);
        XFree(name);
    }
    return names;
}

XWindow XSession::transientFor(XWindow window) const
{
    Window owner = 0;
    return XGetTransientForHint(m_display, window, &owner) ? owner : 0;
}

QImage XSession::icon(XWindow window) const
{
    // Width, height, then the pixels as ARGB, each a long; a small icon is well within the length.
    const auto values
        = property<unsigned long>(m_display, window, atom("_NET_WM_ICON"), XA_CARDINAL, 1 << 16);
    QImage result;
    if (values.size() < 2)
        return result;
    const unsigned long w = values[0];
    const unsigned long h = values[1];
    // The sizes are bounded before they are multiplied. An icon of 16 x 16 needs 258 values, and
    // its pixel (3, 2) is value 2 + 2 * 16 + 3 = 37. Of the square icons, 255 x 255 with 65027
    // values is the largest within the 65536 read; a larger one gives a null image. Further icons
    // after the first are ignored.
    if (w > 0 && h > 0 && w <= 1024 && h <= 1024 && values.size() >= 2 + w * h) {
        result = QImage(int(w), int(h), QImage::Format_ARGB32);
        for (unsigned long y = 0; y < h; ++y) {
            for (unsigned long x = 0; x < w; ++x)
                result.setPixel(int(x), int(y), QRgb(values[2 + y * w + x] & 0xffffffff));
        }
    }
    return result;
}

std::vector<XWindow> XSession::rootWindows(const char *name) const
{
    return property<XWindow>(m_display, DefaultRootWindow(m_display), atom(name), AnyPropertyType,
                             1024);
}

std::vector<XWindow> XSession::stackingOrder() const
{
    // The EWMH orders this list from bottom to top, so the last window is the uppermost.
    return rootWindows("_NET_CLIENT_LIST_STACKING");
}

XWindow XSession::activeWindow() const
{
    const std::vector<XWindow> active = rootWindows("_NET_ACTIVE_WINDOW");
    // The result is 0 without the property, and also where the window manager stores 0 because no
    // window is active.
    return active.empty() ? 0 : active.front();
}
