// The board's cells as a run reads and writes them.
#include "pfadkunde/runBoard.h"

#include "runview/trace/runTrace.h"

#include <cstring>

bool RunBoard::CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const
{
    // An own maze need not be closed by walls: beyond the board's edge the search meets a wall.
    if (!Contains(Row, Col))
        return Kind == ckWall;
    return Codes[Row][Col] == CellCode[Kind];
}

bool RunBoard::SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind)
{
    if (!Contains(Row, Col))
        return false;
    Codes[Row][Col] = CellCode[Kind];
    runview::noteCell(Row, Col, CellCode[Kind]);
    return true;
}

void RunBoard::Paint(const BoardTable &Layout)
{
    std::memcpy(Codes, Layout, sizeof Codes);
}
