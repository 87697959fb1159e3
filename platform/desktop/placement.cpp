// The rule for where a side window goes: in free room beside its owner, in a new row with the
// owner moved aside, or over the others; rectangles only, no windows.
#include "platform/desktop/placement.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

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

// The stretches of the screen's width that no window takes, less a besideGap beside each window.
std::vector<Span> freeSpans(const QRect &screen, std::vector<QRect> taken)
{
    std::sort(taken.begin(), taken.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    std::vector<Span> spans;
    int from = screen.left();
    for (const QRect &frame : taken) {
        if (frame.left() - besideGap > from)
            spans.push_back({from, frame.left() - besideGap});
        from = std::max(from, frame.right() + 1 + besideGap);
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
        least += besideGap + s.narrowest;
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
    int left = movedOwner.right() + 1 + besideGap;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QRect frame = besideAt(left, widths[i], movedOwner, screen, sizes[i]);
        if (i < open.size())
            placement.open.push_back(frame);
        else
            placement.window = frame;
        left += widths[i] + besideGap;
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
    if (owner.width() + besideGap + size.narrowest <= screen.width()) {
        placement.owner.moveLeft(screen.left());
        const int room = screen.right() - placement.owner.right() - besideGap;
        placement.window = besideAt(placement.owner.right() + 1 + besideGap,
                                    std::min(size.width, room), placement.owner, screen, size);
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

} // namespace platform
