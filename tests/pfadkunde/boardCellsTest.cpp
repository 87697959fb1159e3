// The board operations: range rule, reading back, stored layouts, the grid as the model.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/grid/symbolGrid.h"

#include <QSignalSpy>

using BoardCells = PfadkundeWindow;

TEST_F(BoardCells, NoCellHasAKindBeforeTheFirstPaint)
{
    // -1 stands for no kind at all, which differs from ckFree. ASSERT stops at the first wrong
    // cell instead of reporting up to 336 of them.
    for (int r = 0; r < BoardRows; ++r)
        for (int c = 0; c < BoardCols; ++c)
            ASSERT_EQ(kindAt(r, c), -1) << r << "," << c;
}

TEST_F(BoardCells, WritesOutsideTheBoardAreDropped)
{
    window->LoadBoard(QStringLiteral("Torvelin"));
    window->PaintBoard();
    // Created after the painting, so that the painting's own changes are not counted.
    QSignalSpy changes(window->Anzeigefeld, &platform::SymbolGrid::cellChanged);
    // One step past each edge, then two corners where both indexes are out. Neither writing nor
    // clearing may reach the grid.
    for (auto [r, c] : {std::pair {-1, 0}, {14, 0}, {0, -1}, {0, 24}, {-1, -1}, {14, 24}}) {
        window->SetCell(r, c, ckMark);
        window->ClearCell(r, c);
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(BoardCells, PaintedMazeReadsBackByKind)
{
    window->LoadBoard(QStringLiteral("Torvelin"));
    window->PaintBoard();
    EXPECT_TRUE(window->CellIs(6, 8, ckStart));
    EXPECT_TRUE(window->CellIs(1, 6, ckExit));
    EXPECT_TRUE(window->CellIs(1, 1, ckWall));
    EXPECT_TRUE(window->CellIs(0, 0, ckFree));
    EXPECT_FALSE(window->CellIs(6, 8, ckFree));

    // Clearing leaves a free cell, not the kind that the stored layout has there.
    window->ClearCell(6, 8);
    EXPECT_TRUE(window->CellIs(6, 8, ckFree));
    EXPECT_FALSE(window->CellIs(6, 8, ckStart));

    // A write reads back at once, before any repaint.
    window->SetCell(2, 2, ckMark);
    EXPECT_TRUE(window->CellIs(2, 2, ckMark));
    // Checks the grid's own text as well: a mark is held as the character with code 74.
    EXPECT_EQ(window->Anzeigefeld->cell(2, 2), QString(QChar(74)));
}

TEST_F(BoardCells, StoredLayoutsAndUnknownKeys)
{
    int counts[256] = {};
    for (const auto &row : MazeBoard)
        for (unsigned char code : row)
            ++counts[code];
    // 179 + 152 + 4 + 1 = 336, which is 14 rows of 24 cells, so the layout contains no other code.
    EXPECT_EQ(counts[32], 179);
    EXPECT_EQ(counts[204], 152);
    EXPECT_EQ(counts[37], 4);
    EXPECT_EQ(counts[175], 1);

    window->LoadBoard(QStringLiteral("Dame"));
    window->PaintBoard();
    for (int r = 0; r < BoardRows; ++r) {
        for (int c = 0; c < BoardCols; ++c) {
            // The queens' layout is a block of wall, 12 rows by 16 columns, with free cells around
            // it.
            const bool block = r >= 1 && r <= 12 && c >= 4 && c <= 19;
            ASSERT_EQ(kindAt(r, c), block ? ckWall : ckFree) << r << "," << c;
        }
    }
    // Any other key keeps the layout loaded last, and painting overwrites what the grid held.
    window->SetCell(5, 5, ckMark);
    window->LoadBoard(QStringLiteral("Schach"));
    window->PaintBoard();
    EXPECT_TRUE(window->CellIs(5, 5, ckWall));
    EXPECT_TRUE(window->CellIs(0, 0, ckFree));
}
