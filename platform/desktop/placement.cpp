// Placing a window beside its owner and the owner's other side windows, never over the owner.
#include "platform/desktop/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr int gap = 8;
constexpr int overlapOffset = 48;

int heightFor(const QRect &owner, const QRect &screen, const SideWindowSize &size)
{
    return qMin(qMax(owner.height(), size.lowest), screen.height());
}

QRect besideAt(int left, int width, const QRect &owner, const QRect &screen,
               const SideWindowSize &size)
{
    const int height = heightFor(owner, screen, size);
    const int top = qBound(screen.top(), owner.top(), screen.bottom() + 1 - height);
    return {left, top, width, height};
}

struct Span
{
    int left;
    int end; // one past the last column
};

// The stretches of the screen's width that no window takes, less a gap beside each window.
std::vector<Span> freeSpans(const QRect &screen, std::vector<QRect> taken)
{
    std::sort(taken.begin(), taken.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    std::vector<Span> spans;
    int from = screen.left();
    for (const QRect &frame : taken) {
        if (frame.left() - gap > from)
            spans.push_back({from, frame.left() - gap});
        from = std::max(from, frame.right() + 1 + gap);
    }
    if (screen.right() + 1 > from)
        spans.push_back({from, screen.right() + 1});
    return spans;
}

// The widest place in free room, the right of the owner first; none if no room is wide enough.
std::optional<QRect> inFreeRoom(const QRect &owner, const std::vector<OpenSideWindow> &open,
                                const QRect &screen, const SideWindowSize &size)
{
    std::vector<QRect> taken {owner};
    for (const OpenSideWindow &window : open)
        taken.push_back(window.frame);
    std::vector<Span> spans = freeSpans(screen, taken);
    std::stable_partition(spans.begin(), spans.end(),
                          [&](const Span &span) { return span.left > owner.left(); });
    std::optional<QRect> best;
    for (const Span &span : spans) {
        const int width = std::min(size.width, span.end - span.left);
        if (width < size.narrowest || (best && width <= best->width()))
            continue;
        const bool rightOfOwner = span.left > owner.left();
        const int left = rightOfOwner ? span.left : span.end - width;
        best = besideAt(left, width, owner, screen, size);
    }
    return best;
}

// The owner moved aside as little as it takes, then the side windows in the order they opened,
// narrower by their share of what is missing.
std::optional<Placement> inNewRow(const QRect &owner, const std::vector<OpenSideWindow> &open,
                                  const QRect &screen, const SideWindowSize &size)
{
    std::vector<SideWindowSize> sizes;
    for (const OpenSideWindow &window : open)
        sizes.push_back(window.size);
    sizes.push_back(size);
    int least = owner.width();
    int slack = 0;
    for (const SideWindowSize &s : sizes) {
        least += gap + s.narrowest;
        slack += s.width - s.narrowest;
    }
    if (least > screen.width() || owner.height() > screen.height())
        return {};
    const int spare = std::min(slack, screen.width() - least);
    std::vector<int> widths;
    int total = least;
    for (const SideWindowSize &s : sizes) {
        const int share = slack == 0 ? 0 : (s.width - s.narrowest) * spare / slack;
        widths.push_back(s.narrowest + share);
        total += share;
    }
    QRect movedOwner = owner;
    movedOwner.moveTo(qBound(screen.left(), owner.left(), screen.right() + 1 - total),
                      qBound(screen.top(), owner.top(), screen.bottom() + 1 - owner.height()));
    Placement placement {{}, movedOwner, {}};
    int left = movedOwner.right() + 1 + gap;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QRect frame = besideAt(left, widths[i], movedOwner, screen, sizes[i]);
        if (i < open.size())
            placement.open.push_back(frame);
        else
            placement.window = frame;
        left += widths[i] + gap;
    }
    return placement;
}

} // namespace

Placement placeBeside(const QRect &owner, const std::vector<OpenSideWindow> &open,
                      const QRect &screen, const SideWindowSize &size)
{
    Placement placement {{}, owner, {}};
    for (const OpenSideWindow &window : open)
        placement.open.push_back(window.frame);
    if (const std::optional<QRect> free = inFreeRoom(owner, open, screen, size)) {
        placement.window = *free;
        return placement;
    }
    if (const std::optional<Placement> row = inNewRow(owner, open, screen, size))
        return *row;
    // Too many windows for the screen: the new one goes over the other side windows.
    if (owner.width() + gap + size.narrowest <= screen.width()) {
        placement.owner.moveLeft(screen.left());
        const int room = screen.right() - placement.owner.right() - gap;
        placement.window = besideAt(placement.owner.right() + 1 + gap, std::min(size.width, room),
                                    placement.owner, screen, size);
        return placement;
    }
    const int width = qMin(size.width, screen.width());
    const int height = heightFor(owner, screen, size);
    placement.window
        = QRect(qBound(screen.left(), owner.left() + overlapOffset, screen.right() + 1 - width),
                qBound(screen.top(), owner.top() + overlapOffset, screen.bottom() + 1 - height),
                width, height);
    return placement;
}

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

// The margins of a window's frame as the window system tells them, or none while it tells none.
// A frame measured while the window manager was still building it is smaller than the window
// inside (margins below zero) and may stay so for a while: then the margins last told right
// for any window stand in, as one window manager frames all windows alike.
QMargins &lastToldMargins()
{
    static QMargins lastRight;
    return lastRight;
}

std::optional<QMargins> toldMargins(const QWidget *window)
{
    QMargins &lastRight = lastToldMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return lastRight.isNull() ? std::nullopt : std::optional<QMargins>(lastRight);
    if (margins.isNull())
        return std::nullopt;
    lastRight = margins;
    return margins;
}

// A window back from full screen tells no frame until the window manager has framed it again;
// the margins last told stand in, or the keeper would shrink its inside by the frame.
QMargins marginsOf(const QWidget *window)
{
    return toldMargins(window).value_or(window->isFullScreen() ? QMargins() : lastToldMargins());
}

// A window not shown yet has no frame; it will get the one its owner has.
QMargins marginsFor(const QWidget *window, const QWidget *owner)
{
    return marginsOf(window->isVisible() || !owner ? window : owner);
}

// Window systems differ in whether a window not yet framed is placed by its frame or by its
// inside, and a frame may not be known yet; once it has come, the window takes the place and
// size it was meant to have.
class FrameKeeper : public QObject
{
    Q_OBJECT
public:
    FrameKeeper(QWidget *window, const QRect &frame)
        : QObject(window), m_window(window), m_frame(frame)
    {
        window->installEventFilter(this);
        // The frame's extents may come after the last move the window is told of, so the keeper
        // also looks now and then. A loaded machine may take seconds to frame a new window; the
        // keeper goes once the frame is right, so a user's own move later is never undone.
        auto *look = new QTimer(this);
        connect(look, &QTimer::timeout, this, &FrameKeeper::check);
        look->start(100);
        QTimer::singleShot(10000, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize)
            check();
        return false;
    }

private:
    void check()
    {
        QWidget *window = m_window;
        const std::optional<QMargins> margins = toldMargins(window);
        if (!window->isVisible() || !margins || m_pending)
            return;
        const QRect inside = window->geometry();
        const QRect frame = inside.marginsAdded(*margins);
        if (frame == m_frame || m_corrections == 10) {
            deleteLater();
            return;
        }
        ++m_corrections;
        m_pending = true;
        const QSize size = m_frame.marginsRemoved(*margins).size();
        QTimer::singleShot(0, this, [this, window, at = m_frame.topLeft(), size] {
            m_pending = false;
            window->resize(size);
            window->move(at);
        });
    }

    QWidget *m_window;
    QRect m_frame;
    int m_corrections = 0;
    bool m_pending = false;
};

// A main window moved aside for a side window goes back when that window closes, unless the
// user has moved it since; a minimised side window keeps its room.
class OwnerReturn : public QObject
{
    Q_OBJECT
public:
    OwnerReturn(QWidget *window, QWidget *owner, QPoint was, QPoint movedTo)
        : QObject(window), m_owner(owner), m_was(was), m_movedTo(movedTo)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Hide || window->isMinimized())
            return false;
        if (m_owner && m_owner->isVisible() && frameOf(m_owner).topLeft() == m_movedTo)
            m_owner->move(m_was);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_owner;
    QPoint m_was;
    QPoint m_movedTo;
};

void setFrame(QWidget *window, const QRect &frame, const QMargins &margins)
{
    for (FrameKeeper *keeper : window->findChildren<FrameKeeper *>(Qt::FindDirectChildrenOnly))
        delete keeper;
    window->resize(frame.marginsRemoved(margins).size());
    window->move(frame.topLeft());
    new FrameKeeper(window, frame);
}

} // namespace

QRect frameOf(const QWidget *window)
{
    return window->geometry().marginsAdded(marginsOf(window));
}

void placeFrame(QWidget *window, const QRect &frame)
{
    setFrame(window, frame, marginsFor(window, nullptr));
}

namespace {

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
        for (OwnerReturn *earlier : window->findChildren<OwnerReturn *>(Qt::FindDirectChildrenOnly))
            delete earlier;
        new OwnerReturn(window, ownerWindow, ownerFrame.topLeft(), placement.owner.topLeft());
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
            && ownerWidth + gap + fitted.narrowest <= area.width();
    }
    if (frame.width() > area.width() || frame.height() > area.height())
        return false;
    // The board is never covered: each side window, however narrow, goes beside it.
    for (const OpenSideWindow &side : openBeside(window).open) {
        if (frame.width() + gap + side.size.narrowest > area.width())
            return false;
    }
    return true;
}

} // namespace platform

#include "placement.moc"
