// The backtracking run through the real window: the walk, its pauses, the stop at the exit, the
// end.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <map>
#include <vector>

namespace {

struct Step
{
    Cell cell;
    bool entered; // false: the walk has left the cell
    bool operator==(const Step &) const = default;
};

// What the picture shows at every pause, as a viewer of the window sees the walk.
struct WalkWatcher
{
    std::vector<Step> steps;
    std::vector<Cell> route;
    std::map<Cell, int> timesEntered;
    std::size_t longestRoute = 0;
    std::vector<std::string> faults;
};

struct StopSeen
{
    int pauses = -1;
    std::size_t entered = 0;
    std::vector<Cell> route;
    std::set<Cell> markedOnScreen;
    QString label;
    bool weiterShown = false;
    bool startEnabled = true;
    bool beendenEnabled = true;
    bool stoodStill = false;
};

bool adjacent(Cell a, Cell b)
{
    return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
}

} // namespace

class BacktrackingRun : public KachelgangWindow
{
protected:
    // The running state, as it must hold at every pause.
    void checkRunning(WalkWatcher &watcher) const
    {
        if (!window->Anzeigefeld->caption().isEmpty() || window->btnWeiter->isVisible()
            || window->btnStart->isEnabled() || window->btnBeenden->isEnabled())
            watcher.faults.push_back("not in the running state at pause "
                                     + std::to_string(clock.idleCount()));
    }

    // Finds the one cell whose picture changed since the last pause.
    void notePause(WalkWatcher &watcher, std::set<Cell> &marked) const
    {
        const std::set<Cell> now = shownCells(tiMark);
        std::vector<Cell> added, removed;
        std::set_difference(now.begin(), now.end(), marked.begin(), marked.end(),
                            std::back_inserter(added));
        std::set_difference(marked.begin(), marked.end(), now.begin(), now.end(),
                            std::back_inserter(removed));
        marked = now;
        if (added.size() + removed.size() != 1) {
            watcher.faults.push_back("not one change at pause "
                                     + std::to_string(clock.idleCount()));
            return;
        }
        if (!added.empty()) {
            const Cell cell = added.front();
            if (!watcher.route.empty() && !adjacent(watcher.route.back(), cell))
                watcher.faults.push_back("a jump");
            watcher.route.push_back(cell);
            ++watcher.timesEntered[cell];
            watcher.longestRoute = std::max(watcher.longestRoute, watcher.route.size());
            watcher.steps.push_back({cell, true});
        } else {
            if (watcher.route.empty() || watcher.route.back() != removed.front())
                watcher.faults.push_back("left a cell that is not the tip of the route");
            else
                watcher.route.pop_back();
            watcher.steps.push_back({removed.front(), false});
        }
    }

    TestClock clock;
};

TEST_F(BacktrackingRun, WalksEveryReachableCellOnceAndStopsOnceAtTheExit)
{
    WalkWatcher watcher;
    std::set<Cell> marked;
    clock.onIdle = [&] {
        checkRunning(watcher);
        notePause(watcher, marked);
        if (!showsStoredMaze(true))
            watcher.faults.push_back("a cell shows what it does not hold");
    };

    std::vector<StopSeen> stops;
    const ClickWhenShown weiter(window->btnWeiter, [&] {
        StopSeen stop;
        stop.pauses = clock.idleCount();
        stop.entered = watcher.timesEntered.size();
        stop.route = watcher.route;
        stop.markedOnScreen = shownCells(tiMark);
        stop.label = window->Anzeigefeld->caption();
        stop.weiterShown = window->btnWeiter->isVisible();
        stop.startEnabled = window->btnStart->isEnabled();
        stop.beendenEnabled = window->btnBeenden->isEnabled();
        // Only Weiter lets the run go on: until then no pause passes.
        stop.stoodStill = !QTest::qWaitFor(
            [&] { return clock.idleCount() != stop.pauses || !window->btnWeiter->isVisible(); },
            60);
        stops.push_back(stop);
    });
    userActions::click(window->btnStart);

    EXPECT_TRUE(watcher.faults.empty()) << watcher.faults.front();
    EXPECT_EQ(clock.idleCount(), 234);
    EXPECT_EQ(clock.idleTime(), 234u * 200u) << "every pause ends as soon as 200 ms have passed";

    // 117 cells entered, each once, none of the closed pocket.
    EXPECT_EQ(watcher.timesEntered.size(), 117u);
    for (const auto &[cell, times] : watcher.timesEntered) {
        EXPECT_EQ(times, 1) << cell.first << "," << cell.second;
        EXPECT_TRUE(storedCells(tiPath).count(cell)) << cell.first << "," << cell.second;
        EXPECT_FALSE(cell.second == 1 && cell.first >= 11 && cell.first <= 14);
        EXPECT_FALSE(cell.first == 13 && cell.second >= 2 && cell.second <= 5);
    }
    EXPECT_EQ(watcher.longestRoute, 60u);
    EXPECT_TRUE(watcher.route.empty());

    // The dead end to the right of the start is entered, drawn back, and then the walk turns down.
    const std::vector<Step> first
        = {{{1, 1}, true}, {{2, 1}, true}, {{2, 1}, false}, {{1, 2}, true}, {{1, 3}, true}};
    ASSERT_GE(watcher.steps.size(), first.size());
    EXPECT_EQ(std::vector(watcher.steps.begin(), watcher.steps.begin() + 5), first);
    EXPECT_EQ(watcher.steps.back(), (Step {{1, 1}, false})) << "the start is left last";

    // The one stop: at the exit, with the route from the start to its neighbour on screen.
    ASSERT_EQ(stops.size(), 1u);
    const StopSeen &stop = stops.front();
    EXPECT_EQ(stop.pauses, 133);
    EXPECT_EQ(stop.entered, 93u);
    ASSERT_EQ(stop.route.size(), 53u);
    EXPECT_EQ(stop.route.front(), (Cell {1, 1}));
    EXPECT_EQ(stop.route.back(), (Cell {18, 6}));
    EXPECT_EQ(stop.markedOnScreen, std::set<Cell>(stop.route.begin(), stop.route.end()));
    EXPECT_EQ(stop.label, QStringLiteral("Ausgang gefunden"));
    EXPECT_TRUE(stop.weiterShown);
    EXPECT_FALSE(stop.startEnabled);
    EXPECT_FALSE(stop.beendenEnabled);
    EXPECT_TRUE(stop.stoodStill);

    // Finished: the stored maze on screen again, while the board keeps the walk's marks.
    EXPECT_TRUE(showsStoredMaze());
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_FALSE(window->btnStart->isEnabled());
    EXPECT_FALSE(window->btnWeiter->isVisible());
    EXPECT_TRUE(window->btnBeenden->isEnabled());
    EXPECT_FALSE(WaitForWeiter);
    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            const bool entered = watcher.timesEntered.count({c, r}) > 0;
            if (entered)
                EXPECT_EQ(Board[r][c], tiMark) << c << "," << r;
            else
                EXPECT_NE(Board[r][c], tiMark) << c << "," << r;
        }
    }
}

// The pause of this program ends as soon as the elapsed time is at least Ms, also across the
// wrap of the tick, and hands messages over at least once.
TEST(PauseFor, EndsAtTheFirstPassWithAtLeastItsLengthElapsed)
{
    struct Case
    {
        std::uint32_t start;
        std::int32_t ms;
        std::int32_t step;
        int idles;
    };
    const Case cases[] = {
        {1000, 0, 0, 0},        {1000, 200, 0, 1},  {0xFFFFFF00u, 200, 0, 1},
        {0xFFFFFFFFu, 1, 0, 1}, {1000, 200, 7, 29}, {0xFFFFFFF0u, 200, 30, 7},
    };
    for (const Case &c : cases) {
        TestClock clock(c.start);
        clock.setStep(c.step);
        int passes = 0;
        QMetaObject::invokeMethod(
            qApp, [&] { ++passes; }, Qt::QueuedConnection);
        PauseFor(c.ms);
        EXPECT_EQ(clock.idleCount(), c.idles) << c.start << " " << c.ms;
        EXPECT_EQ(clock.now() - c.start, std::uint32_t(c.ms)) << c.start << " " << c.ms;
        EXPECT_GE(passes, 1) << "messages are handed over at least once";
    }
}
