// The queens problem: one queen a row by recursive backtracking, every solution shown in turn.
#include "pfadkunde/searches.h"

#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/grid/symbolGrid.h"
#include "runview/trace/runTrace.h"
#include "runview/window/runView.h"

#include <iterator>

namespace {

// What a pick in the list sets up: the number of queens, where the square lies, what to expect.
struct QueensChoice
{
    std::int32_t Count;
    // Added to rows and columns that count from 1: eight queens with offset 2 fill board rows 3 to
    // 10, four with offset 4 rows 5 to 8. Columns are moved by SquareColShift as well.
    std::int32_t Offset;
    const char *Expected;
};

// clang-format off
const QueensChoice Choices[] = {
    // Count  Offset  Expected           entry
    {  8,     2,      "92 Lösungen" }, // " Acht Damen"
    {  7,     2,      "40 Lösungen" }, // " Sieben Damen"
    {  6,     3,      "4 Lösungen"  }, // " Sechs Damen"
    {  5,     3,      "10 Lösungen" }, // " Fünf Damen"
    {  4,     4,      "2 Lösungen"  }, // " Vier Damen"
};
// clang-format on

} // namespace

// A queen at row 3, column 5 takes column 5, the diagonal with sum 8 and the one with difference
// -2.
void QueensState::PlaceQueen(std::uint8_t Row, std::uint8_t Col)
{
    QueenColumn[Row] = Col;
    ColumnTaken[Col] = 1;
    DiagSumTaken[Row + Col] = 1;
    DiagDiffTaken(Row - Col) = 1;
    runview::noteQueen(Row, Col, true);
}

// Must get the same pair as PlaceQueen. QueenColumn keeps its old value, which the next queen
// placed in that row overwrites.
void QueensState::RemoveQueen(std::uint8_t Row, std::uint8_t Col)
{
    ColumnTaken[Col] = 0;
    DiagSumTaken[Row + Col] = 0;
    DiagDiffTaken(Row - Col) = 0;
    runview::noteQueen(Row, Col, false);
}

bool QueensState::IsAttacked(std::uint8_t Row, std::uint8_t Col) const
{
    // Row - Col can be negative, down to -7 with eight queens, hence the bias. Rows need no flag,
    // since TryRow places one queen in each.
    const bool Attacked = ColumnTaken[Col] == 1 || DiagSumTaken[Row + Col] == 1
        || DiagDiffStore[DiagDiffBias + Row - Col] == 1;
    runview::noteColumnTried(Row, Col, Attacked);
    return Attacked;
}

void QueensSolver::TryRow(std::uint8_t Row)
{
    const runview::CallTrace Trace({.row = Row});
    for (std::int32_t C = 1; C <= QueenCount; ++C) {
        const auto Col = static_cast<std::uint8_t>(C);
        if (State.IsAttacked(Row, Col))
            continue;
        State.PlaceQueen(Row, Col);
        if (Row < QueenCount)
            TryRow(static_cast<std::uint8_t>(Row + 1));
        else
            ShowSolution();
        // Taken back after a solution too, so the loop goes on to the next column and all
        // solutions are found.
        State.RemoveQueen(Row, Col);
    }
}

void QueensSolver::ShowSolution()
{
    ++State.SolutionCount;
    // Every cell of the square is written, free ones too, so the previous solution's marks
    // disappear.
    for (std::int32_t r = 1; r <= QueenCount; ++r) {
        for (std::int32_t c = 1; c <= QueenCount; ++c)
            SetCell(BoardOffset + r, BoardOffset + c + SquareColShift,
                    c == State.QueenColumn[r] ? ckMark : ckFree);
    }
    Effects.WaitAtGate(
        QStringLiteral("Lösung #%1    *  Weiter mit < TASTE > ...").arg(State.SolutionCount, 2),
        QString());
}

bool TfrmPfadkunde::IsAttacked(std::uint8_t Row, std::uint8_t Col) const
{
    return Queens.IsAttacked(Row, Col);
}

void TfrmPfadkunde::RunQueens()
{
    RunQueensWith([this] { QueensSolver(Board, Queens, *this).TryRow(1); });
}

void TfrmPfadkunde::RunQueensWith(const std::function<void()> &Search, const runview::OwnCode *Own)
{
    Anzeigefeld->setVisible(true);
    PaintBoard();
    const runview::RunTrace Run(Ablauf->model(), runview::Search::queens, BoardPicture(),
                                QueenCount, Own ? std::optional(*Own) : std::nullopt);
    // Runs while the trace object above is alive; the search is the built-in solver or the one the
    // caller hands in.
    Search();
    SetButtonState(btStopOnly);
    panDamenauswahl->setCaption(QString());
}

void TfrmPfadkunde::DamenAuswahlClick(QObject *)
{
    SetButtonState(btEnabled);
    SolutionCount = 0;
    const int Index = DamenAuswahl->itemIndex();
    // The list's order must match Choices. Without a valid pick the previous size and offset stay.
    if (Index >= 0 && Index < int(std::size(Choices))) {
        QueenCount = Choices[Index].Count;
        BoardOffset = Choices[Index].Offset;
        panDamenauswahl->setCaption(QString::fromUtf8(Choices[Index].Expected));
    }
    DamenAuswahl->hide();
}
