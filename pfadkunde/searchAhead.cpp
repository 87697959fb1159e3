// The same recursions as RunMaze and RunQueens, on copies: the board's cell kinds, the queens'
// markers. Each step is recorded as the run's traces will report it.
#include "pfadkunde/searchAhead.h"

#include "pfadkunde/uPfadkunde.h"

#include <array>
#include <functional>

namespace {

using runview::Found;

// Replays the maze search or the queens solver silently and writes calls, tests, pauses and stops
// into a FutureTrace. RecordAhead picks the search; each one first copies the state it needs, the
// maze from the window's cells and the queens from the global marker arrays, and then changes only
// its copy. QueenCount is read live, so it must be set beforehand. The order of directions and of
// columns decides the order of the recorded steps, so it has to stay in line with the real runs.
Found FoundIn(CellKind Kind)
{
    switch (Kind) {
    case ckFree:
        return Found::free;
    case ckExit:
        return Found::exit;
    case ckMark:
        return Found::trail;
    default:
        return Found::wall;
    }
}

void MazeAhead(const TfrmPfadkunde &Window, runview::FutureTrace &Trace)
{
    std::array<std::array<CellKind, BoardCols>, BoardRows> Kinds {};
    std::int32_t StartRow = -1;
    std::int32_t StartCol = -1;
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col) {
            // CellIs answers only yes or no for one kind, so all kinds are tried; a cell that
            // matches none stays ckFree from the initialisation.
            for (int K = ckFree; K <= ckDone; ++K) {
                if (Window.CellIs(Row, Col, CellKind(K)))
                    Kinds[Row][Col] = CellKind(K);
            }
            // The start becomes a free cell, since the search enters free cells only and would
            // otherwise end at its first call.
            if (Kinds[Row][Col] == ckStart) {
                Kinds[Row][Col] = ckFree;
                StartRow = Row;
                StartCol = Col;
            }
            if (Kinds[Row][Col] == ckExit)
                Trace.exits.push_back({Row, Col});
        }
    }
    // Outside the board is wall, which the ring of walls keeps the search from ever reading.
    const auto KindAt = [&](std::int32_t Row, std::int32_t Col) {
        if (Row < 0 || Row >= BoardRows || Col < 0 || Col >= BoardCols)
            return ckWall;
        return Kinds[Row][Col];
    };
    // Declared before it is assigned, because the lambda calls itself through this variable.
    std::function<void(std::int32_t, std::int32_t)> SearchFrom;
    SearchFrom = [&](std::int32_t Row, std::int32_t Col) {
        // Tested before the call is recorded, so that a recorded call still reaches its leave when
        // the trace fills up further down.
        if (Trace.full())
            return;
        const CellKind Kind = KindAt(Row, Col);
        Trace.call({Row, Col}, FoundIn(Kind));
        if (Kind == ckExit)
            Trace.stop({Row, Col});
        if (Kind == ckFree) {
            // The mark keeps the search from walking back into its own path; it is taken away
            // after the four directions, so another path may cross the cell.
            Kinds[Row][Col] = ckMark;
            Trace.pause();
            SearchFrom(Row, Col + 1);
            SearchFrom(Row + 1, Col);
            SearchFrom(Row, Col - 1);
            SearchFrom(Row - 1, Col);
            Kinds[Row][Col] = ckFree;
            Trace.pause();
        }
        Trace.leave();
    };
    // A board without a start records no call.
    if (StartRow >= 0)
        SearchFrom(StartRow, StartCol);
}

void QueensAhead(runview::FutureTrace &Trace)
{
    std::array<std::uint8_t, 1 + 8> Columns {};
    std::array<std::uint8_t, 16 + 1> Sums {};
    std::array<std::uint8_t, 15> Diffs {};
    for (int C = 1; C <= 8; ++C)
        Columns[C] = ColumnTaken[C];
    for (int S = 0; S <= 16; ++S)
        Sums[S] = DiagSumTaken[S];
    for (int D = 0; D < 15; ++D)
        Diffs[D] = DiagDiffStore[D];
    std::function<void(std::int32_t)> TryRow;
    TryRow = [&](std::int32_t Row) {
        if (Trace.full())
            return;
        Trace.call({.row = Row}, Found::free);
        for (std::int32_t Col = 1; Col <= QueenCount; ++Col) {
            // Row 1, column 8 gives index 0; row 8, column 1 gives 14.
            std::uint8_t &Diff = Diffs[DiagDiffBias + Row - Col];
            // The first blocking line wins: a square hit by column and diagonal is recorded as
            // column.
            const Found Test = Columns[Col] == 1 ? Found::column
                : Sums[Row + Col] == 1           ? Found::sum
                : Diff == 1                      ? Found::diff
                                                 : Found::free;
            Trace.tried({Row, Col}, Test);
            if (Test != Found::free)
                continue;
            Columns[Col] = Sums[Row + Col] = Diff = 1;
            if (Row < QueenCount)
                TryRow(Row + 1);
            else
                Trace.stop({Row, Col});
            Columns[Col] = Sums[Row + Col] = Diff = 0;
        }
        Trace.leave();
    };
    TryRow(1);
}

} // namespace

void RecordAhead(const TfrmPfadkunde &Window, runview::Search Search, runview::FutureTrace &Trace)
{
    if (Search == runview::Search::queens)
        QueensAhead(Trace);
    else
        MazeAhead(Window, Trace);
}
