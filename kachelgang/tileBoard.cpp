// The stored maze, the six tile pictures and the cell operations that draw the board from them.
#include "kachelgang/uKachelgang.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/core/errors.h"
#include "runview/trace/runTrace.h"

#include <QPushButton>

#include <cstring>

// clang-format off
const TileTable StoredBoard = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
// clang-format on

TileTable Board = {};
std::array<platform::Bitmap, TileCount> TileSet;
QRect TileRect;

namespace {

// By tile value: path, wall, exit, mark, and two pictures that no cell shows.
const std::array<QString, TileCount> TileFiles = {
    QStringLiteral("00.bmp"), QStringLiteral("01.bmp"), QStringLiteral("02.bmp"),
    QStringLiteral("03.bmp"), QStringLiteral("04.bmp"), QStringLiteral("05.bmp"),
};

// A smaller picture would leave part of every cell that shows it undrawn.
void RequireWholeTile(const platform::Bitmap &Tile, const QString &FileName)
{
    if (Tile.width() < TileSize || Tile.height() < TileSize)
        throw platform::Error(QStringLiteral("Das Bild »%1« ist kleiner als %2 x %2 Pixel.")
                                  .arg(FileName)
                                  .arg(TileSize));
}

} // namespace

void TfrmBacktr::DrawTile(std::int32_t X, std::int32_t Y, std::int32_t Tile)
{
    const QRect Dest(X, Y, TileSize, TileSize);
    platform::copyRect(Bildflaeche->canvas(), Dest, TileSet[std::size_t(Tile)].canvas(), TileRect);
    Bildflaeche->canvasChanged(Dest);
}

void TileWalk::MarkCell(std::int32_t Col, std::int32_t Row, std::int32_t Tile)
{
    Tiles[Row][Col] = Tile;
    Effects.ShowTile(Col, Row, Tile);
    runview::noteCell(Row, Col, std::uint8_t(Tile));
}

void TileWalk::UnmarkCell(std::int32_t Col, std::int32_t Row)
{
    // The board keeps tiMark, so that the walk never enters the cell again.
    Effects.ShowTile(Col, Row, tiPath);
    runview::noteCell(Row, Col, tiPath);
}

void TfrmBacktr::MarkCell(std::int32_t Col, std::int32_t Row, std::int32_t Tile)
{
    TileWalk(Board, *this).MarkCell(Col, Row, Tile);
}

void TfrmBacktr::UnmarkCell(std::int32_t Col, std::int32_t Row)
{
    TileWalk(Board, *this).UnmarkCell(Col, Row);
}

void TfrmBacktr::ShowTile(std::int32_t Col, std::int32_t Row, std::int32_t Tile)
{
    DrawTile(TileSize * Col, TileSize * Row, Tile);
}

runview::Board TfrmBacktr::BoardPicture() const
{
    // Every cell a walk has left shows a path again; Board keeps it marked.
    runview::Board Picture {BoardRows, BoardCols, {}};
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col)
            Picture.cells.push_back(
                std::uint8_t(Board[Row][Col] == tiMark ? tiPath : Board[Row][Col]));
    }
    return Picture;
}

bool TfrmBacktr::CellIs(std::int32_t Col, std::int32_t Row, std::int32_t Tile) const
{
    return Board[Row][Col] == Tile;
}

void TfrmBacktr::FormCreate(QObject *)
{
    // Every launch starts from the stored maze; the walk of a window before left its marks.
    std::memcpy(Board, StoredBoard, sizeof Board);
    for (platform::Bitmap &Tile : TileSet)
        Tile = platform::Bitmap();
    // Set only once every tile has loaded.
    TileRect = QRect();
    for (std::size_t Index = 0; Index < TileCount; ++Index) {
        // Only the top-left TileSize x TileSize pixels are ever shown.
        TileSet[Index].loadFromFile(TileFiles[Index], QSize(TileSize, TileSize));
        RequireWholeTile(TileSet[Index], TileFiles[Index]);
    }
    TileRect = QRect(0, 0, TileSize, TileSize);
    for (std::int32_t c = 0; c < BoardCols; ++c) {
        for (std::int32_t r = 0; r < BoardRows; ++r)
            DrawTile(TileSize * c, TileSize * r, Board[r][c]);
    }
    Anzeigefeld->setCaption(QString());
    btnStart->setEnabled(true);
    btnWeiter->setVisible(false);
    btnBeenden->setEnabled(true);
}
