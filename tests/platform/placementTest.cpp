// Side windows beside their owner: in free room, in a new row with the owner moved aside, and
// only over each other, never over the owner, when the screen is too narrow.
#include "platform/desktop/placement.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

using platform::OpenSideWindow;
using platform::placeBeside;
using platform::SideWindowSize;

constexpr SideWindowSize ablauf {440, 380, 680};
constexpr SideWindowSize help {520, 240, 480};

bool overlap(const QRect &a, const QRect &b)
{
    return a.intersects(b);
}

} // namespace

TEST(Placement, OneSideWindowInFreeRoomOrWithTheOwnerMovedAside)
{
    struct Case
    {
        const char *where;
        QRect screen;
        QRect owner;
        QRect window;
        QRect ownerAfter;
    };
    const QRect wide(0, 0, 1920, 1080);
    const Case cases[] = {
        {"right", wide, {643, 269, 634, 523}, {1285, 269, 440, 680}, {643, 269, 634, 523}},
        {"left, no room on the right",
         wide,
         {1200, 100, 634, 523},
         {752, 100, 440, 680},
         {1200, 100, 634, 523}},
        {"narrower on the wider side",
         wide,
         {420, 100, 1000, 523},
         {1428, 100, 440, 680},
         {420, 100, 1000, 523}},
        {"kept on the screen", wide, {0, 900, 1880, 400}, {48, 400, 440, 680}, {0, 900, 1880, 400}},
        {"at least the lowest height",
         wide,
         {10, 10, 200, 100},
         {218, 10, 440, 680},
         {10, 10, 200, 100}},
        // The owner centred on a projector's screen with a panel below: it moves left as far as
        // needed, and the window keeps its least height on the free area.
        {"owner moved aside",
         {0, 0, 1280, 690},
         {323, 83, 634, 523},
         {840, 10, 440, 680},
         {198, 83, 634, 523}},
        {"narrower when the whole row is too wide",
         {0, 0, 1024, 690},
         {195, 83, 634, 523},
         {642, 10, 382, 680},
         {0, 83, 634, 523}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        const platform::Placement p = placeBeside(c.owner, {}, c.screen, ablauf);
        EXPECT_EQ(p.window, c.window);
        EXPECT_EQ(p.owner, c.ownerAfter);
    }
}

TEST(Placement, ThreeWindowsShareTheScreenWithoutCoveringOneAnother)
{
    struct Case
    {
        const char *where;
        QRect screen;
        QRect owner;
    };
    const Case cases[] = {
        {"1280 x 720 with a panel", {0, 0, 1280, 690}, {323, 83, 634, 523}},
        {"1366 x 768", {0, 0, 1366, 768}, {366, 122, 634, 523}},
        {"Kachelgang on 1280 x 720", {0, 0, 1280, 720}, {375, 45, 532, 630}},
        {"1920 x 1080 at scale 1.5 with a panel", {0, 24, 1280, 696}, {323, 110, 634, 523}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        // "Ablauf" first, then the help; and the other way round.
        for (const auto &[first, second] : {std::pair {ablauf, help}, std::pair {help, ablauf}}) {
            const platform::Placement one = placeBeside(c.owner, {}, c.screen, first);
            const platform::Placement two
                = placeBeside(one.owner, {OpenSideWindow {one.window, first}}, c.screen, second);
            const QRect frames[] = {two.owner, two.open.at(0), two.window};
            EXPECT_EQ(two.owner.size(), c.owner.size());
            for (const QRect &f : frames)
                EXPECT_TRUE(c.screen.contains(f)) << f.x() << "," << f.y();
            EXPECT_FALSE(overlap(frames[0], frames[1]));
            EXPECT_FALSE(overlap(frames[0], frames[2]));
            EXPECT_FALSE(overlap(frames[1], frames[2]));
            EXPECT_GE(two.open[0].width(), first.narrowest);
            EXPECT_GE(two.window.width(), second.narrowest);
        }
    }
}

TEST(Placement, TooNarrowAScreenCoversTheSideWindowsButNotTheOwner)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect owner(200, 100, 634, 523);
    const platform::Placement one = placeBeside(owner, {}, screen, ablauf);
    const platform::Placement two
        = placeBeside(one.owner, {OpenSideWindow {one.window, ablauf}}, screen, help);
    EXPECT_FALSE(overlap(two.window, two.owner));
    EXPECT_TRUE(screen.contains(two.window));
    EXPECT_EQ(two.open.at(0), one.window) << "the open window stays";

    // An owner as wide as the screen leaves no room: over it, its corner in sight.
    const platform::Placement over = placeBeside({0, 0, 1024, 600}, {}, screen, help);
    EXPECT_EQ(over.window.topLeft(), QPoint(48, 48));
}
