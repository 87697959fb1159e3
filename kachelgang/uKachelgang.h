// The window of the backtracking demo: a 20 x 20 maze of picture tiles and a paced walk to its
// exit.
#pragma once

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

// Tile values: what Board holds for a cell, and the index of the tile picture that shows it.
constexpr std::int32_t tiPath = 0;
constexpr std::int32_t tiWall = 1;
constexpr std::int32_t tiExit = 2;
constexpr std::int32_t tiMark = 3;

constexpr std::int32_t BoardCols = 20;
constexpr std::int32_t BoardRows = 20;
constexpr std::int32_t TileSize = 25;
constexpr std::size_t TileCount = 6;

// The maze as stored in the program, and the one the window walks, indexed [row][column]:
// FormCreate copies the stored maze into Board, and the walk leaves tiMark in every cell it has
// entered.
extern const std::int32_t StoredBoard[BoardRows][BoardCols];
extern std::int32_t Board[BoardRows][BoardCols];
extern std::array<platform::Bitmap, TileCount> TileSet;
// The part of a tile picture that is shown.
extern QRect TileRect;
extern std::int32_t StepPauseMs;
extern bool WaitForWeiter;

// Waits while the window stays responsive, until at least Ms milliseconds have passed.
void PauseFor(std::int32_t Ms);

class TfrmBacktr : public platform::Form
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
    void SearchFrom(std::int32_t Col, std::int32_t Row);
    void ExitReached();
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
