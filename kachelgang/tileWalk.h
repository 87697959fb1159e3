// The depth-first walk, written once over a board of tile values and what a walk does beside it:
// the window walks Board live, the walk ahead of it a copy.
#pragma once

#include "kachelgang/tileBoard.h"

// The live walk draws each tile, pauses and stops at the exit; the walk ahead only tells its
// traces.
class WalkEffects
{
public:
    // A cell now shows Tile.
    virtual void ShowTile(std::int32_t Col, std::int32_t Row, std::int32_t Tile) = 0;
    virtual void PauseFor(std::int32_t Ms) = 0;
    virtual void ExitReached() = 0;

protected:
    ~WalkEffects() = default;
};

// Cells are addressed column first.
class TileWalk
{
public:
    TileWalk(TileTable &OnTiles, WalkEffects &WithEffects)
        : Tiles(OnTiles), Effects(WithEffects) { }

    void SearchFrom(std::int32_t Col, std::int32_t Row);
    void MarkCell(std::int32_t Col, std::int32_t Row, std::int32_t Tile);
    void UnmarkCell(std::int32_t Col, std::int32_t Row);
    bool CellIs(std::int32_t Col, std::int32_t Row, std::int32_t Tile) const
    {
        return Tiles[Row][Col] == Tile;
    }

private:
    TileTable &Tiles;
    WalkEffects &Effects;
};
