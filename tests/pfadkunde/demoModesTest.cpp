// The window's states and every change between them, the menus, the help topics and resizing.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/help/helpViewer.h"
#include "platform/testing/testClock.h"

#include <QTest>
#include <vector>

using DemoModes = PfadkundeProgram;

TEST_F(DemoModes, MazeReadyThenStopReturnsToTheTitle)
{
    start();
    EXPECT_EQ(state(), states::title);
    choose(window->HM11);
    EXPECT_EQ(state(), states::mazeReady);
    EXPECT_TRUE(window->CellIs(6, 8, ckStart)) << "the stored maze is painted";
    // The label shows the slider's position, then the pause in milliseconds that goes with it.
    EXPECT_EQ(window->labPause->caption(), QStringLiteral("1/100"));
    EXPECT_EQ(window->Pausenanzeige->position(), 1);
    userActions::click(window->btnRed);
    EXPECT_EQ(state(), states::title);
    EXPECT_TRUE(titleVisible()) << "hiding the grid uncovers the title screen";
}

TEST_F(DemoModes, MazeRunThenStop)
{
    TestClock clock;
    start();
    choose(window->HM11);
    int gates = 0;
    runOpeningGates([&] {
        ++gates;
        // Checked while the run is held at a gate: the maze is still showing, with the message
        // that an exit was found.
        EXPECT_EQ(state(), states::running(states::mazeReady, states::exitFound));
    });
    EXPECT_EQ(gates, 4);
    EXPECT_EQ(state(), states::mazeFinished);
    EXPECT_TRUE(window->CellIs(6, 8, ckDone));
    userActions::click(window->btnRed);
    EXPECT_EQ(state(), states::title);

    // A new run needs the maze chosen again, which paints it anew.
    choose(window->HM11);
    EXPECT_EQ(state(), states::mazeReady);
    EXPECT_TRUE(window->CellIs(6, 8, ckStart));
}

TEST_F(DemoModes, QueensChoosingReadyAndStop)
{
    start();
    choose(window->HM12);
    EXPECT_EQ(state(), states::queensChoosing);
    EXPECT_EQ(window->DamenAuswahl->itemIndex(), 0);
    for (int r = 0; r < BoardRows; ++r) {
        // The grid takes the column first, while the stored layout is indexed by row first.
        for (int c = 0; c < BoardCols; ++c)
            ASSERT_EQ(window->Anzeigefeld->cell(c, r), QString(QChar(QueenBoard[r][c])));
    }
    // Stop is tried from both states before a run: here with no number picked, and below with one
    // picked.
    userActions::click(window->btnRed);
    EXPECT_EQ(state(), states::title);

    choose(window->HM12);
    // Entry 4 is four queens, and the message names their two solutions before any run.
    pickQueens(4);
    EXPECT_EQ(state(), states::queensReady("2 Lösungen"));
    userActions::click(window->btnRed);
    EXPECT_EQ(state(), states::title);
}

TEST_F(DemoModes, AfterAQueensRunTheListComesBackWithEightSelected)
{
    start();
    choose(window->HM12);
    pickQueens(4);
    // Opens every gate without looking, as only the end state matters here.
    runOpeningGates();
    EXPECT_EQ(state(), states::queensFinished);
    userActions::click(window->btnRed);
    EXPECT_EQ(state(), states::title);
    choose(window->HM12);
    EXPECT_EQ(state(), states::queensChoosing);
    // The earlier pick of entry 4 is forgotten; entry 0 is the eight queens, as its text confirms
    // below.
    EXPECT_EQ(window->DamenAuswahl->itemIndex(), 0);
    EXPECT_EQ(window->DamenAuswahl->currentItem()->text(), QStringLiteral(" Acht Damen"));
}

TEST_F(DemoModes, ThePauseSurvivesEveryChangeOfState)
{
    start();
    choose(window->HM11);
    window->Pausenanzeige->setFocus();
    // The End key moves the slider to its last position, 20, which stands for 4000 ms.
    QTest::keyClick(window->Pausenanzeige, Qt::Key_End);
    EXPECT_EQ(window->labPause->caption(), QStringLiteral("20/4000"));
    userActions::click(window->btnRed);
    // The route back to the maze leads through the title and the queens' demonstration, so each
    // change has had its chance to reset the pause.
    choose(window->HM12);
    userActions::click(window->btnRed);
    choose(window->HM11);
    EXPECT_EQ(window->Pausenanzeige->position(), 20);
    EXPECT_EQ(window->labPause->caption(), QStringLiteral("20/4000"));
    // The value itself is checked too, not only the slider and the label that show it.
    EXPECT_EQ(PauseMs, 4000);
}

TEST_F(DemoModes, InfoHidesTheTitleWhileTheBoxIsOpen)
{
    start();
    // Proves that the checks inside the callback ran; if the box never opened, they would be
    // skipped without a failure.
    bool looked = false;
    // Arranged before the item is chosen, because choosing it does not return until the box is
    // closed.
    answerAbout([&] {
        looked = true;
        EXPECT_TRUE(titleHidden());
        EXPECT_FALSE(window->btnGreen->isEnabled());
        EXPECT_FALSE(window->btnRed->isEnabled());
    });
    choose(window->HM20);
    EXPECT_TRUE(looked);
    // One showing belongs to the start of the program and one to this choice; a test that does not
    // open the box again counts 1.
    EXPECT_EQ(aboutShows(), 2);
    EXPECT_EQ(state(), states::title);
    EXPECT_TRUE(titleVisible());
}

TEST_F(DemoModes, TheBlankMenuOffersNothingAndMovesNothing)
{
    start();
    QMenuBar *bar = window->menuBar();
    // Height and grid position are noted before any change and compared after both, since a bar
    // that grew or shrank would push the board.
    const int barHeight = bar->height();
    const QPoint gridAt = window->Anzeigefeld->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(window->clientSize(), QSize(632, 478));
    EXPECT_GE(window->client()->mapTo(window.get(), QPoint(0, 0)).y(), barHeight)
        << "the bar lies inside the window, above the client area";

    choose(window->HM11);
    // The bar itself stays and only its items are exchanged, which is how its height can remain
    // the same.
    EXPECT_EQ(bar->actions(), window->OptMenu);
    EXPECT_EQ(bar->height(), barHeight);
    EXPECT_EQ(window->clientSize(), QSize(632, 478));
    EXPECT_EQ(window->Anzeigefeld->mapToGlobal(QPoint(0, 0)), gridAt);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->OM10).center());
    EXPECT_EQ(state(), states::mazeReady) << "the blank item does nothing";
    // The access keys of the main menu are out of reach too.
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(userActions::openMessageBox(), nullptr);
    EXPECT_EQ(aboutShows(), 1);

    userActions::click(window->btnRed);
    EXPECT_EQ(bar->actions(), window->HptMenu);
    EXPECT_EQ(bar->height(), barHeight);
    EXPECT_EQ(window->Anzeigefeld->mapToGlobal(QPoint(0, 0)), gridAt);
}

TEST_F(DemoModes, MainMenuCaptionsAndAccessKeys)
{
    start();
    struct Item
    {
        QAction *action;
        const char *caption;
    };
    // The blanks belong to the captions and set the spacing, so they are compared as well; the
    // ampersand marks the access key.
    const Item items[] = {
        {window->HM10, "  &Auswahl  "},
        {window->HM11, "    (1) Wege aus dem Torvelin    "},
        {window->HM12, "    (2) Problem der acht Damen    "},
        {window->HM14, "          &Beenden"},
        {window->HM20, "  &Info  "},
        {window->HM30, "  &Beenden  "},
        {window->OM10, " "},
    };
    for (const Item &item : items)
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
    // The separator is an action too, so it takes its place in the submenu's order.
    EXPECT_EQ(window->HM10->menu()->actions(),
              (QList<QAction *> {window->HM11, window->HM12, window->HM13T, window->HM14}));
    EXPECT_TRUE(window->HM13T->isSeparator());

    // Alt and the access key choose an item, as the mouse would.
    answerAbout();
    QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(aboutShows(), 2);
    EXPECT_EQ(state(), states::title);
}

TEST_F(DemoModes, HelpOpensAtTheTopicOfTheChosenDemonstration)
{
    TestClock clock;
    start();
    // Without a help window this gives an empty text, so a missing window shows up as a wrong
    // topic instead of a null access.
    const auto helpTopic
        = [] { return platform::helpViewer() ? platform::helpViewer()->topic() : QString(); };

    // With no demonstration chosen, the button leads to a topic of its own.
    userActions::click(window->btnHelp);
    EXPECT_EQ(helpTopic(), QStringLiteral("IDH_9000"));
    EXPECT_EQ(state(), states::title);

    choose(window->HM12);
    userActions::click(window->btnHelp);
    EXPECT_EQ(helpTopic(), QStringLiteral("IDH_2000")) << "also before a number is picked";
    EXPECT_EQ(state(), states::queensChoosing);
    pickQueens(4);
    int gates = 0;
    runOpeningGates([&] {
        // Help is opened at the first gate only, while the run is held there; the second gate then
        // shows that the run went on.
        if (gates++ == 0) {
            userActions::click(window->btnHelp);
            EXPECT_EQ(helpTopic(), QStringLiteral("IDH_2000"));
        }
    });
    // Four queens have two solutions, and each one waits at a gate.
    EXPECT_EQ(gates, 2) << "the run went on";
    userActions::click(window->btnRed);

    choose(window->HM11);
    userActions::click(window->btnHelp);
    EXPECT_EQ(helpTopic(), QStringLiteral("IDH_1000"));
    // The counter was used for the queens' run and starts again for the maze.
    gates = 0;
    clock.onIdle = [&] {
        // The third pause lies inside the run, away from the gates, so this covers help while the
        // run is only pausing.
        if (clock.idleCount() == 3) {
            userActions::click(window->btnHelp);
            EXPECT_EQ(helpTopic(), QStringLiteral("IDH_1000")) << "during a pause of the run";
        }
    };
    runOpeningGates([&] { ++gates; });
    EXPECT_EQ(gates, 4);
    // Opening help during a pause neither adds a pause nor drops one.
    EXPECT_EQ(clock.idleCount(), 217);
    EXPECT_EQ(aboutShows(), 1) << "the help window causes no activation of the main window";
}

TEST_F(DemoModes, ResizingKeepsTheBarsAtFullWidthAndEverythingElseInPlace)
{
    start();
    choose(window->HM11);
    // These must not move at all, so their geometry is recorded before the resize and compared one
    // by one afterwards.
    std::vector<QWidget *> fixed
        = {window->TitelIcon,   window->Titelfeld1,   window->Titelfeld2,     window->labCopyright,
           window->Anzeigefeld, window->DamenAuswahl, window->panDamenauswahl};
    std::vector<QRect> before;
    for (QWidget *w : fixed)
        before.push_back(w->geometry());

    window->resize(window->width() + 120, window->height() + 80);
    // The new size may arrive only with later events. The client area grows from 632 x 478 to 752
    // x 558, and the checks below rely on that size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->clientSize() == QSize(752, 558); }));

    EXPECT_EQ(window->Kopfleiste->geometry(), QRect(0, 0, 752, 24));
    // Stacked from the bottom up: the button bar takes the last 30 pixels and starts at 528, and
    // the message line's 26 lie above it from 502.
    EXPECT_EQ(window->panMeldung->geometry(), QRect(0, 558 - 30 - 26, 752, 26));
    EXPECT_EQ(window->Schaltleiste->geometry(), QRect(0, 558 - 30, 752, 30));
    for (std::size_t i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(fixed[i]->geometry(), before[i]) << fixed[i]->metaObject()->className() << i;
    // Measured within its parent, so these numbers stay the same even when the parent moves.
    EXPECT_EQ(window->btnGreen->geometry(), QRect(40, 3, 25, 25));
}
