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

extern std::int32_t PauseMs;
extern bool GateOpen;
extern std::uint8_t ActiveDemo;

extern std::int32_t QueenCount;
extern std::int32_t BoardOffset;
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
