// The run ahead: the searches of the live run, on copies, with nothing shown and nothing waited
// for.
#include "pfadkunde/searchAhead.h"

#include "pfadkunde/searches.h"
#include "pfadkunde/uPfadkunde.h"
#include "runview/trace/runTrace.h"

namespace {

// Its pauses and stops are only told to the traces.
class SilentRun final : public RunEffects
{
public:
    void ShowCell(std::int32_t, std::int32_t, CellKind) override { }
    void PauseFor(std::int32_t) override { runview::notePause(); }
    void WaitAtGate(const QString &, const QString &) override { const runview::StopTrace Stop; }
};

} // namespace

void RecordAhead(const TfrmPfadkunde &Window, runview::Search Search, runview::FutureTrace &Trace)
{
    RunBoard Board = Window.Board;
    SilentRun Silent;
    if (Search == runview::Search::queens) {
        QueensState State = Queens;
        QueensSolver(Board, State, Silent).TryRow(1);
        return;
    }
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col) {
            if (Board.CellIs(Row, Col, ckExit))
                Trace.exits.push_back({Row, Col});
        }
    }
    MazeSearch(Board, Silent).Run();
}
