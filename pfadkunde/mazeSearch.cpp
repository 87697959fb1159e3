// The maze exit search: recursive backtracking that marks its trail and clears it as it backs out.
#include "pfadkunde/searches.h"

#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/panel.h"
#include "runview/trace/runTrace.h"
#include "runview/window/runView.h"

// Searches the maze depth first, with the board itself as the memory of the path. FindStart has to
// come first: it notes the start and frees its cell, because SearchFrom enters only free cells and
// exits. A marked cell is neither, so the path cannot cross itself, and Unmark reopens the cell
// for other paths. Finish then puts ckDone on the start, and RunMazeWith wraps the whole search in
// a trace.
std::pair<std::int32_t, std::int32_t> MazeSearch::FindStart()
{
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col) {
            if (CellIs(Row, Col, ckStart)) {
                SetCell(Row, Col, ckFree);
                StartRow = Row;
                StartCol = Col;
            }
        }
    }
    return {StartRow, StartCol};
}

void MazeSearch::ExitReached()
{
    Effects.WaitAtGate(QStringLiteral("Ausgang wurde gefunden.    Weiter mit < TASTE > ..."),
                       QStringLiteral("go.wav"));
}

void MazeSearch::SearchFrom(std::int32_t Row, std::int32_t Col)
{
    const runview::CallTrace Trace({.row = Row, .col = Col});
    if (!CellIs(Row, Col, ckFree) && !CellIs(Row, Col, ckExit))
        return;
    // Ends this branch only: the callers go on with their remaining directions, so the search
    // continues past the first exit and may reach the same one again by another path.
    if (CellIs(Row, Col, ckExit)) {
        ExitReached();
        return;
    }
    Mark(Row, Col);
    SearchFrom(Row, Col + 1);
    SearchFrom(Row + 1, Col);
    SearchFrom(Row, Col - 1);
    SearchFrom(Row - 1, Col);
    Unmark(Row, Col);
}

void MazeSearch::Mark(std::int32_t Row, std::int32_t Col)
{
    SetCell(Row, Col, ckMark);
    Effects.PauseFor(PauseMs);
}

void MazeSearch::Unmark(std::int32_t Row, std::int32_t Col)
{
    ClearCell(Row, Col);
    Effects.PauseFor(PauseMs);
}

void MazeSearch::Finish()
{
    // Without a start cell there is nothing to search; the run just ends.
    if (StartRow >= 0)
        SetCell(StartRow, StartCol, ckDone);
    Effects.PauseFor(PauseMs);
}

void MazeSearch::Run()
{
    FindStart();
    if (StartRow >= 0)
        SearchFrom(StartRow, StartCol);
    Finish();
}

void TfrmPfadkunde::RunMaze()
{
    RunMazeWith([this] { MazeSearch(Board, *this).Run(); });
}

void TfrmPfadkunde::RunMazeWith(const std::function<void()> &Search, const runview::OwnCode *Own)
{
    // BoardPicture is taken here, before Search changes any cell, so the trace receives the board
    // as it was at the start.
    const runview::RunTrace Run(Ablauf->model(), runview::Search::maze, BoardPicture(), 0,
                                Own ? std::optional(*Own) : std::nullopt);
    Search();
    PlayWave(QStringLiteral("carosel.wav"), true);
    panMeldung->setCaption(QStringLiteral("Das Spiel wurde beendet ..."));
    SetButtonState(btStopOnly);
}
