// Looking back at the maze search in "Ablauf": every stop and a sample of the pauses shown again
// as the live run showed them, the run held meanwhile, the keys, the replay and the limit.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/access/announcer.h"
#include "platform/controls/trackBar.h"
#include "platform/testing/testClock.h"
#include "runview/window/timeline.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <string>

namespace {

constexpr int everyNthPause = 9;

} // namespace

class MazeLookBack : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->HM11Click(window.get());
        openView();
    }

    runview::Timeline *timeline() const { return view()->timeline(); }
    const runview::RunRecord &record() const { return window->Ablauf->model().record(); }
    std::size_t shownStep() const { return window->Ablauf->lookBack().shownStep(); }

    // Keys go to "Ablauf", which a user clicks into first.
    void pressInView(Qt::Key key)
    {
        view()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
        userActions::typeKey(key);
    }

    // What the live run showed at each stop and at every ninth pause, with its step.
    std::vector<shownView::ShownStep> runKeepingWhatWasShown()
    {
        TestClock clock;
        std::vector<shownView::ShownStep> seen;
        int pauses = 0;
        const auto keep = [&] {
            view()->refresh();
            seen.push_back(shown());
        };
        clock.onIdle = [&] {
            if (++pauses % everyNthPause == 0)
                keep();
        };
        runOpeningGates(keep);
        clock.onIdle = nullptr;
        return seen;
    }
};

TEST_F(MazeLookBack, EveryStepLooksAsItDidLiveBoardIncluded)
{
    const std::vector<shownView::ShownStep> seen = runKeepingWhatWasShown();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    ASSERT_GE(seen.size(), 4u + 217 / everyNthPause);
    const shownView::ShownStep atEnd = shown();
    for (const shownView::ShownStep &live : seen) {
        timeline()->moveTo(live.step.section(u' ', 1).toULongLong());
        ASSERT_EQ(shown(), live);
        EXPECT_TRUE(shownView::phaseLine(view())->text().startsWith(QStringLiteral("Rückblick: ")));
    }
    // Back at the present everything is as the run left it, the board's own cells included.
    timeline()->toPresent();
    EXPECT_EQ(shown(), atEnd);
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col)
            ASSERT_EQ(window->Anzeigefeld->shownCell(col, row),
                      window->Anzeigefeld->cell(col, row));
    }
    EXPECT_TRUE(shownView::phaseLine(view())->text().startsWith(QStringLiteral("Lauf beendet")));
}

// As found: the board showed the past while the main window said nothing of it, and the window's
// line read "Rückblick: Der Lauf arbeitet." at every call of the past.
TEST_F(MazeLookBack, TheMainWindowMarksTheLookBackAndIsUnchangedAtThePresent)
{
    TestClock clock;
    runOpeningGates();
    const QImage present = window->grab().toImage();
    const QLabel *band = nullptr;
    for (QLabel *label : window->client()->findChildren<QLabel *>()) {
        if (label->accessibleName() == QStringLiteral("Rückblick"))
            band = label;
    }
    ASSERT_TRUE(band && band->accessibleName() == QStringLiteral("Rückblick"));
    EXPECT_FALSE(band->isVisible());
    // A call of the past: the step's own words, not "Der Lauf arbeitet.".
    std::size_t call = 1;
    while (record().eventOf(call).kind != runview::Event::call)
        ++call;
    timeline()->moveTo(call + 40);
    timeline()->moveTo(call);
    EXPECT_TRUE(band->isVisible());
    EXPECT_TRUE(band->text().startsWith(
        QStringLiteral("Rückblick: Schritt %1 von %2: ").arg(call).arg(record().lastStep())))
        << band->text().toStdString();
    EXPECT_TRUE(band->geometry().intersects(window->Anzeigefeld->geometry())) << "over the board";
    const QString phase = shownView::phaseLine(view())->text();
    EXPECT_TRUE(phase.startsWith(QStringLiteral("Rückblick: Suche("))) << phase.toStdString();
    EXPECT_FALSE(phase.contains(QStringLiteral("arbeitet")));

    timeline()->toPresent();
    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(window->grab().toImage(), present) << "the band left a mark at the present";
    // Closing "Ablauf" ends the look back, and the band goes with it.
    timeline()->moveTo(call);
    ASSERT_TRUE(band->isVisible());
    view()->close();
    EXPECT_FALSE(band->isVisible());
}

TEST_F(MazeLookBack, LookingBackHoldsTheRunUntilThePresent)
{
    TestClock clock;
    bool lookedBack = false;
    std::size_t heldAt = 0;
    runOpeningGates([&] {
        if (lookedBack)
            return;
        lookedBack = true;
        heldAt = record().lastStep();
        const QStringList boardAtStop = shown().board;
        pressInView(Qt::Key_Left);
        EXPECT_EQ(shownStep(), heldAt - 1);
        EXPECT_TRUE(
            shownView::phaseLine(view())->text().startsWith(QStringLiteral("Rückblick, der Lauf")));
        // The gate opens, and the run waits before its next step; the board shows the past.
        userActions::click(window->panTor);
        EXPECT_FALSE(QTest::qWaitFor([&] { return record().lastStep() != heldAt; }, 200));
        EXPECT_TRUE(window->Ablauf->model().running());
        // The step before the stop, the call on the exit, changed no cell.
        EXPECT_EQ(shown().board, boardAtStop);
        pressInView(Qt::Key_End);
        EXPECT_FALSE(window->Ablauf->lookBack().active());
    });
    ASSERT_TRUE(lookedBack);
    EXPECT_GT(record().lastStep(), heldAt);
    EXPECT_EQ(window->Ablauf->model().counters().stops, 4);
    EXPECT_EQ(window->Ablauf->model().counters().calls, 433);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
}

TEST_F(MazeLookBack, ScreenReadersHearThatTheRunWaitsAndClosingTheWindowLetsItGoOn)
{
    TestClock clock;
    QStringList heard;
    platform::setAnnouncementListener([&](QObject *, const QString &text) {
        if (text.startsWith(QStringLiteral("Schritt ")))
            heard << text;
    });
    int gates = 0;
    bool closed = false;
    runOpeningGates([&] {
        if (++gates > 1)
            return;
        pressInView(Qt::Key_Left);
        pressInView(Qt::Key_Left);
        pressInView(Qt::Key_End);
        pressInView(Qt::Key_Home);
        // Once the gate is open the run waits for the present; closing the window ends the look.
        const std::size_t heldAt = record().lastStep();
        userActions::repeatUntil([&, heldAt] {
            if (window->panTor->isVisible() || record().lastStep() != heldAt)
                return false;
            closed = true;
            view()->close();
            return true;
        });
    });
    platform::setAnnouncementListener({});
    ASSERT_GE(heard.size(), 4);
    EXPECT_TRUE(heard[0].endsWith(QStringLiteral(". Rückblick, der Lauf wartet.")))
        << heard[0].toStdString();
    EXPECT_FALSE(heard[1].contains(QStringLiteral("Lauf"))) << heard[1].toStdString();
    EXPECT_TRUE(heard[2].endsWith(QStringLiteral(". Gegenwart, der Lauf wartet am Tor.")));
    EXPECT_TRUE(heard[3].startsWith(QStringLiteral("Schritt 1 von "))) << heard[3].toStdString();
    EXPECT_TRUE(heard[3].endsWith(QStringLiteral(". Rückblick, der Lauf wartet.")))
        << heard[3].toStdString();
    // The run, held after its first gate, went on to the other three once the window closed.
    EXPECT_TRUE(closed);
    EXPECT_EQ(gates, 4);
    EXPECT_FALSE(window->Ablauf->lookBack().active());
    EXPECT_EQ(window->Ablauf->model().counters().stops, 4);
    EXPECT_EQ(window->Ablauf->model().counters().calls, 433);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
}

TEST_F(MazeLookBack, TheKeysMoveByStepsStopsAndToEitherEnd)
{
    TestClock clock;
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    const std::size_t last = record().lastStep();
    ASSERT_GT(last, 600u);
    const std::size_t firstStop = record().stopAfter(1);

    struct Press
    {
        Qt::Key key;
        std::size_t shown;
    };
    const Press presses[] = {
        {Qt::Key_Home, 1},
        {Qt::Key_Right, 2},
        {Qt::Key_Left, 1},
        {Qt::Key_Left, 1},
        {Qt::Key_PageDown, firstStop},
        {Qt::Key_PageDown, record().stopAfter(firstStop)},
        {Qt::Key_PageUp, firstStop},
        {Qt::Key_PageUp, firstStop},
        {Qt::Key_End, last},
        {Qt::Key_Right, last},
    };
    for (const Press &press : presses) {
        pressInView(press.key);
        EXPECT_EQ(shownStep(), press.shown) << QKeySequence(press.key).toString().toStdString();
        EXPECT_EQ(shownView::slider(timeline())->value(), int(press.shown));
    }
    EXPECT_EQ(window->Ablauf->model().record().eventOf(firstStop).kind, runview::Event::beginStop);
    EXPECT_FALSE(shownView::presentButton(timeline())->isEnabled());
    EXPECT_FALSE(shownView::forwardButton(timeline())->isEnabled());
}

TEST_F(MazeLookBack, TheSliderMovesTheBoardAndScreenReadersHearEachStep)
{
    TestClock clock;
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    QStringList heard;
    platform::setAnnouncementListener([&](QObject *, const QString &text) { heard << text; });
    shownView::slider(timeline())->setValue(2);
    shownView::slider(timeline())->setValue(3);
    platform::setAnnouncementListener({});
    const std::size_t last = record().lastStep();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], QStringLiteral("Schritt 2 von %1: Suche(6, 8) markiert, Pause").arg(last));
    EXPECT_EQ(heard[1], QStringLiteral("Schritt 3 von %1: Suche(6, 8) versucht rechts").arg(last));
    // The start cell is marked at step 2, its neighbour not yet tested at step 3.
    EXPECT_EQ(window->Anzeigefeld->shownCell(8, 6), QString(QChar(CellCode[ckMark])));
    EXPECT_EQ(shownView::callList(view())->line(1), QStringLiteral("Suche(6, 9): prüft das Feld"));
}

TEST_F(MazeLookBack, AfterTheRunItReplaysWithoutGates)
{
    TestClock clock;
    // The replay takes the pause of the slider; at 0 it plays as fast as it can show.
    window->Pausenanzeige->setFocus();
    QTest::keyClick(window->Pausenanzeige, Qt::Key_Home);
    ASSERT_EQ(PauseMs, 0);
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    std::vector<std::size_t> stopsShown;
    QObject::connect(timeline(), &runview::Timeline::moved, view(), [&] {
        if (record().eventOf(shownStep()).kind == runview::Event::beginStop)
            stopsShown.push_back(shownStep());
    });
    ASSERT_TRUE(shownView::playButton(timeline())->isEnabled());
    userActions::click(shownView::playButton(timeline()));
    EXPECT_TRUE(timeline()->playing());
    EXPECT_EQ(shownView::playButton(timeline())->accessibleName(), QStringLiteral("Anhalten"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timeline()->playing(); }, 20000));
    EXPECT_EQ(stopsShown.size(), 4u) << "each exit is shown, none waits at its gate";
    EXPECT_FALSE(window->panTor->isVisible());
    EXPECT_FALSE(window->Ablauf->lookBack().active());
    EXPECT_EQ(shownView::playButton(timeline())->accessibleName(), QStringLiteral("Abspielen"));
}

TEST_F(MazeLookBack, ALongRunDropsItsEarliestStepsAndSaysSo)
{
    window->Ablauf->model().setStepLimit(200);
    const std::vector<shownView::ShownStep> seen = runKeepingWhatWasShown();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    EXPECT_GT(record().droppedSteps(), 0u);
    EXPECT_TRUE(shownView::phaseLine(view())->text().contains(
        QStringLiteral("Die ersten %1 Schritte sind verworfen.").arg(record().droppedSteps())));
    pressInView(Qt::Key_Home);
    EXPECT_EQ(shownStep(), record().firstStep());
    EXPECT_EQ(shownView::slider(timeline())->minimum(), int(record().firstStep()));
    // The steps kept look as they did live.
    int compared = 0;
    for (const shownView::ShownStep &live : seen) {
        const std::size_t step = live.step.section(u' ', 1).toULongLong();
        if (step < record().firstStep())
            continue;
        timeline()->moveTo(step);
        ASSERT_EQ(shown(), live);
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

TEST_F(MazeLookBack, ANewDemonstrationAndANewRunShowTheirOwnBoard)
{
    TestClock clock;
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    // Looking at the first exit, the user goes on to the queens and back to the maze.
    timeline()->moveTo(record().stopAfter(1));
    window->btnRedClick(window.get());
    window->HM11Click(window.get());
    const auto ownCells = [this] {
        QStringList cells;
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col)
                cells << window->Anzeigefeld->cell(col, row);
        }
        return cells;
    };
    EXPECT_EQ(shown().board, ownCells()) << "the chosen maze is shown as it is";
    // A step of the old record shows on the new board as it was, whole.
    timeline()->moveTo(2);
    int differing = 0;
    const runview::Board past = record().stateAt(2).board;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) {
            const std::uint8_t code = past.at(row, col);
            differing += window->Anzeigefeld->shownCell(col, row)
                != (code ? QString(QChar(code)) : QString());
        }
    }
    EXPECT_EQ(differing, 0);
    // The next run starts from the maze as the program holds it, at the present.
    runOpeningGates();
    EXPECT_FALSE(window->Ablauf->lookBack().active());
    EXPECT_EQ(window->Ablauf->model().counters().calls, 433);
    EXPECT_EQ(shown().board, ownCells());
}

TEST_F(MazeLookBack, WithSteppingOnForwardAtThePresentIsTheRunsNextStep)
{
    TestClock clock;
    shownView::steppingBox(view())->click();
    std::vector<std::size_t> held;
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible())
                userActions::click(window->panTor);
            // A hold is counted once: on a loaded machine the run may still stand at the last
            // one when the next look comes.
            else if (shownView::stepButton(view())->isEnabled() && held.size() < 5
                     && (held.empty() || held.back() != record().lastStep())) {
                held.push_back(record().lastStep());
                if (held.size() == 3) {
                    // A step back and forward again is the present, not a step of the run.
                    pressInView(Qt::Key_Left);
                    pressInView(Qt::Key_Right);
                    EXPECT_FALSE(window->Ablauf->lookBack().active());
                    EXPECT_EQ(record().lastStep(), held.back());
                }
                if (held.size() == 5)
                    shownView::steppingBox(view())->click();
                else
                    pressInView(Qt::Key_Right);
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    ASSERT_EQ(held.size(), 5u);
    // Each Right at a stepped pause let the run go on to its very next pause.
    for (std::size_t i = 1; i < held.size(); ++i) {
        EXPECT_EQ(record().eventOf(held[i]).kind, runview::Event::pause) << i;
        for (std::size_t step = held[i - 1] + 1; step < held[i]; ++step)
            EXPECT_NE(record().eventOf(step).kind, runview::Event::pause) << step;
    }
    EXPECT_EQ(window->Ablauf->model().counters().calls, 433);
}

TEST_F(MazeLookBack, ANewRunDuringAReplayIsNotHeld)
{
    TestClock clock;
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    // At the slider's 100 ms the replay is still at its start when the next run begins.
    userActions::click(shownView::playButton(timeline()));
    ASSERT_TRUE(timeline()->playing());
    int heldPauses = 0;
    clock.onIdle = [&] { heldPauses += window->Ablauf->model().lookingBack() ? 1 : 0; };
    window->btnRedClick(window.get());
    window->HM11Click(window.get());
    runOpeningGates();
    clock.onIdle = nullptr;
    EXPECT_EQ(heldPauses, 0);
    EXPECT_FALSE(timeline()->playing());
    EXPECT_EQ(window->Ablauf->model().counters().calls, 433);
}
