// The walk ahead: the window's walk, on a copy of Board, with nothing drawn and nothing waited for.
#include "kachelgang/searchAhead.h"

#include "kachelgang/tileWalk.h"
#include "runview/trace/runTrace.h"

#include <cstring>

namespace {

// Its pauses and its stop are only told to the traces.
class SilentWalk final : public WalkEffects
{
public:
    void ShowTile(std::int32_t, std::int32_t, std::int32_t) override { }
    void PauseFor(std::int32_t) override { runview::notePause(); }
    void ExitReached() override { const runview::StopTrace Stop; }
};

} // namespace

void RecordAhead(runview::FutureTrace &Trace)
{
    TileTable Tiles;
    std::memcpy(Tiles, Board, sizeof Tiles);
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col) {
            if (Tiles[Row][Col] == tiExit)
                Trace.exits.push_back({Row, Col});
        }
    }
    SilentWalk Silent;
    TileWalk(Tiles, Silent).SearchFrom(1, 1);
}
