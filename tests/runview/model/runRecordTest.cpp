// The record of a run: the state at every step equals the live state at that step, also when
// the earliest steps are dropped, and the stops are found from any step.
#include "runview/model/lookBack.h"
#include "runview/model/runModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using runview::Board;
using runview::Event;
using runview::RunModel;
using runview::RunState;
using runview::Search;

// A cell with a code other than free or exit, such as '#' or an earlier mark, ends a call of the
// search at once.
constexpr std::uint8_t freeCode = ' ';
constexpr std::uint8_t exitCode = 'X';
constexpr std::uint8_t markCode = 'o';

// A small maze with two exits and a loop, searched the way the programs search theirs.
// clang-format off
const char *const Maze[] = {
    "#######",
    "#   # X",
    "# # # #",
    "#     #",
    "# ### #",
    "#  S  #",
    "###X###",
};
// clang-format on

Board mazeBoard()
{
    // The cells are appended row after row, so (row, col) lies at row * 7 + col. The 'S' becomes a
    // free cell; left as it is, the first call would neither mark it nor search on from it.
    Board board {7, 7, {}};
    for (const char *row : Maze) {
        for (const char *c = row; *c; ++c)
            board.cells.push_back(std::uint8_t(*c == 'S' ? freeCode : *c));
    }
    return board;
}

// Drives `model` through a depth-first search of the maze from (5, 3), as RunMaze does, and
// keeps the live state after every step.
class MazeRun
{
public:
    explicit MazeRun(RunModel &model) : m_model(model), m_board(mazeBoard()) { }

    // Returns the live states, one for each step the record is expected to hold. 'F' is noted in
    // the model alone, after the search has cleared its marks, so the last two states differ from
    // the starting maze in that cell. An object serves one run, since m_live is not emptied here.
    std::vector<RunState> run()
    {
        m_model.beginRun(Search::maze, m_board);
        searchFrom(5, 3);
        m_model.noteCell(5, 3, 'F');
        pause();
        m_model.endRun();
        keep();
        return m_live;
    }

private:
    // Needs no check of the board's edges: the border is walls and exits, and neither is searched
    // beyond. Marks keep a path from crossing itself, so the recursion ends; clearing them on the
    // way back lets another path use the same cells. A call, a stop and a pause are each kept as a
    // step, while endStop and leaveCall show only in the next state kept.
    void searchFrom(std::int32_t row, std::int32_t col)
    {
        m_model.enterCall({row, col});
        keep();
        const std::uint8_t here = m_board.at(row, col);
        if (here == exitCode) {
            m_model.beginStop();
            keep();
            m_model.endStop();
        } else if (here == freeCode) {
            setCell(row, col, markCode);
            pause();
            // The order right, down, left, up fixes the numbers of the steps. From (5, 3) the
            // calls go to (5, 4), (5, 5), the wall (5, 6), the wall (6, 5), back to the marked (5,
            // 4), then up to (4, 5), which is step 10.
            searchFrom(row, col + 1);
            searchFrom(row + 1, col);
            searchFrom(row, col - 1);
            searchFrom(row - 1, col);
            setCell(row, col, freeCode);
            pause();
        }
        m_model.leaveCall();
    }

    // Changes both boards: the search reads its own, the model's goes into the states. The pause
    // that follows makes the change part of a step.
    void setCell(std::int32_t row, std::int32_t col, std::uint8_t code)
    {
        m_board.cells[std::size_t(row * m_board.cols + col)] = code;
        m_model.noteCell(row, col, code);
    }

    void pause()
    {
        m_model.notePause();
        keep();
    }

    // Must follow the model's call directly, so that m_live[n - 1] is the state of step n:
    // m_live[0] is the entry into (5, 3), m_live[1] the pause after it is marked.
    void keep() { m_live.push_back(m_model.state()); }

    RunModel &m_model;
    Board m_board;
    std::vector<RunState> m_live;
};

TEST(RunRecord, EveryStepIsTheLiveStateOfThatStep)
{
    RunModel model;
    const std::vector<RunState> live = MazeRun(model).run();
    const runview::RunRecord &record = model.record();
    ASSERT_EQ(record.lastStep(), live.size());
    EXPECT_EQ(record.firstStep(), 1u);
    for (std::size_t step = 1; step <= live.size(); ++step)
        ASSERT_EQ(record.stateAt(step), live[step - 1]) << "step " << step;
    EXPECT_EQ(record.eventOf(1).kind, Event::call);
    EXPECT_EQ(record.eventOf(record.lastStep()).kind, Event::end);
    // Each exit is reached once from either side of the loop.
    EXPECT_EQ(live.back().counters.stops, 4);
    EXPECT_EQ(live.back().board.at(5, 3), 'F');
}

// Both searches leave out the step they start from, and 0 means no stop, which is free for that
// because steps count from 1.
TEST(RunRecord, FindsTheStopsOnEitherSide)
{
    RunModel model;
    MazeRun(model).run();
    const runview::RunRecord &record = model.record();
    std::vector<std::size_t> stops;
    for (std::size_t step = 1; step <= record.lastStep(); ++step) {
        if (record.eventOf(step).kind == Event::beginStop)
            stops.push_back(step);
    }
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(record.stopAfter(1), stops[0]);
    EXPECT_EQ(record.stopBefore(stops[0]), 0u);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        EXPECT_EQ(record.stopAfter(stops[i - 1]), stops[i]);
        EXPECT_EQ(record.stopAfter(stops[i] - 1), stops[i]);
        EXPECT_EQ(record.stopBefore(stops[i]), stops[i - 1]);
    }
    EXPECT_EQ(record.stopAfter(stops.back()), 0u);
    EXPECT_EQ(record.stopBefore(record.lastStep()), stops.back());
}

TEST(RunRecord, DropsTheEarliestStepsBeyondItsLimitAndKeepsTheRestTrue)
{
    RunModel model;
    model.setStepLimit(40);
    std::vector<RunState> live;
    // The second run replaces the states of the first, as the record compared below holds the
    // latest run alone.
    for (int run = 0; run < 2; ++run)
        live = MazeRun(model).run();
    const runview::RunRecord &record = model.record();
    ASSERT_EQ(record.lastStep(), live.size());
    EXPECT_GT(record.droppedSteps(), 0u);
    // Dropping does not renumber: with 60 steps dropped the first kept would be 61, still compared
    // with live[60].
    EXPECT_EQ(record.firstStep(), record.droppedSteps() + 1);
    EXPECT_LE(record.lastStep() - record.droppedSteps(), 40u);
    for (std::size_t step = record.firstStep(); step <= record.lastStep(); ++step)
        ASSERT_EQ(record.stateAt(step), live[step - 1]) << "step " << step;
    // A step that was dropped is shown as the earliest kept.
    EXPECT_EQ(record.stateAt(1), live[record.firstStep() - 1]);
    const std::size_t bounded = record.memoryUsed();

    // A run many times as long holds no more.
    model.beginRun(Search::maze, mazeBoard());
    // A round adds two steps, the call and the pause, so 100000 rounds give 200000; lastStep
    // counts the dropped ones too.
    for (int i = 0; i < 100000; ++i) {
        model.enterCall({1, 1});
        model.notePause();
        model.leaveCall();
    }
    EXPECT_EQ(model.record().lastStep(), 200000u);
    EXPECT_LT(model.record().memoryUsed(), 4 * bounded);
}

TEST(RunRecord, StartsAfreshWithEachRun)
{
    RunModel model;
    MazeRun(model).run();
    model.beginRun(Search::tileWalk, mazeBoard());
    // Beginning a run is no step in itself; the first call is step 1.
    EXPECT_FALSE(model.record().hasSteps());
    model.enterCall({1, 1});
    EXPECT_EQ(model.record().lastStep(), 1u);
    EXPECT_EQ(model.record().stateAt(1).search, Search::tileWalk);
}

// The board of the program as the look back paints it.
struct PaintedBoard
{
    Board board = mazeBoard();
    int cellsPainted = 0;
    void paint(std::int32_t row, std::int32_t col, std::uint8_t code)
    {
        board.cells[std::size_t(row * board.cols + col)] = code;
        ++cellsPainted;
    }
};

TEST(LookBack, PaintsTheBoardOfTheStepAndHoldsTheRunUntilThePresent)
{
    RunModel model;
    runview::LookBack lookBack(model);
    PaintedBoard painted;
    lookBack.setCellPainter([&](std::int32_t row, std::int32_t col, std::uint8_t code) {
        painted.paint(row, col, code);
    });
    const std::vector<RunState> live = MazeRun(model).run();
    // The painter is told only of cells that differ, so the copy has to start as the board of the
    // present.
    painted.board = live.back().board;

    // Goes back, further back, then forward. Step 10 has marks on (5, 3), (5, 4) and (5, 5), which
    // the move to step 1 must take away again.
    for (const std::size_t step : {std::size_t(10), std::size_t(1), live.size() / 2}) {
        lookBack.moveTo(step);
        EXPECT_TRUE(lookBack.active());
        EXPECT_TRUE(model.lookingBack());
        EXPECT_EQ(lookBack.shownStep(), step);
        EXPECT_EQ(lookBack.shown(), live[step - 1]);
        EXPECT_EQ(painted.board, live[step - 1].board) << "step " << step;
    }
    const int paintedBefore = painted.cellsPainted;
    // Neighbouring steps of this search differ in one cell at most, because a pause follows each
    // change of a cell.
    lookBack.moveTo(live.size() / 2 + 1);
    EXPECT_LE(painted.cellsPainted - paintedBefore, 1) << "only the cells that differ are painted";

    // The last step is the present, so moving there ends the look back.
    lookBack.moveTo(live.size());
    EXPECT_FALSE(lookBack.active());
    EXPECT_FALSE(model.lookingBack());
    EXPECT_EQ(painted.board, model.state().board);

    // A new run begins at the present, on the board it finds.
    lookBack.moveTo(3);
    Board fresh = mazeBoard();
    // Index 8 is (1, 1), as 1 * 7 + 1 = 8. This 'F' tells the new board from the plain maze, so
    // the last check holds only if the new run's own board was painted.
    fresh.cells[8] = 'F';
    model.beginRun(Search::maze, fresh);
    EXPECT_FALSE(lookBack.active());
    EXPECT_FALSE(model.lookingBack());
    EXPECT_EQ(painted.board, fresh);
}

} // namespace
