// What a screen reader gets from the maze display: named controls and a table of named cells.
#include "tests/gitterzeig/shownWindow.h"

#include "gitterzeig/programPicture.h"
#include "tests/support/accessibleTree.h"

#include <QPushButton>

using accessibleTree::cellName;

TEST_F(ShownWindow, ScreenReaderReadsTheMazeCellByCellAfterTheOutput)
{
    EXPECT_EQ(accessibleTree::unnamedControls(&window), QStringList());
    EXPECT_EQ(accessibleTree::name(window.Ausgabefeld), QStringLiteral("Labyrinth"));
    // cellName takes the row first, unlike the grid's own cell(column, row). This is the upper
    // opening, still empty before the output.
    EXPECT_EQ(cellName(window.Ausgabefeld, 1, 0), QStringLiteral("Leer"));

    userActions::click(window.btnAusgeben);
    QAccessibleTableInterface *table = accessibleTree::of(window.Ausgabefeld)->tableInterface();
    // These checks have to stop the test: the next lines use the pointer, and the loops index
    // expectedMaze by 12 rows and columns.
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 12);
    ASSERT_EQ(table->columnCount(), 12);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 12; ++c) {
            // Stays for every character other than the three below.
            const char *kind = "Weg";
            switch (expectedMaze[r][c]) {
            case '#':
                kind = "Wand";
                break;
            case '>':
                kind = "Eingang";
                break;
            case '<':
                kind = "Ausgang";
                break;
            }
            ASSERT_EQ(cellName(window.Ausgabefeld, r, c), QString::fromUtf8(kind)) << r << "," << c;
        }
    }
}

TEST(ProgramIcon, ShowsTheStoredMazeTwoPixelsACellWithTheArrowsOutside)
{
    const QImage icon = gitterzeig::programPicture();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QRgb wall = qRgb(0, 0, 0);
    const QRgb path = qRgb(255, 255, 255);
    for (int r = 0; r < LayoutRows; ++r) {
        for (int c = 0; c < LayoutCols; ++c) {
            // Only code 204 is a wall; the openings count as path, since their arrows are drawn
            // beside the maze.
            const QRgb want = MazeLayout[r][c] == 204 ? wall : path;
            // Row 1, column 0 covers x 8 to 9 and y 6 to 7.
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(icon.pixel(8 + 2 * c + dx, 4 + 2 * r + dy), want) << r << "," << c;
            }
        }
    }
    // The arrow into the upper opening points right, the one out of the lower opening left.
    const QRgb arrow = qRgb(255, 255, 0);
    // The openings are in rows 1 and 6, which begin at y 4 + 2 = 6 and 4 + 12 = 16. The arrows lie
    // in the margin from x 0 to 7, so the tip shows at 7 when pointing right and at 0 when
    // pointing left, with the opposite end free in that pixel row.
    EXPECT_EQ(icon.pixel(7, 6), arrow);
    EXPECT_NE(icon.pixel(0, 6), arrow);
    EXPECT_EQ(icon.pixel(0, 16), arrow);
    EXPECT_NE(icon.pixel(7, 16), arrow);
}
