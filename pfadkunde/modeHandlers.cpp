// The demonstration modes of the main window: menus, start and stop, help, Info and the end.
#include "pfadkunde/uPfadkunde.h"

#include "pfadkunde/ownMaze.h"
#include "pfadkunde/ownSearch.h"
#include "pfadkunde/ownSearchTab.h"
#include "pfadkunde/uAbout.h"
#include "platform/boxes/messageBox.h"
#include "platform/controls/label.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/symbolGrid.h"
#include "platform/help/helpViewer.h"

namespace {

// Handles the window's menus, buttons and closing, with ActiveDemo telling which demonstration is
// chosen. HM11Click and HM12Click choose the maze or the queens, then load and paint the board.
// btnGreenClick starts the run that fits the choice; btnRedClick stops a stoppable run or, without
// one, clears the display and returns to the main menu. The button state changes along with these
// steps, and StartRefusal reads it to explain why a start is not possible.
const QString HelpFile = QStringLiteral("Torvelin.HLP");
// The help file's topics: no demonstration chosen, the maze chosen, the queens chosen.
const QString HelpTopicNone = QStringLiteral("IDH_9000");
const QString HelpTopicMaze = QStringLiteral("IDH_1000");
const QString HelpTopicQueens = QStringLiteral("IDH_2000");

} // namespace

void TfrmPfadkunde::FormActivate(QObject *)
{
    HM20Click(this);
    Labyrinth->TakeStartFile();
    Suche->TakeStartFile();
}

void TfrmPfadkunde::HM20Click(QObject *)
{
    ShowTitle(0);
    SetButtonState(btDisabled);
    if (frmAbout)
        frmAbout->showModal();
    ShowTitle(1);
}

void TfrmPfadkunde::HM11Click(QObject *)
{
    ActiveDemo = dmMaze;
    setMenuItems(OptMenu);
    SetButtonState(btEnabled);
    Anzeigefeld->show();
    Anzeigefeld->setOptions(platform::SymbolGrid::NoLines);
    Pausenanzeige->show();
    labPause->show();
    DamenAuswahl->hide();
    panDamenauswahl->setCaption(QString());
    // The key picks the layout that LoadBoard copies into WorkBoard, so this has to come before
    // PaintBoard.
    LoadBoard(Labyrinth->InUse() ? QStringLiteral("Eigenes") : QStringLiteral("Torvelin"));
    PaintBoard();
    Kopfleiste->setCaption(QStringLiteral("Alle Ausgänge suchen"));
    Anzeigefeld->setFocus();
}

void TfrmPfadkunde::HM12Click(QObject *)
{
    ActiveDemo = dmQueens;
    setMenuItems(OptMenu);
    // Unlike the maze, the queens cannot be started yet: StartRefusal asks for their number first.
    SetButtonState(btStopOnly);
    Anzeigefeld->show();
    Anzeigefeld->setOptions(platform::SymbolGrid::VertLine | platform::SymbolGrid::HorzLine);
    Pausenanzeige->hide();
    labPause->hide();
    DamenAuswahl->show();
    DamenAuswahl->setItemIndex(0);
    panDamenauswahl->setCaption(QStringLiteral("Start = Auswahl + Klicken ==>"));
    LoadBoard(QStringLiteral("Dame"));
    PaintBoard();
    Kopfleiste->setCaption(QStringLiteral("Probleme mit den (acht) Damen"));
    Anzeigefeld->setFocus();
}

void TfrmPfadkunde::HM30Click(QObject *)
{
    close();
}

// Tested from the general case to the particular. An empty text means there is no reason to give,
// as while the red button is disabled too. The last case fits a finished maze run, which leaves
// btStopOnly set.
QString TfrmPfadkunde::StartRefusal() const
{
    if (ActiveDemo == dmNone)
        return QStringLiteral("Zuerst im Menü »Auswahl« eine Demonstration wählen");
    if (!btnRed->isEnabled())
        return {};
    if (DamenAuswahl->isVisible())
        return QStringLiteral("Zuerst die Anzahl der Damen wählen");
    return QStringLiteral("Zuerst die Demonstration neu wählen");
}

void TfrmPfadkunde::btnGreenClick(QObject *)
{
    // Comes before the run, because RunMazeWith sets the button state itself when the search is
    // over; afterwards this call would undo that.
    SetButtonState(btDisabled);
    // An own search takes precedence over both built-in ones, whichever demonstration is chosen.
    if (OwnSearchInUse(*this) && ActiveDemo != dmNone)
        RunOwnSearch(*this);
    else if (ActiveDemo == dmMaze)
        RunMazeUntilStopped();
    else if (ActiveDemo == dmQueens)
        RunQueens();
}

void TfrmPfadkunde::btnRedClick(QObject *)
{
    // During a run on an own maze it stops the run; the demonstration stays on view.
    if (RunStoppable) {
        StopRun();
        return;
    }
    SetButtonState(btDisabled);
    Anzeigefeld->hide();
    panMeldung->setCaption(QString());
    panDamenauswahl->setCaption(QString());
    DamenAuswahl->hide();
    Kopfleiste->setCaption(QString());
    Pausenanzeige->hide();
    labPause->hide();
    ActiveDemo = dmNone;
    setMenuItems(HptMenu);
}

void TfrmPfadkunde::btnHelpClick(QObject *)
{
    QString Topic = HelpTopicNone;
    if (ActiveDemo == dmMaze)
        Topic = HelpTopicMaze;
    else if (ActiveDemo == dmQueens)
        Topic = HelpTopicQueens;
    platform::helpJump(this, HelpFile, Topic);
}

void TfrmPfadkunde::FormCloseQuery(QObject *, bool &CanClose)
{
    const int Answer
        = platform::messageBox(QStringLiteral("  Mit <Ja> können Sie das Programm beenden ...  "),
                               QStringLiteral(" Programm beenden"), platform::MB_YESNO);
    // The && stops at the first refusal: after a "no" neither ConfirmDiscard is called, and if the
    // maze's one refuses, the search's one is not called.
    CanClose = Answer == platform::IDYES && Labyrinth->ConfirmDiscard() && Suche->ConfirmDiscard();
}

void TfrmPfadkunde::FormClose(QObject *, platform::CloseAction &Action)
{
    Action = platform::CloseAction::Free;
    // The program's end does not wait for a run that may never end by itself.
    if (RunStoppable)
        StopRun();
}
