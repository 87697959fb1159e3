// The same depth-first walk as SearchFrom, on a copy of Board; each step is recorded as the
// walk's traces will report it.
#include "kachelgang/searchAhead.h"

#include "kachelgang/uKachelgang.h"

#include <array>
#include <functional>

namespace {

// Any value other than path, exit or mark counts as a wall, including what TileAt gives outside
// the board.
runview::Found FoundIn(std::int32_t Tile)
{
    switch (Tile) {
    case tiPath:
        return runview::Found::free;
    case tiExit:
        return runview::Found::exit;
    case tiMark:
        return runview::Found::entered;
    default:
        return runview::Found::wall;
    }
}

} // namespace

// Needs Board as it stands before the walk: once (1, 1) holds tiMark, the record is the exits and
// a single entered call.
void RecordAhead(runview::FutureTrace &Trace)
{
    std::array<std::array<std::int32_t, BoardCols>, BoardRows> Tiles {};
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col) {
            Tiles[Row][Col] = Board[Row][Col];
            if (Board[Row][Col] == tiExit)
                Trace.exits.push_back({Row, Col});
        }
    }
    const auto TileAt = [&](std::int32_t Col, std::int32_t Row) {
        if (Row < 0 || Row >= BoardRows || Col < 0 || Col >= BoardCols)
            return tiWall;
        return Tiles[Row][Col];
    };
    std::function<void(std::int32_t, std::int32_t)> SearchFrom;
    SearchFrom = [&](std::int32_t Col, std::int32_t Row) {
        // Returning before the call is recorded keeps call and leave paired while the recursion
        // unwinds.
        if (Trace.full())
            return;
        const std::int32_t Tile = TileAt(Col, Row);
        Trace.call({Row, Col}, FoundIn(Tile));
        if (Tile == tiExit)
            Trace.stop({Row, Col});
        if (Tile == tiPath) {
            // The mark is not taken back, so a cell is expanded at most once and the recursion
            // ends.
            Tiles[Row][Col] = tiMark;
            Trace.pause();
            // Right, down, left, up, as in TfrmBacktr::SearchFrom; another order would record
            // another route.
            SearchFrom(Col + 1, Row);
            SearchFrom(Col, Row + 1);
            SearchFrom(Col - 1, Row);
            SearchFrom(Col, Row - 1);
            // Matches the pause after UnmarkCell.
            Trace.pause();
        }
        Trace.leave();
    };
    SearchFrom(1, 1);
}
