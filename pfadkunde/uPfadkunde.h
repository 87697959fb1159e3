// The main window of the tutorial demo: the board, the run feedback and the two demonstrations.
#pragma once

#include "form.h"
#include "uDefin.h"

#include <QString>

#include <cstdint>

class QAction;
class QObject;

namespace platform {
class Image;
class Label;
class Panel;
class SpeedButton;
class SymbolGrid;
class TrackBar;
} // namespace platform

// Waits while the window stays responsive, until strictly more than Ms milliseconds have passed.
void PauseFor(std::int32_t Ms);
// Plays a wave file to its end (Synchron) or in the background.
void PlayWave(const QString &FileName, bool Synchron);

class TfrmPfadkunde : public platform::Form
{
    Q_OBJECT
public:
    TfrmPfadkunde();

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

    // Board cells.
    void SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind);
    void ClearCell(std::int32_t Row, std::int32_t Col);
    bool CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const;
    void LoadBoard(const QString &Key);
    void PaintBoard();

    // Run feedback.
    void SetButtonState(std::uint8_t State);
    void WaitAtGate(const QString &Message, const QString &Sound);
    void panTorClick(QObject *Sender);
    void panTorMouseDown(QObject *Sender, Qt::MouseButton Button);
    void panTorMouseUp(QObject *Sender, Qt::MouseButton Button);
    void PausenanzeigeChange(QObject *Sender);

    // The maze exit search.
    void RunMaze();

    // Window set-up and handlers.
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void HM11Click(QObject *Sender);
    void btnGreenClick(QObject *Sender);

private:
    void CreateControls();
};
