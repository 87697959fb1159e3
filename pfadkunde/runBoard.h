// The board of the tutorial demo: the code of every cell, which the grid shows. A plain value, so
// that the run ahead of a run works on a copy.
#pragma once

#include "pfadkunde/uDefin.h"

#include <cstdint>

class RunBoard
{
public:
    static bool Contains(std::int32_t Row, std::int32_t Col)
    {
        return Row >= 0 && Row < BoardRows && Col >= 0 && Col < BoardCols;
    }
    bool CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const;
    // Tells the run's traces too; a cell beyond the board is left alone, and the answer is false.
    bool SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind);
    // The code of a cell; 0 while nothing has been painted there.
    unsigned char Code(std::int32_t Row, std::int32_t Col) const { return Codes[Row][Col]; }
    void Paint(const BoardTable &Layout);

private:
    BoardTable Codes = {};
};
