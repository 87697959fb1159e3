// The main window of the tutorial demo: the board, the run feedback and the two demonstrations.
#pragma once

#include "pfadkunde/runBoard.h"
#include "pfadkunde/runEffects.h"
#include "pfadkunde/uDefin.h"
#include "platform/controls/form.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class OwnMaze;
class OwnSearchTab;
class OwnSearchSource;
class QAction;
class QObject;

namespace runview {
class RunView;
struct Board;
struct OwnCode;
} // namespace runview

namespace platform {
class CellMarks;
class WindowZoom;
class Image;
class Label;
class ListBox;
class Panel;
class SpeedButton;
class SymbolGrid;
class TrackBar;
} // namespace platform

// Thrown out of a pause or a gate wait of a run the user has stopped; the run's start catches it,
// and the recursion's calls unwind on the way.
struct RunStopped
{
};

// Waits while the window stays responsive, until strictly more than Ms milliseconds have passed.
void PauseFor(std::int32_t Ms);
// Plays a wave file to its end (Synchron) or in the background.
void PlayWave(const QString &FileName, bool Synchron);
// What a board cell holding Text is, in the words a screen reader says: "Wand", "Spur", "Dame".
QString CellKindName(std::int32_t Row, std::int32_t Col, const QString &Text);

// The window is the live run's side: it shows each cell, pauses and waits at its gate.
class TfrmPfadkunde : public platform::Form, public RunEffects
{
    Q_OBJECT
public:
    TfrmPfadkunde();
    ~TfrmPfadkunde() override;

    platform::Image *TitelIcon;
    platform::Label *Titelfeld1;
    platform::Label *Titelfeld2;
    platform::Label *labCopyright;
    platform::Panel *Kopfleiste;
    platform::SymbolGrid *Anzeigefeld;
    platform::Panel *panMeldung;
    platform::Panel *Schaltleiste;
    platform::SpeedButton *btnGreen;
    platform::SpeedButton *btnRed;
    platform::SpeedButton *btnHelp;
    platform::Label *labPause;
    platform::Panel *panTor;
    platform::TrackBar *Pausenanzeige;
    platform::ListBox *DamenAuswahl;
    platform::Panel *panDamenauswahl;

    // The main menu, and the blank one that stands in for it while a demonstration is chosen.
    QAction *HM10;
    QAction *HM11;
    QAction *HM12;
    QAction *HM13T;
    QAction *HM14;
    QAction *HM20;
    QAction *HM30;
    QAction *OM10;
    QList<QAction *> HptMenu;
    QList<QAction *> OptMenu;

    // The window "Ablauf", which follows the runs' recursion; F2 opens it.
    runview::RunView *Ablauf;
    // The maze of the user's own: the editor, its file, and its tab "Labyrinth" in "Ablauf".
    OwnMaze *Labyrinth = nullptr;
    // The tab "Eigene Suche" of "Ablauf", where a student writes the search in Python.
    OwnSearchSource *EigeneSuche = nullptr;
    // The same tab's files and examples, and its question before unsaved edits are lost.
    OwnSearchTab *Suche = nullptr;
    // The board's row and column numbers and the outline of a chosen call's cell, from "Ablauf".
    platform::CellMarks *Koordinaten;
    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11: the whole window larger for a projector.
    platform::WindowZoom *Zoom;

    // The board that every run reads and writes; the grid shows it.
    RunBoard Board;

    // Board cells.
    void SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind);
    void ClearCell(std::int32_t Row, std::int32_t Col);
    bool CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const;
    void LoadBoard(const QString &Key);
    void PaintBoard();
    // The board as it is shown, for the record of a run.
    runview::Board BoardPicture() const;
    void ShowCell(std::int32_t Row, std::int32_t Col, CellKind Kind) override;

    // Run feedback.
    // The states of the start and stop buttons, the values of SetButtonState's State: both
    // disabled, both enabled, only the stop button enabled.
    enum ButtonState : std::uint8_t { btDisabled, btEnabled, btStopOnly };
    void SetButtonState(std::uint8_t State);
    void PauseFor(std::int32_t Ms) override;
    void WaitAtGate(const QString &Message, const QString &Sound) override;
    void panTorClick(QObject *Sender);
    void panTorMouseDown(QObject *Sender, Qt::MouseButton Button);
    void panTorMouseUp(QObject *Sender, Qt::MouseButton Button);
    void PausenanzeigeChange(QObject *Sender);
    // The slider's position when the window is shown.
    static constexpr int FirstPausePosition = 1;

    // The maze exit search.
    void RunMaze();
    // The maze run with Search in place of the built-in search: its trace, its end. `Own` is the
    // code of a search of the student's own.
    void RunMazeWith(const std::function<void()> &Search, const runview::OwnCode *Own = nullptr);
    // Runs it on the board shown; on an own maze the user may stop the run.
    void RunMazeUntilStopped();
    // Runs Run, which the user may stop where Stoppable: a stop ends it in a pause or at a gate.
    void RunUntilStopped(bool Stoppable, const std::function<void()> &Run);
    // Asks the stoppable run to end at its next wait, also one held by "Ablauf".
    void StopRun();

    // The queens solver and its solutions.
    bool IsAttacked(std::uint8_t Row, std::uint8_t Col) const;
    void RunQueens();
    void RunQueensWith(const std::function<void()> &Search, const runview::OwnCode *Own = nullptr);
    void DamenAuswahlClick(QObject *Sender);

    // Window set-up, the demonstration modes and the program's end.
    void ShowTitle(std::uint8_t Visible);
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FormClose(QObject *Sender, platform::CloseAction &Action);
    void HM11Click(QObject *Sender);
    void HM12Click(QObject *Sender);
    void HM20Click(QObject *Sender);
    void HM30Click(QObject *Sender);
    void btnGreenClick(QObject *Sender);
    void btnRedClick(QObject *Sender);
    void btnHelpClick(QObject *Sender);

private:
    void CreateControls();
    void CreateTitle();
    void CreateButtonBar();
    void CreateBarButtons();
    // Why F5 starts nothing while the start button is disabled; nothing during a run.
    QString StartRefusal() const;
    void CreatePauseCounter();
    void CreateGate();
    void CreatePauseSlider();
    // Sets PauseMs to the pause of the slider's Position, and shows both on labPause.
    void ShowPauseOf(int Position);
    void CreateQueensChoice();
    void CreateMenus();
    void CreateRunView();
    void CreateBoardMarks();
};
