// The maze search in the window "Ablauf": live at every pause and stop, its final figures, and
// stepping.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/testing/testClock.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

// Runs the maze search and compares what the window "Ablauf" shows with the trail the fixture
// keeps. In MazeView the clock's idle hook calls checkPause at the pauses, and the callback of
// runOpeningGates looks at the open calls at the exits. In MazeStepping a repeated tick plays the
// user while the click on btnGreen carries the run to its end, so the totals are compared only
// after that click. A pause is either held for a step, which held counts, or waits on the clock,
// which idleCount counts; the two share the run's 217 pauses.
constexpr int markLine = 6;
constexpr int clearLine = 11;
constexpr int exitLine = 4;

// Row and column of the exits in the order the run reaches them; the number of stops so far is the
// index.
const BoardCell mazeExits[] = {{12, 20}, {12, 5}, {7, 1}, {1, 6}};

std::string where(const char *moment, int count)
{
    return std::string(moment) + " " + std::to_string(count);
}

} // namespace

class MazeView : public PfadkundeWindow
{
protected:
    // What must hold at every pause: the open calls begin with the trail, each turned towards
    // the next, and the counters agree with the board.
    void checkPause(std::vector<std::string> &faults)
    {
        const auto calls = shownView::calls(view());
        const int line = shownView::markedLine(view());
        const std::string at = where("pause", shownView::counter(view(), QStringLiteral("Pausen")));
        const bool marking = line == markLine;
        // With no call open the marked line is not judged. A trail that still has cells is then
        // caught by the size comparison below.
        if (!marking && line != clearLine && !calls.empty())
            faults.push_back(at + ": marked line " + std::to_string(line));
        // After clearing, the cleared cell's call is still open.
        const std::size_t expected = trail.size() + (line == clearLine ? 1 : 0);
        // The sizes are compared first because startsWithTrail reads calls[i] for each trail cell
        // without a bound of its own. With five cells on the trail, five calls are expected while
        // marking and six after clearing.
        if (calls.size() != expected || !startsWithTrail(calls)) {
            faults.push_back(at + ": the open calls are not the trail");
            return;
        }
        if (shownView::counter(view(), QStringLiteral("markierte Felder jetzt"))
            != int(trail.size()))
            faults.push_back(at + ": cells marked now");
        if (shownView::counter(view(), QStringLiteral("Aufruftiefe jetzt")) != int(calls.size()))
            faults.push_back(at + ": depth");
        // Only the innermost call is worded by the kind of pause; the calls above it were compared
        // as directions in startsWithTrail.
        if (!calls.empty()) {
            const QString innermost = marking
                ? QStringLiteral("markiert, Pause")
                : QStringLiteral("alle vier versucht, wieder frei, Pause");
            if (calls.back().doing != innermost)
                faults.push_back(at + ": innermost " + calls.back().doing.toStdString());
        }
        greatestMarked = std::max(greatestMarked, int(trail.size()));
    }

    // Compares position and direction cell by cell from the start of the trail. The caller must
    // make sure that there are at least as many calls as trail cells. A further call beyond the
    // trail, on an exit or a cell just cleared, is allowed and serves as the target of the last
    // trail cell.
    bool startsWithTrail(const std::vector<shownView::Call> &calls) const
    {
        for (std::size_t i = 0; i < trail.size(); ++i) {
            if (calls[i].first != trail[i].row || calls[i].second != trail[i].col)
                return false;
            // The last trail cell has no successor on the trail, so the next open call gives the
            // target: with the trail (6, 8) and the calls (6, 8) and (6, 9), the first call must
            // be turned towards (6, 9). Without such a call the -1 values are filled in but not
            // compared, as the condition below leaves the innermost call out.
            const BoardCell next = i + 1 < trail.size()
                ? trail[i + 1]
                : BoardCell {calls.size() > i + 1 ? calls[i + 1].first : -1,
                             calls.size() > i + 1 ? calls[i + 1].second : -1};
            if (i + 1 < calls.size()
                && calls[i].doing
                    != shownView::direction(trail[i].row, trail[i].col, next.row, next.col))
                return false;
        }
        return true;
    }

    int greatestMarked = 0;
};

TEST_F(MazeView, ShowsTheOpenCallsAndCountersAtEveryPauseAndStop)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    std::vector<std::string> faults;
    // Faults are collected with the number of their pause, so one wrong pause does not hide later
    // ones; the list is compared with an empty one after the run.
    clock.onIdle = [&] { checkPause(faults); };
    int stops = 0;
    runOpeningGates([&] {
        const auto calls = shownView::calls(view());
        const std::string at = where("exit", stops);
        // Exactly the trail on the board, and the call on the exit.
        EXPECT_EQ(calls.size(), trail.size() + 1) << at;
        EXPECT_TRUE(startsWithTrail(calls)) << at;
        // Keeps the index into mazeExits in range. A failed ASSERT leaves only this callback, not
        // the test, so the final count of stops is checked as well.
        ASSERT_LT(stops, 4);
        EXPECT_EQ(calls.back(),
                  (shownView::Call {mazeExits[stops].row, mazeExits[stops].col,
                                    QStringLiteral("Ausgang erreicht")}))
            << at;
        EXPECT_EQ(shownView::markedLine(view()), exitLine) << at;
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("erreichte Ausgänge")), stops + 1)
            << at;
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("markierte Felder jetzt")),
                  int(trail.size()));
        ++stops;
    });
    clock.onIdle = nullptr;
    EXPECT_EQ(faults, std::vector<std::string>());
    EXPECT_EQ(stops, 4);
    // The longest trail seen at a pause. The greatest depth below is 70, one more, since the call
    // on the cell tried next is open before that cell is marked.
    EXPECT_EQ(greatestMarked, 69);
    ASSERT_TRUE(shownView::showsRunEnded(view()));

    struct Figure
    {
        const char *name;
        int value;
    };
    // The figures fit together: 108 entered cells with four tries each give 432 calls, and the
    // first call on the start cell makes 433.
    const Figure finals[] = {
        {"Aufrufe bisher", 433},       {"Aufruftiefe jetzt", 0},  {"größte Aufruftiefe", 70},
        {"markierte Felder jetzt", 0}, {"betretene Felder", 108}, {"Pausen", 217},
        {"erreichte Ausgänge", 4},
    };
    for (const Figure &f : finals)
        EXPECT_EQ(shownView::counter(view(), QString::fromUtf8(f.name)), f.value) << f.name;
    EXPECT_EQ(shownView::callList(view())->count(), 0);
    EXPECT_EQ(clock.idleCount(), 217) << "the view leaves the pauses as they are";

    // The figures stay until the next run starts, also when the view is closed and opened again.
    window->btnRedClick(window.get());
    view()->close();
    window->HM11Click(window.get());
    openView();
    for (const Figure &f : finals)
        EXPECT_EQ(shownView::counter(view(), QString::fromUtf8(f.name)), f.value) << f.name;
    // Only the first pause of the second run is looked at. Figures of one call, one pause and no
    // exit show that counting began anew and did not go on from 433 and 217.
    int pausesSeen = 0;
    clock.onIdle = [&] {
        if (++pausesSeen == 1) {
            EXPECT_EQ(shownView::counter(view(), QStringLiteral("Aufrufe bisher")), 1);
            EXPECT_EQ(shownView::counter(view(), QStringLiteral("Pausen")), 1);
            EXPECT_EQ(shownView::counter(view(), QStringLiteral("erreichte Ausgänge")), 0);
        }
    };
    runOpeningGates();
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Aufrufe bisher")), 433);
}

class MazeStepping : public PfadkundeWindow
{
protected:
    // Stepping is switched on before a run starts, so even the first pause is held. If the ASSERT
    // fails here, the test body is not run.
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->HM11Click(window.get());
        openView();
        shownView::steppingBox(view())->click();
        ASSERT_TRUE(window->Ablauf->model().stepping());
    }

    // As a member the clock exists before SetUp opens the view and counts for the whole test.
    TestClock clock;
    int held = 0;
};

TEST_F(MazeStepping, EachPauseEndsOnlyOnTheNextStepAndTheGatesStayAsTheyAre)
{
    std::vector<std::string> faults;
    int gates = 0;
    auto done = std::make_shared<bool>(false);
    // The tick goes on while the click on btnGreen below is still at work, and ends once done is
    // set after it. The gate is looked at first, so a stop at an exit is not counted as a held
    // pause.
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible()) {
                if (shownView::stepButton(view())->isEnabled())
                    faults.push_back("the step button is usable at a gate");
                ++gates;
                userActions::click(window->panTor);
            } else if (shownView::stepButton(view())->isEnabled()) {
                // Each stepped pause shows the state it holds; the board waits meanwhile.
                if (held == 0 && trail != std::vector<BoardCell> {{6, 8}})
                    faults.push_back("the first step does not hold the first mark");
                // The user steps with the button and with Space, by turns.
                if (++held % 2)
                    userActions::click(shownView::stepButton(view()));
                else
                    QTest::keyClick(shownView::callList(view()), Qt::Key_Space);
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    EXPECT_EQ(faults, std::vector<std::string>());
    // Odd counts use the button and even ones Space, so the 217 pauses take 109 clicks and 108 key
    // presses.
    EXPECT_EQ(held, 217);
    EXPECT_EQ(gates, 4);
    EXPECT_EQ(clock.idleCount(), 0) << "no pause waited for its time";
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
}

TEST_F(MazeStepping, TurningItOffMidRunGoesOnWithTimedPausesAtOnce)
{
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible())
                userActions::click(window->panTor);
            // Once the box is cleared a late tick must not tick it again.
            else if (shownView::steppingBox(view())->isChecked()
                     && shownView::stepButton(view())->isEnabled()) {
                // Four pauses are ended with the button; at the fifth the box is cleared instead.
                // From then on the condition above fails and held stays at 5.
                if (++held < 5)
                    userActions::click(shownView::stepButton(view()));
                else
                    userActions::click(shownView::steppingBox(view()));
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    EXPECT_EQ(held, 5);
    EXPECT_FALSE(shownView::steppingBox(view())->isChecked());
    // The fifth pause ends as the box is cleared; every later one lasts its time.
    EXPECT_EQ(clock.idleCount(), 217 - 5);
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Pausen")), 217);
}

TEST_F(MazeStepping, ClosingTheWindowLetsTheRunGoOnByItself)
{
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible())
                userActions::click(window->panTor);
            else if (view()->isVisible() && shownView::stepButton(view())->isEnabled()) {
                // Two steps, then the window is closed at the third held pause. The visibility
                // test above keeps later ticks from counting on a closed window.
                if (++held < 3)
                    userActions::click(shownView::stepButton(view()));
                else
                    view()->close();
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    EXPECT_EQ(held, 3);
    // Closing must also switch stepping off in the model, or the run would stand at its next pause
    // with no button to release it.
    EXPECT_FALSE(window->Ablauf->model().stepping());
    // The three held pauses did not wait on the clock; the other 214 did.
    EXPECT_EQ(clock.idleCount(), 217 - 3);
}
