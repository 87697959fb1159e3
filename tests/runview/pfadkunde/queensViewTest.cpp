// The queens in the window "Ablauf": the open calls and the three lists of markers at every
// solution, and each run's final figures.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/listBox.h"
#include "runview/window/markerRow.h"
#include "runview/window/timeline.h"

#include <QAbstractItemView>
#include <QCheckBox>

#include <set>

namespace {

// The line that the code list must mark at each solution; it has to follow if that line moves in
// the program shown.
constexpr int solutionLine = 6;

// Turns a row of flags into the set of values it stands for: flag i means first() + i, so with
// first() = -7 the flag at index 9 stands for 2.
std::set<int> takenOf(const runview::MarkerRow *row)
{
    std::set<int> taken;
    for (std::size_t i = 0; i < row->taken().size(); ++i) {
        if (row->taken()[i])
            taken.insert(row->first() + int(i));
    }
    return taken;
}

} // namespace

class QueensView : public PfadkundeWindow
{
protected:
    void pick(int index)
    {
        // The menu click has to come first, as it offers the list that pickQueens chooses from;
        // the list must be gone again before the run starts.
        window->HM12Click(window.get());
        pickQueens(index);
        ASSERT_FALSE(window->DamenAuswahl->isVisible());
    }

    // The queens on the board's square, as row: column, rows and columns counted from 1.
    std::map<int, int> queensOnBoard() const
    {
        // Keyed by row, so a second mark in one row would replace the first. The square is shifted
        // on the board, by BoardOffset in both directions and by 5 more columns.
        std::map<int, int> queens;
        for (int r = 1; r <= QueenCount; ++r) {
            for (int c = 1; c <= QueenCount; ++c) {
                if (window->CellIs(BoardOffset + r, BoardOffset + c + 5, ckMark))
                    queens[r] = c;
            }
        }
        return queens;
    }
};

TEST_F(QueensView, EverySolutionShowsItsCallsAndTheTakenMarkers)
{
    pick(0);
    openView();
    EXPECT_FALSE(shownView::steppingBox(view())->isVisible())
        << "the queens make no pauses to step";
    int solutions = 0;
    runOpeningGates([&] {
        ++solutions;
        const std::map<int, int> queens = queensOnBoard();
        // Leaves only this callback when it fails; the run and the gates go on.
        ASSERT_EQ(queens.size(), 8u);
        std::vector<shownView::Call> expected;
        std::set<int> columns, sums, diffs;
        // The map runs through the rows in ascending order, which is the order expected of the
        // open calls. Queens on one diagonal share row + col or row - col: a queen in row 3,
        // column 5 takes column 5, sum 8 and difference -2.
        for (const auto &[row, col] : queens) {
            expected.push_back({row, -1, QStringLiteral("Spalte %1").arg(col)});
            columns.insert(col);
            sums.insert(row + col);
            diffs.insert(row - col);
        }
        EXPECT_EQ(shownView::calls(view()), expected) << "solution " << solutions;
        const auto rows = shownView::markerRows(view());
        EXPECT_EQ(takenOf(rows[0]), columns);
        EXPECT_EQ(takenOf(rows[1]), sums);
        EXPECT_EQ(takenOf(rows[2]), diffs);
        EXPECT_EQ(rows[1]->taken().size(), 15u) << "sums 2 to 16";
        EXPECT_EQ(rows[2]->first(), -7) << "differences -7 to 7";
        EXPECT_EQ(shownView::markedLine(view()), solutionLine);
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("Lösungen")), solutions);
    });
    // Checked after the run, since a callback that was never called would otherwise let the test
    // pass.
    EXPECT_EQ(solutions, 92);
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Lösungen")), 92);
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("gesetzte Damen")), 2056);
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("größte Aufruftiefe")), 8);
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Aufruftiefe jetzt")), 0);
}

TEST_F(QueensView, EachNumberOfQueensEndsWithTheHelpFilesFigures)
{
    struct Case
    {
        int index;
        int solutions;
        int queensSet;
    };
    // The help's table: solutions, and queens set in the whole run.
    const Case cases[] = {{0, 92, 2056}, {1, 40, 551}, {2, 4, 152}, {3, 10, 53}, {4, 2, 16}};
    // The view is not opened here, the figures come from the model alone. For index 4 the call
    // count below is 1 + 16 - 2 = 15.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        window->btnRedClick(window.get());
        pick(c.index);
        runOpeningGates();
        const runview::RunModel &model = window->Ablauf->model();
        EXPECT_EQ(model.counters().stops, c.solutions);
        EXPECT_EQ(model.queensSet(), c.queensSet);
        // One call for the first row, and one for every queen that is not the last of a solution.
        EXPECT_EQ(model.counters().calls, 1 + c.queensSet - c.solutions);
    }
}

TEST_F(QueensView, EverySolutionLooksAsItDidLiveWhenLookedBackAt)
{
    pick(0);
    openView();
    std::vector<shownView::ShownStep> seen;
    runOpeningGates([&] {
        // Brings the view up to date first, so that the snapshot shows the solution at which the
        // run has just stopped.
        view()->refresh();
        seen.push_back(shown());
    });
    ASSERT_EQ(seen.size(), 92u);
    const runview::RunRecord &record = window->Ablauf->model().record();
    for (const shownView::ShownStep &live : seen) {
        // The text behind the first space of the stored step is read as the step number to go back
        // to.
        view()->timeline()->moveTo(live.step.section(u' ', 1).toULongLong());
        // Compares the whole snapshot, and stops at the first difference instead of reporting up
        // to 92 of them.
        ASSERT_EQ(shown(), live);
    }
    // Between two solutions the board stays, the markers change with each queen tried.
    const std::size_t second = record.stopAfter(record.stopAfter(1));
    view()->timeline()->moveTo(second - 1);
    EXPECT_EQ(shown().board, seen[0].board);
    EXPECT_NE(shown().markers, seen[1].markers);
    EXPECT_TRUE(record.memoryUsed() < 2'000'000) << record.memoryUsed() << " bytes";
}
