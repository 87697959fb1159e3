// The maze editor by mouse and by keys: the palette's kinds, one start, the whole-board actions,
// what a screen reader hears, and a run on the edited maze.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/mazePage.h"
#include "pfadkunde/ownMaze.h"
#include "platform/testing/testClock.h"
#include "runview/model/lookBack.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/shownView.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Drives the maze editor with mouse events sent to the board and with typed keys, then checks the
// cells one by one. SetUp leaves the maze demo chosen with editing off, and the tests switch it on
// with Ctrl+E. The mouse helpers build on each other: centre finds a point, mouse sends one event
// there, drag strings events into a stroke, and kindAt reads back what the window holds. The
// helpers and MazeLayout take the row first, the grid's own calls take the column first, so the
// two are swapped wherever one meets the other.
class MazeEditing : public PfadkundeProgram
{
protected:
    void SetUp() override
    {
        PfadkundeProgram::SetUp();
        start();
        window->HM11Click(window.get());
        grid = window->Anzeigefeld;
    }

    // The window only answers yes or no for one kind, so the kinds are tried in turn. This relies
    // on the kinds the tests ask for lying between ckFree and ckDone in the enum.
    int kindAt(int row, int col) const
    {
        for (int k = ckFree; k <= ckDone; ++k) {
            if (window->CellIs(row, col, CellKind(k)))
                return k;
        }
        // Reached when no kind matched, so that a comparison with an expected kind fails instead
        // of passing by chance.
        return -1;
    }

    // Row 6, column 8 becomes cellRect(8, 6).
    QPoint centre(int row, int col) const { return grid->cellRect(col, row).center(); }

    void mouse(QEvent::Type type, int row, int col, Qt::MouseButtons buttons)
    {
        const QPoint at = centre(row, col);
        // Qt reports no changed button for a move; the buttons held down during it travel
        // separately in the event's set of buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, grid->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent returns after the grid has handled the event, so the event can live on the
        // stack and a test can check the cells right away.
        QApplication::sendEvent(grid, &event);
    }

    // A press on one cell, moves over the cells between, a release on the last.
    void drag(const std::vector<std::pair<int, int>> &cells)
    {
        mouse(QEvent::MouseButtonPress, cells.front().first, cells.front().second, Qt::LeftButton);
        // The pressed cell gets a move as well, so drag({{1, 2}}) is a press, a move on the same
        // spot and a release, which serves as a click. The list must hold at least one cell.
        for (const auto &[row, col] : cells)
            mouse(QEvent::MouseMove, row, col, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, cells.back().first, cells.back().second, Qt::NoButton);
    }

    // The page's button for an action, as the user finds it on the tab "Labyrinth".
    QToolButton *pageButton(QAction *action) const
    {
        // The button is found by its default action and not by its label, so a changed caption
        // does not break the search.
        for (auto *button : window->Labyrinth->Page()->findChildren<QToolButton *>()) {
            if (button->defaultAction() == action)
                return button;
        }
        return nullptr;
    }

    OwnMaze *maze() const { return window->Labyrinth; }

    // Short for window->Anzeigefeld; null until SetUp has run.
    platform::SymbolGrid *grid = nullptr;
};

TEST_F(MazeEditing, MouseClicksAndDragsSetTheChosenKindAndKeepOneStart)
{
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(maze()->Editor->Active());
    EXPECT_EQ(state().header, QStringLiteral("Labyrinth bearbeiten"));
    EXPECT_FALSE(window->btnGreen->isEnabled()) << "no run while editing";

    // The palette is on the tab "Labyrinth" of "Ablauf".
    window->Ablauf->open();
    runview::RunWindow *ablauf = window->Ablauf->window();
    shownView::tabs(ablauf)->setCurrentWidget(maze()->Page());
    // KindActions follows the palette: 0 is wall, 1 free, 2 exit, 3 start. The button must be
    // visible before it can be clicked as a user would.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageButton(maze()->KindActions[1])->isVisible(); }));

    userActions::click(pageButton(maze()->KindActions[1])); // "frei"
    // The stroke runs along row 1 from column 1 to 3 and then turns down into row 2, so it covers
    // both directions.
    drag({{1, 1}, {1, 2}, {1, 3}, {2, 3}});
    for (const auto &[row, col] : {std::pair {1, 1}, {1, 2}, {1, 3}, {2, 3}})
        EXPECT_EQ(kindAt(row, col), ckFree) << row << "," << col;
    EXPECT_EQ(kindAt(1, 4), ckWall) << "the drag ends where the mouse was let go";
    // The release came before this move, so the editor must have forgotten the stroke by now.
    mouse(QEvent::MouseMove, 1, 5, Qt::NoButton);
    EXPECT_EQ(kindAt(1, 5), ckWall) << "a move without the button sets nothing";

    userActions::click(pageButton(maze()->KindActions[3])); // "Start"
    // Cell (1, 2) was freed by the stroke above. A maze has one start, so setting it here has to
    // clear the old one at (6, 8).
    drag({{1, 2}});
    EXPECT_EQ(kindAt(1, 2), ckStart);
    EXPECT_EQ(kindAt(6, 8), ckFree) << "the tutorial's start became free";
    userActions::click(pageButton(maze()->KindActions[2])); // "Ausgang"
    drag({{2, 3}});
    EXPECT_EQ(kindAt(2, 3), ckExit);
    EXPECT_TRUE(maze()->Modified());
}

TEST_F(MazeEditing, KeysMoveACursorSetKindsAndAreSpoken)
{
    AnnouncementSpy spy;
    window->activateWindow();
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(maze()->Editor->Active());
    ASSERT_TRUE(grid->hasFocus());
    // Column first: this is row 6, column 8, the tutorial's start, so one step to the right lands
    // on column 9.
    grid->setCurrentCell(8, 6);

    userActions::typeKey(Qt::Key_Right);
    EXPECT_EQ(grid->currentCol(), 9);
    // The spoken rows and columns are the indices themselves and count from 0, unlike the maze
    // file's messages, which count from 1.
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Zeile 6, Spalte 9: frei"));
    // A letter key does two things: it sets the cell under the cursor and makes its kind the
    // chosen one for later drawing.
    userActions::typeKey(Qt::Key_M);
    EXPECT_EQ(kindAt(6, 9), ckWall);
    EXPECT_EQ(maze()->Editor->ChosenKind(), ckWall);
    EXPECT_TRUE(maze()->KindActions[0]->isChecked()) << "the palette shows the kind chosen by key";
    // Shift and an arrow draw with the chosen kind.
    userActions::typeKey(Qt::Key_Right, Qt::ShiftModifier);
    // From column 9 the first step draws on column 10 and this one on column 11, so the cell
    // entered is drawn, not the one left.
    userActions::typeKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(kindAt(6, 10), ckWall);
    EXPECT_EQ(kindAt(6, 11), ckWall);
    // The cursor goes from (6, 11) to (5, 11) without Shift, so it draws nothing on the way.
    userActions::typeKey(Qt::Key_Up);
    userActions::typeKey(Qt::Key_S);
    EXPECT_EQ(kindAt(5, 11), ckStart);
    EXPECT_EQ(kindAt(6, 8), ckFree);
    userActions::typeKey(Qt::Key_Down);
    userActions::typeKey(Qt::Key_A);
    EXPECT_EQ(kindAt(6, 11), ckExit);
    userActions::typeKey(Qt::Key_F);
    // F has freed (6, 11) and chosen "frei". Left only moves to (6, 10), still a wall, and Space
    // then frees it.
    userActions::typeKey(Qt::Key_Left);
    userActions::typeKey(Qt::Key_Space);
    EXPECT_EQ(kindAt(6, 11), ckFree);
    EXPECT_EQ(kindAt(6, 10), ckFree) << "Space sets the chosen kind";
    // The cursor stops at the board's edge.
    for (int i = 0; i < 30; ++i)
        userActions::typeKey(Qt::Key_Right);
    // From column 10, 13 steps reach the last column, 23; the rest of the 30 must neither wrap
    // round nor leave the row.
    EXPECT_EQ(grid->currentCol(), BoardCols - 1);

    // Only the presence of these texts is checked, not their order or number, so further
    // announcements do no harm.
    const QStringList heard = spy.texts();
    for (const char *text :
         {"Zeile 6, Spalte 9: frei", "Zeile 6, Spalte 9: Mauer", "Zeile 6, Spalte 11: Mauer",
          "Zeile 5, Spalte 11: Start", "Zeile 6, Spalte 11: Ausgang", "Zeile 6, Spalte 10: frei",
          "Zeile 6, Spalte 23: frei"})
        EXPECT_TRUE(heard.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(grid->accessibleCellName(11, 5), QStringLiteral("Zeile 5, Spalte 11: Start"));

    // Esc ends editing: the edited maze is ready to run from its own start.
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_FALSE(maze()->Editor->Active());
    EXPECT_EQ(state(), states::mazeReady);
    EXPECT_EQ(kindAt(5, 11), ckStart);
    EXPECT_EQ(kindAt(6, 9), ckWall);
}

TEST_F(MazeEditing, OriginalBringsBackTheTutorialsMazeAndClearMakesAllWalls)
{
    window->activateWindow();
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    maze()->ClearAction->trigger();
    // ASSERT stops at the first wrong cell, where EXPECT could print a failure for each of the
    // 336.
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col)
            ASSERT_EQ(kindAt(row, col), ckWall) << row << "," << col;
    }
    // The cleared maze is an unsaved edit: going back to the original asks first.
    bool asked = false;
    // The answer must be prepared before the action is triggered, because the question comes up
    // while trigger is still running.
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *box) {
        asked = box->text().contains(QStringLiteral("verwerfen"));
    });
    maze()->OriginalAction->trigger();
    EXPECT_TRUE(asked);
    // The comparison is with the tutorial's own characters and not with kinds, so a cell of the
    // right kind but the wrong sign would show up too.
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col)
            ASSERT_EQ(window->Anzeigefeld->cell(col, row), QString(QChar(MazeBoard[row][col])))
                << row << "," << col;
    }
    EXPECT_FALSE(maze()->Modified());
    window->activateWindow();
    // Typed keys need the active window, and the message box may have taken that place, so the
    // test waits for it to come back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(maze()->InUse()) << "the tutorial's maze needs no own one";
}

TEST_F(MazeEditing, NoEditingDuringARunAndTheRunUsesTheEditedMaze)
{
    TestClock clock;
    window->activateWindow();
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    // A short corridor from a new start to an exit, walled in.
    MazeLayout layout;
    // The rows are taken by reference; a copy would leave the layout itself unfilled.
    for (auto &row : layout)
        row.fill(ckWall);
    layout[3][3] = ckStart;
    layout[3][4] = ckFree;
    layout[3][5] = ckExit;
    maze()->Editor->SetLayout(layout);
    // The same key ends editing, which is needed before a run can start.
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(state(), states::mazeReady);

    int stops = 0;
    bool editableDuringRun = false;
    // The clock calls this in the run's pauses, while the run is still going on. The |= keeps a
    // single moment of "enabled" from being overwritten by a later pause.
    clock.onIdle = [&] { editableDuringRun |= maze()->EditAction->isEnabled(); };
    runOpeningGates([&] { ++stops; });
    EXPECT_FALSE(editableDuringRun);
    // The corridor has one exit, at (3, 5), so the run stops at the gate once.
    EXPECT_EQ(stops, 1);
    // The run marks the start cell as done on the board. Choosing the maze again below must bring
    // ckStart back, so the run's marks may not reach the stored maze.
    EXPECT_EQ(kindAt(3, 3), ckDone);
    EXPECT_EQ(state(), states::mazeFinished);
    EXPECT_TRUE(maze()->EditAction->isEnabled()) << "after the run the maze can be edited again";

    // Leaving the mode and choosing the maze again shows the own maze, not the tutorial's.
    window->btnRedClick(window.get());
    EXPECT_FALSE(maze()->EditAction->isEnabled());
    window->HM11Click(window.get());
    EXPECT_EQ(kindAt(3, 3), ckStart);
    // The tutorial has its start at (6, 8), so a wall there proves that the own maze is shown.
    EXPECT_EQ(kindAt(6, 8), ckWall);
}

TEST_F(MazeEditing, EditingAfterLookingBackDrawsOnTheMazeNotOnTheStepShown)
{
    TestClock clock;
    window->activateWindow();
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    maze()->ClearAction->trigger();
    // A corridor of three cells without an exit: enough for a run that leaves a trail to look back
    // on.
    maze()->Editor->SetCellTo(3, 3, ckStart);
    maze()->Editor->SetCellTo(3, 4, ckFree);
    maze()->Editor->SetCellTo(3, 5, ckFree);
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    runOpeningGates();
    ASSERT_EQ(state(), states::mazeFinished);

    // A step of the run on view shows the trail on the board.
    runview::LookBack &past = window->Ablauf->lookBack();
    // Half way through the run the trail is on the board, so the step shown differs from the maze
    // itself.
    past.moveTo(past.shownStep() / 2);
    ASSERT_TRUE(past.active());
    // cell gives the board's own content and shownCell what is on view; the two part only while
    // looking back.
    ASSERT_NE(grid->shownCell(4, 3), grid->cell(4, 3));

    maze()->EditAction->trigger();
    EXPECT_FALSE(past.active());
    const MazeLayout layout = maze()->Editor->Layout();
    // shownCell is compared here because cell would match even if the past step were still on
    // view.
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col)
            ASSERT_EQ(grid->shownCell(col, row), QString(QChar(CellCode[layout[row][col]])))
                << row << "," << col;
    }
    EXPECT_EQ(layout[3][3], ckStart);
}

TEST_F(MazeEditing, TheKeysWorkInAblaufWhicheverTabShows)
{
    window->Ablauf->open();
    runview::RunWindow *ablauf = window->Ablauf->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ablauf->isActiveWindow(); }));
    ASSERT_NE(shownView::tabs(ablauf)->currentWidget(), maze()->Page())
        << "\"Programm\" shows first";
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(maze()->Editor->Active());
    EXPECT_TRUE(ablauf->accessibleDescription().contains(QStringLiteral("Labyrinth bearbeiten")))
        << ablauf->accessibleDescription().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }))
        << "the board takes the keys";
    userActions::typeKey(Qt::Key_Right);
    // The test never places the cursor, so column 1 also shows that it began in column 0.
    EXPECT_EQ(grid->currentCol(), 1);
}
