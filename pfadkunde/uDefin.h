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
extern std::int32_t SolutionCount;
extern std::uint8_t QueenColumn[1 + 8];
extern std::uint8_t ColumnTaken[1 + 8];
// Indexed by row + column, 2..16.
extern std::uint8_t DiagSumTaken[16 + 1];
// Indexed by row - column, -7..7, through DiagDiffTaken.
extern std::uint8_t DiagDiffStore[15];
constexpr int DiagDiffBias = 7;
inline std::uint8_t &DiagDiffTaken(int Diff)
{
    return DiagDiffStore[DiagDiffBias + Diff];
}
