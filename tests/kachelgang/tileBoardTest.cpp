// The tile board through the real window: the stored maze, its drawing, marking and the tiles'
// size.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "tests/support/kachelgang/tileFolder.h"

#include <QPushButton>

#include <vector>

using TileBoard = KachelgangWindow;

TEST_F(TileBoard, StoredMazeHasOneExitInItsRingAndAPocketApartFromTheStart)
{
    // Together with the single exit these make 125 + 274 + 1 = 400, the whole 20 x 20 board, so no
    // cell is of another kind.
    EXPECT_EQ(storedCells(tiPath).size(), 125u);
    EXPECT_EQ(storedCells(tiWall).size(), 274u);
    EXPECT_EQ(storedCells(tiExit), (std::set<Cell> {{19, 6}}));
    EXPECT_TRUE(storedCells(tiMark).empty());
    for (const auto &[c, r] : storedCells(tiPath)) {
        EXPECT_TRUE(c >= 1 && c <= 18 && r >= 1 && r <= 18) << c << "," << r;
    }
    EXPECT_TRUE(window->CellIs(1, 1, tiPath));
    EXPECT_TRUE(window->CellIs(18, 6, tiPath));
    // The exit lies in the last column, with walls above and below, so (18, 6) is the only path
    // cell leading to it.
    EXPECT_TRUE(window->CellIs(19, 5, tiWall) && window->CellIs(19, 7, tiWall));

    // What the start reaches, found by a flood over the path cells.
    std::set<Cell> reached;
    std::vector<Cell> open = {{1, 1}};
    while (!open.empty()) {
        // The cell is copied out before pop_back() removes it from the vector.
        const auto [c, r] = open.back();
        open.pop_back();
        // Cells other than path end the flood, the exit among them, and insert() reports a cell
        // already reached, which stops it from circling. Path cells lie within 1 to 18, as checked
        // above, so the neighbours asked for stay within 0 to 19.
        if (!window->CellIs(c, r, tiPath) || !reached.insert({c, r}).second)
            continue;
        open.insert(open.end(), {{c + 1, r}, {c, r + 1}, {c - 1, r}, {c, r - 1}});
    }
    EXPECT_EQ(reached.size(), 117u);
    std::set<Cell> pocket
        = {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}};
    std::set<Cell> rest;
    for (const Cell &cell : storedCells(tiPath)) {
        if (!reached.count(cell))
            rest.insert(cell);
    }
    // The eight cells of the pocket are all that is missing: 117 + 8 = 125. Comparing the sets
    // also catches a cell that has changed sides while the counts stayed right.
    EXPECT_EQ(rest, pocket);
}

TEST_F(TileBoard, WindowOpensReadyWithTheStoredMazeDrawn)
{
    EXPECT_TRUE(showsStoredMaze());
    EXPECT_EQ(shown({19, 6}), tiExit);
    EXPECT_EQ(shown({1, 1}), tiPath);
    for (int c = 0; c < BoardCols; ++c) {
        EXPECT_EQ(shown({c, 0}), tiWall) << c;
        EXPECT_EQ(shown({c, 19}), tiWall) << c;
    }
    // 20 cells of 25 pixels each way.
    EXPECT_EQ(window->Bildflaeche->picture().size(), QSize(500, 500));
    EXPECT_EQ(TileRect, QRect(0, 0, 25, 25));
    for (const platform::Bitmap &tile : TileSet)
        EXPECT_FALSE(tile.isEmpty());

    // The ready state.
    EXPECT_EQ(window->Anzeigefeld->caption(), QString());
    EXPECT_TRUE(window->btnStart->isEnabled());
    EXPECT_FALSE(window->btnWeiter->isVisible());
    EXPECT_TRUE(window->btnBeenden->isVisible());
    EXPECT_TRUE(window->btnBeenden->isEnabled());
    EXPECT_EQ(window->btnBeenden->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(window->btnStart->text(), QStringLiteral("Starten"));
    EXPECT_EQ(window->btnWeiter->text(), QStringLiteral("Weiter"));
    EXPECT_FALSE(window->Copyright->caption().isEmpty());
}

TEST_F(TileBoard, FrameHasItsCaptionSizeIconAndOnlyTheSystemMenu)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Wege im Torvelin (Backtracking)"));
    // The outer 530 x 630 less the classic frame and title bar.
    EXPECT_EQ(window->clientSize(), QSize(522, 603));
    EXPECT_FALSE(window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->Bildflaeche->geometry(), QRect(10, 15, 500, 500));
}

TEST_F(TileBoard, BoardIsDrawnColumnAfterColumn)
{
    std::vector<QRect> drawn;
    QObject::connect(window->Bildflaeche, &platform::Image::canvasDrawn, window.get(),
                     [&](const QRect &area) { drawn.push_back(area); });
    // The fixture's window was drawn before the signal was connected, so FormCreate is called once
    // more to draw the board under observation.
    window->FormCreate(window.get());

    // ASSERT, because the loop below indexes `drawn` up to 399.
    ASSERT_EQ(drawn.size(), 400u);
    std::size_t i = 0;
    // Draw number i belongs to column i / 20 and row i % 20: draw 20 is the top of the second
    // column, at x = 25, y = 0.
    for (int c = 0; c < BoardCols; ++c) {
        for (int r = 0; r < BoardRows; ++r, ++i)
            EXPECT_EQ(drawn[i], QRect(25 * c, 25 * r, 25, 25)) << "draw " << i;
    }
    EXPECT_TRUE(showsStoredMaze());
}

TEST_F(TileBoard, UnmarkCellRedrawsThePathButTheBoardKeepsTheMark)
{
    window->MarkCell(4, 6, tiMark);
    EXPECT_EQ(shown({4, 6}), tiMark);
    EXPECT_TRUE(window->CellIs(4, 6, tiMark));
    // The picture and the board part here: the tile is painted as path again, but CellIs() goes on
    // reporting the mark, so code that looks for path cells will not take this one for a fresh
    // one.
    window->UnmarkCell(4, 6);
    EXPECT_EQ(shown({4, 6}), tiPath);
    EXPECT_TRUE(window->CellIs(4, 6, tiMark));
    EXPECT_FALSE(window->CellIs(4, 6, tiPath));
    // The methods take column before row, while Board is indexed by row first: cell (4, 6) is
    // Board[6][4].
    EXPECT_EQ(Board[6][4], tiMark);
    // The neighbours are untouched.
    EXPECT_EQ(shown({3, 6}), tiPath);
    EXPECT_EQ(shown({5, 6}), tiWall);
}

// A tile picture larger than a tile shows only its top-left 25 x 25 pixels.
TEST(TileSize, LargerTilePictureShowsOnlyItsTopLeftCorner)
{
    TileFolder folder;
    QImage wall(40, 31, QImage::Format_RGB32);
    // Blue 255 fills everything outside the corner, and the corner's own pixels have blue 200, so
    // a single pixel from beyond the 25 x 25 cannot pass for one of them.
    wall.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x)
            wall.setPixel(x, y, qRgb(10 * (x % 20), 9 * y, 200));
    }
    folder.write(QStringLiteral("01.bmp"), encodeBitmap(wall, 24));
    // The picture must be written and the folder entered before the window is made, which is why
    // this test builds its own window and does not use the fixture.
    folder.enter();

    TfrmBacktr window;
    window.show();
    const QImage &picture = window.Bildflaeche->picture();
    for (const auto &[c, r] : storedCells(tiWall)) {
        ASSERT_EQ(picture.copy(25 * c, 25 * r, 25, 25), wall.copy(0, 0, 25, 25)) << c << "," << r;
    }
    // An empty caption and an enabled Starten are the ready state, so the larger picture was
    // accepted as a tile.
    EXPECT_EQ(window.Anzeigefeld->caption(), QString());
    EXPECT_TRUE(window.btnStart->isEnabled());
}
