// The stored layouts and the zero-initialised run variables of the tutorial demo.
#include "pfadkunde/uDefin.h"

// Defines the data the demo's operations share: the code of each cell kind, the two fixed boards,
// two writable boards and the variables of a run. The boards hold character codes, not CellKind
// values, so a kind has to go through this table first: CellCode[ckWall] is 204. Its order must
// therefore follow the enum.
const unsigned char CellCode[6] = {32, 175, 204, 37, 74, 253};

namespace {
// Short names for the codes, so that the boards below read as pictures of themselves.
constexpr unsigned char _ = 32; // ckFree
// Repeats CellCode[ckWall]; a code changed in one place must be changed in the other, or the
// stored walls no longer match their kind.
constexpr unsigned char W = 204; // ckWall
// The maze has four exits, counted from 0 as row and column: (1, 6), (7, 1), (12, 5) and (12, 20).
constexpr unsigned char E = 37; // ckExit
// Occurs once, at row 6, column 8 of the maze.
constexpr unsigned char S = 175; // ckStart
} // namespace

// clang-format off
const BoardTable MazeBoard = {
    {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
    {_, W, W, W, W, W, E, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _},
    {_, W, _, W, _, _, _, _, _, _, _, _, _, _, W, W, _, _, _, _, _, _, W, _},
    {_, W, _, W, W, W, W, W, W, W, W, W, W, _, W, W, W, W, W, W, W, _, W, _},
    {_, W, _, _, _, _, _, _, _, _, _, _, _, _, W, _, _, _, _, _, _, _, W, _},
    {_, W, _, W, _, W, W, W, W, W, W, W, W, _, W, _, W, _, W, W, W, W, W, _},
    {_, W, _, W, _, W, _, _, S, _, _, _, W, _, W, _, W, _, _, _, _, _, W, _},
    {_, E, _, W, _, W, _, W, W, W, W, W, W, _, W, _, W, W, W, W, W, W, W, _},
    {_, W, W, W, _, W, _, W, W, W, W, W, W, _, W, _, _, _, W, W, W, W, W, _},
    {_, W, _, _, _, W, _, _, _, _, _, _, _, _, W, _, W, _, _, _, _, _, W, _},
    {_, W, _, W, W, W, W, W, W, W, W, W, W, W, W, _, W, W, W, W, W, _, W, _},
    {_, W, _, _, _, _, _, _, _, _, _, _, _, _, _, _, W, W, _, _, _, _, W, _},
    {_, W, W, W, W, E, W, W, W, W, W, W, W, W, W, W, W, W, W, W, E, W, W, _},
    {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
};

// A block of wall, 12 rows by 16 columns, inside a free border. The square's place in it comes
// from BoardOffset: with an offset of 2, its row 1, column 1 would be grid row 3, column 2 + 1 + 5
// = 8.
const BoardTable QueenBoard = {
    {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, _, _, _, _},
    {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
};
// clang-format on

BoardTable WorkBoard = {};
// Starts as zeros, and 0 is not a code in CellCode; even a free cell holds 32.
BoardTable OwnBoard = {};

std::int32_t PauseMs = 0;
bool GateOpen = false;
bool RunStoppable = false;
bool StopAsked = false;
std::uint8_t ActiveDemo = dmNone;

std::int32_t QueenCount = 0;
std::int32_t BoardOffset = 0;
// The header's references, such as QueenColumn, are bound to the members of this object. Assigning
// a new state to it keeps them valid, since the members stay in place.
QueensState Queens;
