// What a screen reader gets from the backtracking demo: named controls, the picture as a table of
// named tiles that follows what is drawn, and the status line.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "tests/support/accessibleTree.h"

using Accessibility = KachelgangWindow;
using accessibleTree::cellName;

TEST_F(Accessibility, PictureIsATableOfTheTilesItShows)
{
    EXPECT_EQ(accessibleTree::unnamedControls(window.get()), QStringList());
    EXPECT_EQ(accessibleTree::name(window->Bildflaeche), QStringLiteral("Labyrinth"));
    QAccessibleInterface *picture = accessibleTree::of(window->Bildflaeche);
    ASSERT_EQ(picture->role(), QAccessible::Table);
    ASSERT_EQ(picture->tableInterface()->rowCount(), BoardRows);
    ASSERT_EQ(picture->tableInterface()->columnCount(), BoardCols);

    EXPECT_EQ(cellName(window->Bildflaeche, 0, 0), QStringLiteral("Wand"));
    EXPECT_EQ(cellName(window->Bildflaeche, 1, 1), QStringLiteral("Weg"));
    EXPECT_EQ(cellName(window->Bildflaeche, 6, 19), QStringLiteral("Ausgang"));
    // The walk's mark stays in Board, but a cell it has left shows the path again.
    window->MarkCell(1, 1, tiMark);
    EXPECT_EQ(cellName(window->Bildflaeche, 1, 1), QStringLiteral("Spur"));
    window->UnmarkCell(1, 1);
    EXPECT_EQ(cellName(window->Bildflaeche, 1, 1), QStringLiteral("Weg"));
    EXPECT_TRUE(window->CellIs(1, 1, tiMark));
}

TEST_F(Accessibility, StatusLineIsNamedByWhatItSays)
{
    EXPECT_EQ(accessibleTree::name(window->Anzeigefeld), QStringLiteral("Meldungszeile"));
    window->Anzeigefeld->setCaption(QStringLiteral("Ausgang gefunden"));
    EXPECT_EQ(accessibleTree::name(window->Anzeigefeld), QStringLiteral("Ausgang gefunden"));
}
