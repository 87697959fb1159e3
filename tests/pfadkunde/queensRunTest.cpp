// The queens through the real window: the pick, every solution at its place, the messages, the end.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include <QStringList>

#include <vector>

namespace {

// One entry of the list with all that its run must show. The table below gives both the parameters
// of QueensRun and, through `name`, the names of its tests.
struct QueensCase
{
    const char *name;
    int index; // entry of DamenAuswahl
    int n;
    // The square moves inwards by one cell for every two columns fewer: N = 8 and 7 start at row
    // 3, 6 and 5 at row 4, 4 at row 5.
    int firstRow, firstCol; // grid cell of the square's top-left corner
    const char *expected;
    int solutions;
    // Read by place: {1, 5, 8, ...} has the queen of row 1 in column 1 and that of row 2 in column
    // 5.
    std::vector<int> first; // columns of the queens of rows 1 to N
    std::vector<int> last;
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const QueensCase &c, std::ostream *out)
{
    *out << c.name;
}

// clang-format off
const QueensCase queensCases[] = {
    //name      entry N  row col  shown          count  first solution             last solution
    {"Acht",    0,    8, 3,  8,   "92 Lösungen", 92,    {1, 5, 8, 6, 3, 7, 2, 4},  {8, 4, 1, 3, 6, 2, 7, 5}},
    {"Sieben",  1,    7, 3,  8,   "40 Lösungen", 40,    {1, 3, 5, 7, 2, 4, 6},     {7, 5, 3, 1, 6, 4, 2}},
    {"Sechs",   2,    6, 4,  9,   "4 Lösungen",  4,     {2, 4, 6, 1, 3, 5},        {5, 3, 1, 6, 4, 2}},
    {"Fuenf",   3,    5, 4,  9,   "10 Lösungen", 10,    {1, 3, 5, 2, 4},           {5, 3, 1, 4, 2}},
    {"Vier",    4,    4, 5,  10,  "2 Lösungen",  2,     {2, 4, 1, 3},              {3, 1, 4, 2}},
};
// clang-format on

QString solutionMessage(const char *number)
{
    return QStringLiteral("Lösung #") + QLatin1String(number)
        + QStringLiteral("    *  Weiter mit < TASTE > ...");
}

QString solutionMessage(int number)
{
    // The number is padded with a blank to two places, so 4 gives " 4" and 92 gives "92". The
    // temporary byte array lives until the call returns, so its pointer stays valid.
    return solutionMessage(QStringLiteral("%1").arg(number, 2).toLatin1().constData());
}

} // namespace

// Adds reading the board to the program fixture; each test runs once per entry of the table.
class QueensRun : public PfadkundeProgram, public testing::WithParamInterface<QueensCase>
{
protected:
    // The queens' columns in the square, read from the grid; 0 for a row without exactly one
    // queen. Every other cell must still be the queens board.
    std::vector<int> readSquare(const QueensCase &c) const
    {
        std::vector<int> columns;
        for (int r = 0; r < c.n; ++r) {
            int found = 0;
            int queens = 0;
            for (int k = 0; k < c.n; ++k) {
                if (window->CellIs(c.firstRow + r, c.firstCol + k, ckMark)) {
                    // Columns count from 1 in the solutions but from 0 in this loop. That leaves 0
                    // free to stand for a row with no queen or several.
                    found = k + 1;
                    ++queens;
                } else {
                    EXPECT_TRUE(window->CellIs(c.firstRow + r, c.firstCol + k, ckFree));
                }
            }
            columns.push_back(queens == 1 ? found : 0);
        }
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col) {
                const bool inSquare = row >= c.firstRow && row < c.firstRow + c.n
                    && col >= c.firstCol && col < c.firstCol + c.n;
                if (!inSquare) {
                    // `cell()` takes the column first, while `CellIs` and QueenBoard take the row
                    // first.
                    EXPECT_EQ(window->Anzeigefeld->cell(col, row),
                              QString(QChar(QueenBoard[row][col])))
                        << row << "," << col;
                }
            }
        }
        return columns;
    }
};

TEST_P(QueensRun, ShowsEverySolutionInItsSquareAndEndsWithOnlyStop)
{
    const QueensCase c = GetParam();
    start();
    choose(window->HM12);
    pickQueens(c.index);
    EXPECT_EQ(state(), states::queensReady(c.expected));

    std::vector<std::vector<int>> solutions;
    QStringList messages;
    runOpeningGates([&] {
        // The message is taken from the window itself, so this compares all but the message; the
        // collected messages are checked after the run.
        EXPECT_EQ(state(),
                  states::running(states::queensReady(c.expected), window->panMeldung->caption()));
        messages << window->panMeldung->caption();
        solutions.push_back(readSquare(c));
    });

    // An ASSERT, because `front()` and `back()` below need lists that are not empty.
    ASSERT_EQ(int(solutions.size()), c.solutions);
    EXPECT_EQ(solutions.front(), c.first);
    EXPECT_EQ(solutions.back(), c.last);
    EXPECT_EQ(messages.front(), solutionMessage(" 1"));
    EXPECT_EQ(messages.back(), solutionMessage(c.solutions));
    // Index 9 is the tenth message, which the runs with 4 and 2 solutions do not have.
    if (c.solutions >= 10) {
        EXPECT_EQ(messages[9], solutionMessage("10"));
    }
    // Vectors compare place by place, and strictly less also rules out a solution shown twice.
    for (int i = 0; i + 1 < int(solutions.size()); ++i)
        EXPECT_LT(solutions[i], solutions[i + 1]) << "in increasing order of the columns";

    EXPECT_EQ(state(), states::queensFinished);
    EXPECT_EQ(readSquare(c), c.last) << "the last solution stays painted";
    EXPECT_FALSE(window->panTor->isVisible());
    // The search must have taken back each queen it set. For N = 8 columns go up to 8, sums of row
    // and column up to 16, and differences from 1 - 8 = -7 to 7.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(ColumnTaken[i], 0) << i;
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(DiagSumTaken[i], 0) << i;
    for (int d = -7; d <= 7; ++d)
        EXPECT_EQ(DiagDiffTaken(d), 0) << d;
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, QueensRun, testing::ValuesIn(queensCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(PfadkundeProgram, EightQueensPutTheirFirstSolutionAtTheBoardsMiddle)
{
    start();
    choose(window->HM12);
    pickQueens(0);
    bool first = true;
    runOpeningGates([&] {
        if (!first)
            return;
        // The gate shows once per solution; from the second on the callback returns at once, and
        // the run goes on to its end.
        first = false;
        EXPECT_TRUE(window->CellIs(3, 8, ckMark)) << "row 1, column 1";
        // The square starts at (3, 8), so row 8, column 4 is the cell (3 + 7, 8 + 3).
        EXPECT_TRUE(window->CellIs(10, 11, ckMark)) << "row 8, column 4";
        EXPECT_TRUE(window->CellIs(2, 8, ckWall)) << "the walls frame the square";
        EXPECT_TRUE(window->CellIs(11, 15, ckWall));
    });
}

TEST_F(PfadkundeProgram, TheListPicksOnTheUsersClickOrKeyOnly)
{
    start();
    choose(window->HM12);
    platform::ListBox *list = window->DamenAuswahl;
    EXPECT_EQ(list->count(), 5);
    // With one entry visible at a time, `pickQueens` has to scroll before it can click.
    EXPECT_EQ(list->viewport()->height(), 21) << "one entry high";
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 21);
    EXPECT_EQ(list->itemIndex(), 0);
    EXPECT_EQ(state(), states::queensChoosing) << "selecting from the program picks nothing";

    // A click on the entry already selected is a pick too.
    pickQueens(0);
    EXPECT_EQ(state(), states::queensReady("92 Lösungen"));

    // A key that moves the selection picks the entry it moves to.
    window->btnRedClick(window.get());
    choose(window->HM12);
    EXPECT_EQ(list->itemIndex(), 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(state(), states::queensReady("40 Lösungen"));
    EXPECT_EQ(QueenCount, 7);
    EXPECT_EQ(BoardOffset, 2);
}

TEST_F(PfadkundeProgram, KeysThatMoveNothingPickNothing)
{
    start();
    choose(window->HM12);
    window->DamenAuswahl->setFocus();
    // Entry 0 is already selected, so neither Up nor Home can move the selection.
    QTest::keyClick(window->DamenAuswahl, Qt::Key_Up);
    QTest::keyClick(window->DamenAuswahl, Qt::Key_Home);
    EXPECT_EQ(state(), states::queensChoosing);
}

TEST_F(PfadkundeProgram, APickWithNoEntrySelectedKeepsTheLastChoice)
{
    start();
    choose(window->HM12);
    pickQueens(3);
    EXPECT_EQ(window->panDamenauswahl->caption(), QStringLiteral("10 Lösungen"));
    window->btnRedClick(window.get());
    choose(window->HM12);
    window->DamenAuswahl->setItemIndex(-1);
    // Any value but 0 would do: it shows that the handler sets the count back even with no entry
    // selected.
    SolutionCount = 7;

    // Called directly, since a real click would select the entry under the mouse.
    window->DamenAuswahlClick(window.get());

    EXPECT_TRUE(window->btnGreen->isEnabled());
    EXPECT_TRUE(window->btnRed->isEnabled());
    EXPECT_EQ(SolutionCount, 0);
    EXPECT_FALSE(window->DamenAuswahl->isVisible());
    // Five queens and offset 3 come from the earlier pick of entry 3.
    EXPECT_EQ(QueenCount, 5);
    EXPECT_EQ(BoardOffset, 3);
    EXPECT_EQ(window->panDamenauswahl->caption(), states::choose);
}
