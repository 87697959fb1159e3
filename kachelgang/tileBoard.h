// The backtracking demo's board: the tile values, the stored maze and the board the walk reads.
#pragma once

#include <cstddef>
#include <cstdint>

// Tile values: what Board holds for a cell, and the index of the tile picture that shows it.
constexpr std::int32_t tiPath = 0;
constexpr std::int32_t tiWall = 1;
constexpr std::int32_t tiExit = 2;
constexpr std::int32_t tiMark = 3;

constexpr std::int32_t BoardCols = 20;
constexpr std::int32_t BoardRows = 20;
constexpr std::int32_t TileSize = 25;
constexpr std::size_t TileCount = 6;

using TileTable = std::int32_t[BoardRows][BoardCols];

// The maze as stored in the program, and the one the window walks, indexed [row][column]:
// FormCreate copies the stored maze into Board, and the walk leaves tiMark in every cell it has
// entered. A walk ahead works on a copy.
extern const TileTable StoredBoard;
extern TileTable Board;
