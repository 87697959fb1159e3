// Kachelgang's walk in the window "Ablauf": the route as the open calls at every pause and at
// the exit, the final figures, stepping, and F2 from the window's controls.
#include "platform/testing/clickWhenShown.h"
#include "tests/support/kachelgang/kachelgangFixture.h"
#include "tests/support/shownView.h"

#include "kachelgang/uKachelgang.h"
#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/testing/testClock.h"
#include "runview/window/runView.h"
#include "runview/window/timeline.h"
#include "tests/support/userActions.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One cell of the route, column first, as the calls are written. The equality serves both the
// check of the route's tip and the comparison of whole lists.
struct Route
{
    int col;
    int row;
    bool operator==(const Route &) const = default;
};

} // namespace

// Rebuilds the walk's route from what is drawn on the picture and holds it against what the window
// "Ablauf" shows. Each drawn tile reaches noteDrawn, which lengthens or shortens route; the tests
// then compare route with the open calls, the counters and the tree. Since route comes from the
// picture and not from the view, an error in the view cannot hide in both.
class WalkView : public KachelgangWindow
{
protected:
    // The base's SetUp has to come first, because the connection already uses window. With the
    // window as context object, the connection ends when the window is destroyed.
    void SetUp() override
    {
        KachelgangWindow::SetUp();
        QObject::connect(window->Bildflaeche, &platform::Image::canvasDrawn, window.get(),
                         [this](const QRect &area) { noteDrawn(area); });
    }

    void openView()
    {
        shownView::pressF2(window.get());
        ASSERT_NE(view(), nullptr);
        ASSERT_TRUE(view()->isVisible());
    }

    // Walks, pressing Weiter at the stop after `atStop` has looked.
    void walk(const std::function<void()> &atStop = {})
    {
        // The presser must exist before Start is clicked and live until the click returns: the
        // walk runs inside that click and waits at the exit for Weiter.
        const ClickWhenShown weiter(window->btnWeiter, atStop);
        window->btnStart->click();
    }

    // Accepts more calls than route cells, since a call can be open whose cell carries no mark.
    // Each route cell must equal the call at its place, and that call must name the direction to
    // the next call. The next cell is taken from calls, not route, so the last marked cell is
    // checked too when one more call follows it. Note that direction takes the row first.
    bool routeMatches(const std::vector<shownView::Call> &calls) const
    {
        if (calls.size() < route.size())
            return false;
        for (std::size_t i = 0; i < route.size(); ++i) {
            if (calls[i].first != route[i].col || calls[i].second != route[i].row)
                return false;
            if (i + 1 < calls.size()
                && calls[i].doing
                    != shownView::direction(route[i].row, route[i].col, calls[i + 1].second,
                                            calls[i + 1].first))
                return false;
        }
        return true;
    }

    // The marked cells from the start to the tip, changed only by noteDrawn.
    std::vector<Route> route;

private:
    // Turns the drawn area's pixels into a cell: a left edge at 19 * TileSize gives column 19. A
    // trail tile is added at the tip; any other tile removes the tip only if drawn on that very
    // cell, so other drawing leaves the route alone. This relies on each mark being drawn once and
    // on the trail being cleared from its tip backwards.
    void noteDrawn(const QRect &area)
    {
        const Route cell {area.left() / TileSize, area.top() / TileSize};
        if (window->ShownTileName(cell.col, cell.row) == QStringLiteral("Spur"))
            route.push_back(cell);
        else if (!route.empty() && route.back() == cell)
            route.pop_back();
    }
};

TEST_F(WalkView, TheOpenCallsAreTheRouteAtEveryPauseAndAtTheExit)
{
    TestClock clock;
    openView();
    EXPECT_EQ(shownView::codeList(view())->line(0), QStringLiteral("Suche(Spalte, Zeile):"));
    std::vector<std::string> faults;
    int greatestRoute = 0;
    // A pause comes either just after a cell is marked, with as many calls as marks, or just after
    // its mark is cleared, with its call still open and so one call more. Entering (2, 1) from (1,
    // 1) gives 2 calls and 2 marks, then 2 calls and 1 mark.
    clock.onIdle = [&] {
        const auto calls = shownView::calls(view());
        const int marked = shownView::counter(view(), QStringLiteral("markierte Felder jetzt"));
        const bool afterMark = calls.size() == route.size();
        if (!routeMatches(calls) || (!afterMark && calls.size() != route.size() + 1)
            || marked != int(route.size()))
            faults.push_back("pause " + std::to_string(clock.idleCount()));
        greatestRoute = std::max(greatestRoute, int(route.size()));
    };
    int stops = 0;
    // The exit's call is open but its cell is not marked, hence 54 calls for 53 marks. Of the 93
    // cells entered, 40 have been left again with two pauses each and 53 have had one: 80 + 53 =
    // 133.
    walk([&] {
        ++stops;
        const auto calls = shownView::calls(view());
        EXPECT_EQ(route.size(), 53u);
        EXPECT_EQ(calls.size(), route.size() + 1);
        EXPECT_TRUE(routeMatches(calls));
        EXPECT_EQ(calls.back(), (shownView::Call {19, 6, QStringLiteral("Ausgang erreicht")}));
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("Pausen")), 133);
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("betretene Felder")), 93);
        EXPECT_EQ(shownView::markedLine(view()), 4);
    });
    clock.onIdle = nullptr;
    EXPECT_EQ(faults, std::vector<std::string>());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(greatestRoute, 60);
    ASSERT_TRUE(shownView::showsRunEnded(view()));

    struct Figure
    {
        const char *name;
        int value;
    };
    // The start's call and four from each of the 117 cells entered make 469 calls. Two pauses per
    // cell make 234, and the greatest depth is the longest route of 60 plus one call beyond its
    // tip.
    const Figure finals[] = {
        {"Aufrufe bisher", 1 + 4 * 117}, {"Aufruftiefe jetzt", 0},  {"größte Aufruftiefe", 61},
        {"markierte Felder jetzt", 0},   {"betretene Felder", 117}, {"Pausen", 234},
        {"erreichte Ausgänge", 1},
    };
    for (const Figure &f : finals)
        EXPECT_EQ(shownView::counter(view(), QString::fromUtf8(f.name)), f.value) << f.name;
    EXPECT_EQ(clock.idleCount(), 234) << "the view leaves the pauses as they are";
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
}

TEST_F(WalkView, SteppingHoldsEachPauseUntilTheNextStepAndEndsWhenTurnedOff)
{
    TestClock clock;
    openView();
    shownView::steppingBox(view())->setFocus();
    QTest::keyClick(shownView::steppingBox(view()), Qt::Key_Space);
    ASSERT_TRUE(shownView::steppingBox(view())->isChecked())
        << "Space ticks the box that has the focus";
    int held = 0;
    std::vector<Route> firstRoutes;
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->btnWeiter->isVisible())
                window->btnWeiter->click();
            // Once the box is cleared a late tick must not tick it again.
            else if (shownView::steppingBox(view())->isChecked()
                     && shownView::stepButton(view())->isEnabled()) {
                if (held < 4)
                    firstRoutes.push_back(route.back());
                // The first nine held pauses are released by Space on the step button; the tenth
                // clears the box instead, and the walk runs on by itself.
                if (++held < 10) {
                    shownView::stepButton(view())->setFocus();
                    QTest::keyClick(shownView::stepButton(view()), Qt::Key_Space);
                } else {
                    shownView::steppingBox(view())->click();
                }
            }
            return *done;
        },
        1);
    window->btnStart->click();
    *done = true;
    // The tip of the route at each held pause: the dead end at (2, 1) is entered and left, one
    // step each, before the walk turns down.
    EXPECT_EQ(firstRoutes, (std::vector<Route> {{1, 1}, {2, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(held, 10);
    // The ten held pauses do not pass through the clock, yet the view's counter includes them.
    EXPECT_EQ(clock.idleCount(), 234 - 10);
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Pausen")), 234);
}

TEST_F(WalkView, F2OpensItFromEveryButtonButNotOverTheCloseQuestion)
{
    for (QWidget *control :
         {static_cast<QWidget *>(window->btnStart), static_cast<QWidget *>(window->btnBeenden)}) {
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        openView();
        view()->close();
        // The window must be active again before the next button can take the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    }
    bool asked = false;
    // The answer is arranged before close, which waits for the question to be answered. The flag
    // asked proves that the check inside really ran.
    userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *box) {
        asked = true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_F2);
        EXPECT_FALSE(view()->isVisible());
    });
    window->close();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(view()->isVisible());
}

TEST_F(WalkView, EveryStopAndASampleOfPausesLookAsTheyDidLiveOnThePicture)
{
    TestClock clock;
    openView();
    // The picture as the user sees it, tile by tile.
    const auto picture = [this] {
        QStringList cells;
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col)
                cells << window->ShownTileName(col, row);
        }
        return cells;
    };
    std::vector<shownView::ShownStep> seen;
    // The view is refreshed first, so that the step kept is the current one and not an earlier
    // display.
    const auto keep = [&] {
        view()->refresh();
        seen.push_back(shownView::shownStep(view(), picture));
    };
    clock.onIdle = [&] {
        if (clock.idleCount() % 11 == 0)
            keep();
    };
    walk(keep);
    clock.onIdle = nullptr;
    ASSERT_GE(seen.size(), 10u);
    const QStringList atEnd = picture();
    for (const shownView::ShownStep &live : seen) {
        // Takes everything after the first space as the step number, so a text of one word and 57
        // moves the timeline to step 57. The whole shown step, picture included, must then equal
        // the one kept live.
        view()->timeline()->moveTo(live.step.section(u' ', 1).toULongLong());
        ASSERT_EQ(shownView::shownStep(view(), picture), live);
    }
    view()->timeline()->toPresent();
    EXPECT_EQ(picture(), atEnd);
    // The walk reads Board, which the look back leaves as the walk left it.
    EXPECT_TRUE(window->CellIs(1, 1, tiMark));
}

TEST_F(WalkView, TheTreeOfCallsHas469CallsAndShowsTheExitAtTheStop)
{
    TestClock clock;
    openView();
    runview::CallTreePage *page = shownView::showTreePage(view());
    ASSERT_NE(page, nullptr);
    shownView::ShownNode atExit;
    // The node is read while the walk waits at the exit, and kept for the checks after the run.
    walk([&] { atExit = shownView::shownNode(page); });
    EXPECT_EQ(atExit.text, QStringLiteral("Suche(19, 6): Ausgang 1, als erster erreicht"));
    EXPECT_TRUE(atExit.pathOpen);
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    const QStringList lines = shownView::treeLines(page);
    EXPECT_EQ(lines.size(), 469);
    EXPECT_EQ(lines.front(), QStringLiteral("Suche(1, 1): 1 Ausgang darunter"));
    // Every cell entered went on to four calls: 117 of them, the rest returned at once.
    const auto wentOn = std::count_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.endsWith(QStringLiteral(": Sackgasse"))
            || line.endsWith(QStringLiteral(" darunter"));
    });
    EXPECT_EQ(wentOn, 117);
}
