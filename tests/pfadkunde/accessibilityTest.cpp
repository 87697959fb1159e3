// What a screen reader gets from the tutorial demo: the names of its controls, the kinds of the
// board's cells and the messages the message line announces.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/uAbout.h"
#include "platform/controls/label.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/symbolGrid.h"
#include "platform/testing/testClock.h"
#include "tests/support/accessibleTree.h"
#include "tests/support/userActions.h"

#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QTest>

using Accessibility = PfadkundeWindow;
using accessibleTree::cellName;

namespace {

// Presses a control through its accessible action, as a screen reader's user does.
void pressByTool(QWidget *control)
{
    QAccessibleActionInterface *actions = accessibleTree::of(control)->actionInterface();
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

TEST_F(Accessibility, EveryControlOfBothWindowsHasAName)
{
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // controls that lack a name.
    EXPECT_EQ(accessibleTree::unnamedControls(window.get()), QStringList());
    EXPECT_EQ(accessibleTree::unnamedControls(about.get()), QStringList());

    struct Case
    {
        QWidget *control;
        const char *name;
        QAccessible::Role role;
    };
    // The message line goes by its own name here because it shows no message yet; during a run the
    // same query returns the message.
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
    // Choosing the maze paints the board. Until a first painting the cells have no kind that could
    // be named.
    window->HM11Click(window.get());
    QAccessibleTableInterface *table = accessibleTree::of(window->Anzeigefeld)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), BoardRows);
    EXPECT_EQ(table->columnCount(), BoardCols);
    QAccessibleInterface *start = table->cellAt(6, 8);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(start->tableCellInterface()->columnIndex(), 8);
    // The grid takes the column first, the accessible table the row first, so (8, 6) here and (6,
    // 8) above mean the same cell.
    const QRect shown = window->Anzeigefeld->cellRect(8, 6);
    // Accessible rectangles are in screen coordinates, so the cell's rectangle is mapped from the
    // grid to the screen.
    EXPECT_EQ(start->rect(),
              QRect(window->Anzeigefeld->mapToGlobal(shown.topLeft()), shown.size()));

    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Start"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 1, 6), QStringLiteral("Ausgang"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 1, 1), QStringLiteral("Wand"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 0, 0), QStringLiteral("Weg"));
    // Written directly, without a run: the names follow what the cell holds now. A mark turns the
    // free cell's name into the trail's, and ckDone replaces the start's name at (6, 8).
    window->SetCell(2, 2, ckMark);
    window->SetCell(6, 8, ckDone);
    EXPECT_EQ(cellName(window->Anzeigefeld, 2, 2), QStringLiteral("Spur"));
    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Ziel"));
}

TEST_F(Accessibility, QueensCellsNameTheQueenTheSquareAndTheGroundAroundIt)
{
    window->HM12Click(window.get());
    window->DamenAuswahl->setItemIndex(4); // " Vier Damen": the square at rows 5-8, columns 10-13
    // The index is set before the handler is called, so that the click finds the fifth entry
    // selected.
    window->DamenAuswahlClick(window.get());
    // In the queens demonstration the same kinds get other names. ckMark, read as "Spur" in the
    // maze, is "Dame" here, and ckFree is "Feld" inside the square but "Leer" out at (0, 0).
    // Column 9 lies just left of the square and reads as its border.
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
    // The click on btnGreen below returns only when the run is over, so this watcher has to be set
    // up first and does its work from inside the run. It looks for the gate again and again until
    // `done` is set after the click.
    userActions::repeatUntil([&] {
        if (window->panTor->isVisible()) {
            // What the user hears at the exit: the message, and the trail next to the exit.
            atExits << accessibleTree::name(window->panMeldung);
            // True at the first exit only. The message, three cells and the emptied line make five
            // entries, so at the second exit the list already holds six when this is tested.
            if (atExits.size() == 1)
                atExits << cellName(window->Anzeigefeld, 12, 20)
                        << cellName(window->Anzeigefeld, 11, 20)
                        << cellName(window->Anzeigefeld, 6, 8);
            // The gate acts before the press returns: the line read right after it is already
            // empty. A speed button's click comes later, as a test below shows.
            pressByTool(window->panTor);
            atExits << accessibleTree::name(window->panMeldung);
        }
        return done;
    });
    userActions::click(window->btnGreen);
    done = true;

    const QString Empty = QStringLiteral("Meldungszeile");
    // Eleven entries for four exits: five from the first, then the message and the emptied line
    // from each of the other three. The cells are the exit at (12, 20), the trail beside it, and
    // the start, which reads as trail while the run lasts.
    EXPECT_EQ(atExits,
              (QStringList {states::exitFound, QStringLiteral("Ausgang"), QStringLiteral("Spur"),
                            QStringLiteral("Spur"), Empty, states::exitFound, Empty,
                            states::exitFound, Empty, states::exitFound, Empty}));
    EXPECT_EQ(accessibleTree::name(window->panMeldung), states::finished);
    // The start cell, read as trail at the first exit, has its own name again once the run is
    // over.
    EXPECT_EQ(cellName(window->Anzeigefeld, 6, 8), QStringLiteral("Ziel"));
}

TEST_F(Accessibility, PressActionsNameTheirKeys)
{
    const auto keys = [](QWidget *control) {
        QAccessibleActionInterface *actions = accessibleTree::of(control)->actionInterface();
        // A control without actions yields a marker text, so the comparison fails with something
        // readable instead of following a null pointer.
        return actions ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                       : QStringList {QStringLiteral("<keine Aktionen>")};
    };
    EXPECT_EQ(keys(window->btnGreen), QStringList {QStringLiteral("F5")});
    EXPECT_EQ(keys(window->btnRed), QStringList {QStringLiteral("Esc")});
    EXPECT_EQ(keys(window->btnHelp), QStringList {QStringLiteral("F1")});
    const QStringList gate = keys(window->panTor);
    // first() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(gate.isEmpty());
    EXPECT_EQ(gate.first(), QStringLiteral("Space")) << "the key a screen reader names first";
    // The first and last letter and digit stand for their ranges; the order of these keys does not
    // matter, only that of the first one above.
    for (const char *key : {"Return", "Enter", "A", "Z", "0", "9"})
        EXPECT_TRUE(gate.contains(QLatin1String(key))) << key;
}

TEST_F(Accessibility, SpeedButtonPressedByAToolActsAsItsClick)
{
    window->HM11Click(window.get());
    pressByTool(window->btnRed);
    // The tool gets its answer before the click, which may start a whole run.
    EXPECT_EQ(ActiveDemo, 1);
    // The click is still pending after the press; waiting runs the event loop, which delivers it
    // and ends the demonstration.
    ASSERT_TRUE(QTest::qWaitFor([] { return ActiveDemo == 0; }));
    EXPECT_FALSE(window->Anzeigefeld->isVisible());

    // A button disabled before the click comes does nothing.
    window->HM11Click(window.get());
    pressByTool(window->btnRed);
    // Disables the button between the accepted press and its click, since no event has been
    // processed in between.
    window->SetButtonState(0);
    // Here running out of time is the expected result: the full 200 ms pass while the
    // demonstration must stay active.
    EXPECT_FALSE(QTest::qWaitFor([] { return ActiveDemo == 0; }, 200));
    EXPECT_EQ(ActiveDemo, 1);
}

TEST_F(Accessibility, BlankMenuOfADemonstrationSaysWhyItOffersNothing)
{
    // Fetched while the main menu is showing and kept through both changes of menu, so its
    // children have to follow the bar's current items.
    QAccessibleInterface *bar = accessibleTree::of(window->menuBar());
    ASSERT_NE(bar, nullptr);
    window->HM11Click(window.get());
    ASSERT_EQ(bar->childCount(), 1);
    QAccessibleInterface *blank = bar->child(0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->role(), QAccessible::MenuItem);
    // The item's own caption is a single blank, so this name cannot come from the caption.
    EXPECT_EQ(blank->text(QAccessible::Name),
              QStringLiteral("Menü während der Vorführung nicht verfügbar"));
    // Parent and index must agree with the child list, or a screen reader could enter the item but
    // not find its way back.
    EXPECT_EQ(blank->parent()->object(), window->menuBar());
    EXPECT_EQ(bar->indexOfChild(blank), 0);
    // A menu item is no widget of its own; its place comes from the bar's geometry for the action,
    // mapped to the screen.
    const QRect shown = window->menuBar()->actionGeometry(window->OM10);
    EXPECT_EQ(blank->rect(), QRect(window->menuBar()->mapToGlobal(shown.topLeft()), shown.size()));
    EXPECT_FALSE(blank->state().invisible);
    EXPECT_EQ(accessibleTree::unnamedControls(window.get()), QStringList());

    // The main menu comes back with its own names.
    window->btnRedClick(window.get());
    QStringList names;
    // Trimmed because the captions are padded with blanks to space them out in the bar.
    for (int i = 0; i < bar->childCount(); ++i)
        names << bar->child(i)->text(QAccessible::Name).trimmed();
    EXPECT_EQ(names,
              (QStringList {QStringLiteral("Auswahl"), QStringLiteral("Info"),
                            QStringLiteral("Beenden")}));
    // The interface obtained during the demonstration is still held here; it stays usable and
    // reports its item as invisible.
    EXPECT_TRUE(blank->state().invisible) << "the blank item is out of the bar";
}
