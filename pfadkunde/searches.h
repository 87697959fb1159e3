// The tutorial demo's two searches, each written once over a board and what a run does beside
// it: the window runs them live on its own board, the run ahead of it on copies.
#pragma once

#include "pfadkunde/runBoard.h"
#include "pfadkunde/runEffects.h"

#include <utility>

// A run over the board's cells.
class BoardRun
{
protected:
    BoardRun(RunBoard &OnBoard, RunEffects &WithEffects) : Board(OnBoard), Effects(WithEffects) { }

    bool CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const
    {
        return Board.CellIs(Row, Col, Kind);
    }
    void SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind)
    {
        if (Board.SetCell(Row, Col, Kind))
            Effects.ShowCell(Row, Col, Kind);
    }
    void ClearCell(std::int32_t Row, std::int32_t Col) { SetCell(Row, Col, ckFree); }

    RunBoard &Board;
    RunEffects &Effects;
};

// The maze exit search.
class MazeSearch : BoardRun
{
public:
    MazeSearch(RunBoard &OnBoard, RunEffects &WithEffects) : BoardRun(OnBoard, WithEffects) { }
    // RunMaze up to the finish symbol, paused on; its sound and message are the window's.
    void Run();

    // The run's pieces, which a search of the student's own calls one by one.
    // The run's first phase: the start cell found and freed; (-1, -1) where there is none.
    std::pair<std::int32_t, std::int32_t> FindStart();
    bool IsFree(std::int32_t Row, std::int32_t Col) const { return CellIs(Row, Col, ckFree); }
    bool IsExit(std::int32_t Row, std::int32_t Col) const { return CellIs(Row, Col, ckExit); }
    void Mark(std::int32_t Row, std::int32_t Col);
    void Unmark(std::int32_t Row, std::int32_t Col);
    void ExitReached();
    // The run's last phase: the finish symbol on the start, paused on.
    void Finish();

private:
    void SearchFrom(std::int32_t Row, std::int32_t Col);

    std::int32_t StartRow = -1;
    std::int32_t StartCol = -1;
};

// The queens solver and its solutions.
class QueensSolver : BoardRun
{
public:
    QueensSolver(RunBoard &OnBoard, QueensState &OfQueens, RunEffects &WithEffects)
        : BoardRun(OnBoard, WithEffects), State(OfQueens)
    { }
    void TryRow(std::uint8_t Row);
    // Also what a search of the student's own calls at each solution.
    void ShowSolution();

private:
    QueensState &State;
};
