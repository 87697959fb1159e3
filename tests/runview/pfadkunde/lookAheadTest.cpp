// The run ahead of the questions is the live run's own recursion on a copy: for the maze, an own
// maze with loops and the queens, it records exactly the events the live run records.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "platform/controls/listBox.h"
#include "tests/runview/liveAndAhead.h"
#include "tests/support/testClock.h"

#include <QAbstractItemView>

class LookAhead : public PfadkundeWindow
{
protected:
    // Runs the chosen demonstration to its end, every gate opened, and compares.
    void expectLiveAsAhead()
    {
        TestClock clock;
        runOpeningGates();
        const runview::RunModel &model = window->Ablauf->model();
        ASSERT_EQ(model.phase(), runview::Phase::finished);
        ASSERT_FALSE(window->Ablauf->predictions().ahead().full());
        const std::vector<std::string> live = liveAndAhead::live(model);
        EXPECT_GT(live.size(), 100u);
        EXPECT_EQ(live, liveAndAhead::ahead(window->Ablauf->predictions()));
    }
};

TEST_F(LookAhead, TheMazeRunAheadIsTheLiveRun)
{
    window->HM11Click(window.get());
    expectLiveAsAhead();
}

TEST_F(LookAhead, AnOwnMazeWithLoopsRunAheadIsTheLiveRun)
{
    // Two rooms with pillars: cells reached by several ways, exits reached more than once.
    const char *const rows[] = {
        "########################", "#S...#..#..............#", "#.#.#..##.##############",
        "#......E#..............#", "#.#.###################E", "#......................#",
    };
    MazeLayout layout {};
    for (auto &row : layout)
        row.fill(ckWall);
    for (int r = 0; r < int(std::size(rows)); ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            const char cell = rows[r][c];
            layout[r][c] = cell == '#' ? ckWall
                : cell == 'S'          ? ckStart
                : cell == 'E'          ? ckExit
                                       : ckFree;
        }
    }
    window->HM11Click(window.get());
    window->Labyrinth->EditAction->trigger();
    window->Labyrinth->Editor->SetLayout(layout);
    window->Labyrinth->EditAction->trigger();
    expectLiveAsAhead();
}

class QueensLookAhead : public LookAhead, public testing::WithParamInterface<int>
{
};

TEST_P(QueensLookAhead, TheQueensRunAheadIsTheLiveRun)
{
    window->HM12Click(window.get());
    platform::ListBox *list = window->DamenAuswahl;
    list->scrollToItem(list->item(GetParam()), QAbstractItemView::PositionAtTop);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(GetParam())).center());
    expectLiveAsAhead();
}

// Eight, six and four queens.
INSTANTIATE_TEST_SUITE_P(Pfadkunde, QueensLookAhead, testing::Values(0, 2, 4));
