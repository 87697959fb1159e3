// What a screen reader gets from the tutorial demo: the names of its controls, the kinds of the
// board's cells and the messages the message line announces.
#include "pfadkundeFixture.h"

#include "accessibleTree.h"
#include "label.h"
#include "listBox.h"
#include "panel.h"
#include "speedButton.h"
#include "symbolGrid.h"
#include "testClock.h"
#include "trackBar.h"
#include "uAbout.h"
#include "userActions.h"

#include <QAccessibleActionInterface>

using Accessibility = PfadkundeWindow;
using accessibleTree::cellName;

namespace {

const QString ExitMessage = QStringLiteral("Ausgang wurde gefunden.    Weiter mit < TASTE > ...");
const QString EndMessage = QStringLiteral("Das Spiel wurde beendet ...");

// Presses a control through its accessible action, as a screen reader's user does.
void pressByTool(QWidget *control)
{
    QAccessibleActionInterface *actions = accessibleTree::of(control)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

TEST_F(Accessibility, EveryControlOfBothWindowsHasAName)
{
    TfrmAbout about(window.get());
    EXPECT_EQ(accessibleTree::unnamedControls(window.get()), QStringList());
    EXPECT_EQ(accessibleTree::unnamedControls(&about), QStringList());

    struct Case
    {
        QWidget *control;
        const char *name;
        QAccessible::Role role;
    };
    for (const Case &c : {
             Case {window->btnGreen, "Start", QAccessible::Button},
             Case {window->btnRed, "Stopp", QAccessible::Button},
             Case {window->btnHelp, "Hilfe", QAccessible::Button},
             Case {window->panTor, "Weiter", QAccessible::Button},
             Case {window->Pausenanzeige, "Pausenzeit", QAccessible::Slider},
             Case {window->panMeldung, "Meldungszeile", QAccessible::StatusBar},
             Case {window->Anzeigefeld, "Spielbrett", QAccessible::Table},
             Case {window->DamenAuswahl, "Anzahl der Damen", QAccessible::List},
             Case {window->labPause, "1/100", QAccessible::StaticText},
         }) {
        EXPECT_EQ(accessibleTree::name(c.control), QString::fromUtf8(c.name));
        EXPECT_EQ(accessibleTree::of(c.control)->role(), c.role) << c.name;
    }
    // A line that shows a number or a message still says which line it is.
    EXPECT_EQ(accessibleTree::of(window->labPause)->text(QAccessible::Description),
              QStringLiteral("Pausenanzeige"));
}

TEST_F(Accessibility, BoardIsATableWhoseCellsNameTheirKind)
{
    window->HM11Click(window.get());
    QAccessibleTableInterface *table = accessibleTree::of(window->Anzeigefeld)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), BoardRows);
    EXPECT_EQ(table->columnCount(), BoardCols);
    QAccessibleInterface *start = table->cellAt(6, 8);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(start->tableCellInterface()->columnIndex(), 8);
    const QRect shown = window->Anzeigefeld->cellRect(8, 6);
    EXPECT_EQ(start->rect(),
              QRect(window->Anzeigefeld->mapToGlobal(shown.topLeft()), shown.size()));

    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Start"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 1, 6), QStringLiteral("Ausgang"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 1, 1), QStringLiteral("Wand"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 0, 0), QStringLiteral("Weg"));
    window->SetCell(2, 2, ckMark);
    window->SetCell(6, 8, ckDone);
    EXPECT_EQ(cellName(window->Anzeigefeld, 2, 2), QStringLiteral("Spur"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Ziel"));
}

TEST_F(Accessibility, QueensCellsNameTheQueenTheSquareAndTheGroundAroundIt)
{
    window->HM12Click(window.get());
    window->DamenAuswahl->setItemIndex(4); // " Vier Damen": the square at rows 5-8, columns 10-13
    window->DamenAuswahlClick(window.get());
    window->SetCell(5, 10, ckMark);
    window->SetCell(5, 11, ckFree);
    EXPECT_EQ(cellName(window->Anzeigefeld, 5, 10), QStringLiteral("Dame"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 5, 11), QStringLiteral("Feld"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 5, 9), QStringLiteral("Rand"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 0, 0), QStringLiteral("Leer"));
}

// Whether the messages and cell writes reach a real screen reader is the AT-SPI test's part.
TEST_F(Accessibility, MazeRunReadsOutAtEachExitAndTheGateOpensByTheToolsPress)
{
    TestClock clock;
    window->HM11Click(window.get());
    QStringList atExits;
    bool done = false;
    userActions::repeatUntil([&] {
        if (window->panTor->isVisible()) {
            // What the user hears at the exit: the message, and the trail next to the exit.
            atExits << accessibleTree::name(window->panMeldung);
            if (atExits.size() == 1)
                atExits << cellName(window->Anzeigefeld, 12, 20)
                        << cellName(window->Anzeigefeld, 11, 20)
                        << cellName(window->Anzeigefeld, 6, 8);
            pressByTool(window->panTor);
            atExits << accessibleTree::name(window->panMeldung);
        }
        return done;
    });
    userActions::click(window->btnGreen);
    done = true;

    const QString Empty = QStringLiteral("Meldungszeile");
    EXPECT_EQ(atExits,
              (QStringList {ExitMessage, QStringLiteral("Ausgang"), QStringLiteral("Spur"),
                            QStringLiteral("Spur"), Empty, ExitMessage, Empty, ExitMessage, Empty,
                            ExitMessage, Empty}));
    EXPECT_EQ(accessibleTree::name(window->panMeldung), EndMessage);
    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Ziel"));
}
