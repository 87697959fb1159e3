// The maze display window: a grid of symbol cells that shows a stored maze on request.
#pragma once

#include "platform/controls/form.h"
#include "platform/controls/pushButton.h"

#include <cstdint>

class QObject;

namespace platform {
class Panel;
class SymbolGrid;
class WindowZoom;
} // namespace platform

constexpr int LayoutRows = 12;
constexpr int LayoutCols = 12;

// The symbol-font codes of the maze's cells: the arrow into the maze is its entrance, the arrow
// out of it its exit.
enum MazeCode : std::uint8_t { mcPath = 32, mcWall = 204, mcExit = 231, mcEntrance = 232 };

// The maze as character codes, indexed [row][column].
extern const std::uint8_t MazeLayout[LayoutRows][LayoutCols];

class TfrmDemo1 : public platform::Form
{
    Q_OBJECT
public:
    TfrmDemo1();

    platform::SymbolGrid *Ausgabefeld;
    platform::Panel *Schaltleiste;
    platform::PushButton *btnAusgeben;
    platform::PushButton *btnBeenden;
    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11, as in the other two programs.
    platform::WindowZoom *Zoom;

    void FormShow(QObject *Sender);
    void btnAusgebenClick(QObject *Sender);
    void btnBeendenClick(QObject *Sender);

private:
    void CreateControls();
};
