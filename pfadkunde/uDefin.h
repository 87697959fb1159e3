// The stored boards and the run variables of the tutorial demo, shared by all its operations.
#pragma once

#include <cstdint>

enum CellKind : std::uint8_t { ckFree, ckStart, ckWall, ckExit, ckMark, ckDone };

// The character code that each cell kind stands for; cells are drawn in the symbol font.
extern const unsigned char CellCode[6];

constexpr int BoardRows = 14;
constexpr int BoardCols = 24;
using BoardTable = unsigned char[BoardRows][BoardCols];

extern const BoardTable MazeBoard;
extern const BoardTable QueenBoard;
extern BoardTable WorkBoard;
// The user's own maze, drawn in the editor or opened from a file; LoadBoard's key "Eigenes".
extern BoardTable OwnBoard;

extern std::int32_t PauseMs;
extern bool GateOpen;
// A run on the user's own maze may practically never end, so the user may stop it: set for the
// run's length, and the stop asked for, which the run's next pause or gate wait carries out.
extern bool RunStoppable;
extern bool StopAsked;

// The chosen demonstration, the values of ActiveDemo.
enum DemoKind : std::uint8_t { dmNone, dmMaze, dmQueens };
extern std::uint8_t ActiveDemo;

extern std::int32_t QueenCount;
extern std::int32_t BoardOffset;
// The square stands this many grid columns right of BoardOffset: square row r is grid row
// BoardOffset + r, square column c grid column BoardOffset + c + SquareColShift.
constexpr std::int32_t SquareColShift = 5;
constexpr int DiagDiffBias = 7;

// A queens' run: the solutions shown so far and the placement. A plain value: the run works on
// `Queens`, the run ahead of it on a copy.
struct QueensState
{
    std::int32_t SolutionCount = 0;
    std::uint8_t QueenColumn[1 + 8] = {};
    std::uint8_t ColumnTaken[1 + 8] = {};
    // Indexed by row + column, 2..16.
    std::uint8_t DiagSumTaken[16 + 1] = {};
    // Indexed by row - column, -7..7, through DiagDiffTaken.
    std::uint8_t DiagDiffStore[15] = {};

    std::uint8_t &DiagDiffTaken(int Diff) { return DiagDiffStore[DiagDiffBias + Diff]; }
    void PlaceQueen(std::uint8_t Row, std::uint8_t Col);
    void RemoveQueen(std::uint8_t Row, std::uint8_t Col);
    bool IsAttacked(std::uint8_t Row, std::uint8_t Col) const;
};
extern QueensState Queens;

// The live run's items, by the names the tutorial's code gives them.
inline std::int32_t &SolutionCount = Queens.SolutionCount;
inline std::uint8_t (&QueenColumn)[1 + 8] = Queens.QueenColumn;
inline std::uint8_t (&ColumnTaken)[1 + 8] = Queens.ColumnTaken;
inline std::uint8_t (&DiagSumTaken)[16 + 1] = Queens.DiagSumTaken;
inline std::uint8_t &DiagDiffTaken(int Diff)
{
    return Queens.DiagDiffTaken(Diff);
}
