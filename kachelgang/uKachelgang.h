// The window of the backtracking demo: a 20 x 20 maze of picture tiles and a paced walk to its
// exit.
#pragma once

#include "kachelgang/tileBoard.h"
#include "kachelgang/tileWalk.h"
#include "platform/controls/form.h"
#include "platform/controls/pushButton.h"
#include "platform/pictures/bitmap.h"

#include <QRect>

#include <array>
#include <cstdint>

class QObject;

namespace runview {
class RunView;
struct Board;
} // namespace runview

namespace platform {
class CellMarks;
class WindowZoom;
class BitButton;
class Image;
class Label;
} // namespace platform

extern std::array<platform::Bitmap, TileCount> TileSet;
// The part of a tile picture that is shown.
extern QRect TileRect;
extern std::int32_t StepPauseMs;
extern bool WaitForWeiter;

// Waits while the window stays responsive, until at least Ms milliseconds have passed.
void PauseFor(std::int32_t Ms);

// The window is the live walk's side: it draws each tile, pauses and stops at the exit.
class TfrmBacktr : public platform::Form, public WalkEffects
{
    Q_OBJECT
public:
    TfrmBacktr();

    platform::Image *Bildflaeche;
    platform::Label *Anzeigefeld;
    platform::PushButton *btnWeiter;
    platform::PushButton *btnStart;
    platform::BitButton *btnBeenden;
    platform::Label *Copyright;
    // The window "Ablauf", which follows the walk's recursion; F2 opens it.
    runview::RunView *Ablauf;
    // The board's row and column numbers and the outline of a chosen call's cell, from "Ablauf".
    platform::CellMarks *Koordinaten;
    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11: the whole window larger for a projector.
    platform::WindowZoom *Zoom;

    // The tile board; cells are addressed column first.
    void DrawTile(std::int32_t X, std::int32_t Y, std::int32_t Tile);
    void MarkCell(std::int32_t Col, std::int32_t Row, std::int32_t Tile);
    void UnmarkCell(std::int32_t Col, std::int32_t Row);
    bool CellIs(std::int32_t Col, std::int32_t Row, std::int32_t Tile) const;
    // The board as the picture shows it, for the record of a walk.
    runview::Board BoardPicture() const;
    void FormCreate(QObject *Sender);
    // What the picture shows in a cell, in the words a screen reader says: "Weg", "Spur".
    QString ShownTileName(std::int32_t Col, std::int32_t Row) const;

    // The backtracking run.
    void ShowTile(std::int32_t Col, std::int32_t Row, std::int32_t Tile) override;
    void PauseFor(std::int32_t Ms) override;
    void ExitReached() override;
    void btnStartClick(QObject *Sender);
    void btnWeiterClick(QObject *Sender);

    // Closing.
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FormClose(QObject *Sender, platform::CloseAction &Action);

private:
    void CreateControls();
    void CreateRunView();
    void CreateBoardMarks();
};
