// Reading the tile pictures and the window's picture for the tests of the backtracking demo.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/image.h"

#include <QTest>

#include <cstring>

namespace {

// The stored maze as the program starts with it; the run leaves marks in Board.
const auto &storedBoard()
{
    return StoredBoard;
}

} // namespace

// Converts each picture to 32-bit pixels, because shownTile reads its lines as QRgb. A picture
// that is missing or too narrow is reported by EXPECT_GE, which lets the loop go on, so one run
// names all such files.
std::array<QImage, TileCount> tilePicturesOnDisk()
{
    std::array<QImage, TileCount> tiles;
    for (std::size_t i = 0; i < TileCount; ++i) {
        const QString name = QStringLiteral("0%1.bmp").arg(i);
        tiles[i] = QImage(name).convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(tiles[i].width(), TileSize) << name.toStdString();
    }
    return tiles;
}

int shownTile(const QImage &picture, const std::array<QImage, TileCount> &tiles, Cell cell)
{
    const auto [col, row] = cell;
    for (std::size_t t = 0; t < TileCount; ++t) {
        bool same = true;
        for (int y = 0; y < TileSize && same; ++y) {
            const auto *shownLine
                = reinterpret_cast<const QRgb *>(picture.constScanLine(row * TileSize + y));
            const auto *tileLine = reinterpret_cast<const QRgb *>(tiles[t].constScanLine(y));
            same = std::memcmp(shownLine + col * TileSize, tileLine, TileSize * sizeof(QRgb)) == 0;
        }
        if (same)
            return int(t);
    }
    return -1;
}

std::set<Cell> storedCells(std::int32_t tile)
{
    std::set<Cell> cells;
    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            // The table is indexed row first, while a Cell holds the column first.
            if (storedBoard()[r][c] == tile)
                cells.insert({c, r});
        }
    }
    return cells;
}

void KachelgangWindow::SetUp()
{
    tiles = tilePicturesOnDisk();
    window = std::make_unique<TfrmBacktr>();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
}

int KachelgangWindow::shown(Cell cell) const
{
    return shownTile(window->Bildflaeche->picture(), tiles, cell);
}

// Passing -1 gives the cells that show no known tile.
std::set<Cell> KachelgangWindow::shownCells(std::int32_t tile) const
{
    std::set<Cell> cells;
    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            if (shown({c, r}) == tile)
                cells.insert({c, r});
        }
    }
    return cells;
}

bool KachelgangWindow::showsStoredMaze(bool marksAllowed) const
{
    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            const int tile = shown({c, r});
            // A mark is accepted only where the stored maze has tiPath; on any other cell it still
            // counts as a difference.
            const bool mark = marksAllowed && tile == tiMark && storedBoard()[r][c] == tiPath;
            if (tile != storedBoard()[r][c] && !mark)
                return false;
        }
    }
    return true;
}
