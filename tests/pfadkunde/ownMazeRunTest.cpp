// The search on mazes of the user's own: each shipped maze, a maze open to the board's edge, one
// without a start, and an open hall, each to its normal end.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/grid/symbolGrid.h"
#include "platform/testing/testClock.h"
#include "runview/window/runView.h"
#include "tests/support/userActions.h"
#include "tests/support/workFolder.h"

#include <QDir>

#include <set>

namespace {

struct RunResult
{
    int stops = 0;
    int greatestTrail = 0;
    int calls = 0;
};

} // namespace

class OwnMazeRun : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        // Without its wave files the run is silent, so that a stop takes no time of its own.
        shipped = QDir(QStringLiteral("Labyrinthe")).absolutePath();
        silent.enter();
        window->HM11Click(window.get());
    }

    void useLayout(const MazeLayout &layout)
    {
        window->Labyrinth->EditAction->trigger();
        window->Labyrinth->Editor->SetLayout(layout);
        window->Labyrinth->EditAction->trigger();
    }

    // Runs at pause 0 on the test clock, opening the gate at every stop.
    RunResult run()
    {
        TestClock clock;
        RunResult result;
        std::set<std::pair<int, int>> marked;
        // The watch ends with this run.
        QObject watch;
        QObject::connect(
            window->Anzeigefeld, &platform::SymbolGrid::cellChanged, &watch, [&](int col, int row) {
                if (window->CellIs(row, col, ckMark))
                    marked.insert({row, col});
                else
                    marked.erase({row, col});
                result.greatestTrail = std::max(result.greatestTrail, int(marked.size()));
            });
        PauseMs = 0;
        runOpeningGates([&] { ++result.stops; });
        result.calls = window->Ablauf->model().counters().calls;
        EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
        EXPECT_FALSE(window->btnGreen->isEnabled());
        EXPECT_TRUE(window->btnRed->isEnabled());
        return result;
    }

    static MazeLayout walls()
    {
        MazeLayout layout;
        for (auto &row : layout)
            row.fill(ckWall);
        return layout;
    }

    QString shipped;
    WorkFolder silent;
};

TEST_F(OwnMazeRun, EachShippedMazeRunsToItsEnd)
{
    struct Shipped
    {
        const char *name;
        int stops;
    };
    for (const Shipped maze : {Shipped {"torvelin", 4}, Shipped {"ohne-ausgang", 0},
                               Shipped {"unerreichbar", 0}, Shipped {"viele-wege", 12}}) {
        SCOPED_TRACE(maze.name);
        window->HM11Click(window.get());
        ASSERT_TRUE(window->Labyrinth->OpenFile(
            QStringLiteral("%1/%2.labyrinth").arg(shipped, QLatin1String(maze.name))));
        EXPECT_EQ(run().stops, maze.stops);
        window->btnRedClick(window.get());
    }
}

TEST_F(OwnMazeRun, AMazeOpenToTheBoardsEdgeMeetsAWallBeyondIt)
{
    // Free cells all round the board, the start in a corner and an exit in the opposite one.
    MazeLayout layout = walls();
    for (int col = 0; col < BoardCols; ++col)
        layout[0][col] = layout[BoardRows - 1][col] = ckFree;
    for (int row = 0; row < BoardRows; ++row)
        layout[row][0] = layout[row][BoardCols - 1] = ckFree;
    layout[0][0] = ckStart;
    layout[BoardRows - 1][BoardCols - 1] = ckExit;
    useLayout(layout);
    const RunResult result = run();
    EXPECT_EQ(result.stops, 2) << "once along each side of the ring";
    EXPECT_EQ(result.greatestTrail, 36) << "a side of the ring, start included";
    EXPECT_TRUE(window->CellIs(0, 0, ckDone));
    EXPECT_EQ(window->Ablauf->model().counters().markedNow, 0);
}

TEST_F(OwnMazeRun, AMazeWithoutAStartEndsAtOnce)
{
    useLayout(walls());
    EXPECT_EQ(run().calls, 0);
}

TEST_F(OwnMazeRun, AnOpenHallRunsToItsEndAndTheTrailNeverPassesItsCells)
{
    // Four by four free cells: every path that visits no cell twice, 184 of them to the exit.
    MazeLayout layout = walls();
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col)
            layout[row][col] = ckFree;
    }
    layout[1][1] = ckStart;
    layout[4][5] = ckExit;
    useLayout(layout);
    const RunResult result = run();
    EXPECT_EQ(result.stops, 184);
    EXPECT_LE(result.greatestTrail, 16);
    EXPECT_EQ(result.calls, 1 + 4 * 2111);
}
