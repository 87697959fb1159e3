// The board's numbers and outline for "Ablauf", and the board's part of a worksheet picture.
#include "kachelgang/uKachelgang.h"

#include "platform/controls/image.h"
#include "platform/desktop/windowZoom.h"
#include "platform/grid/cellMarks.h"
#include "runview/window/runView.h"

#include <QPainter>

namespace {

// The free strips beside the picture: 15 pixels above it, 12 on its right.
constexpr int NumberBand = 12;

} // namespace

void TfrmBacktr::CreateBoardMarks()
{
    Zoom = new platform::WindowZoom(this, QStringLiteral("Zoom/Hauptfenster"));
    Koordinaten = new platform::CellMarks(client(), BoardCols, BoardRows, [this](int Col, int Row) {
        return QRect(Bildflaeche->pos() + QPoint(Col * TileSize, Row * TileSize),
                     QSize(TileSize, TileSize));
    });
    Koordinaten->setBands(Qt::TopEdge, Qt::RightEdge, NumberBand);
    // The calls read Suche(Spalte, Zeile); the cell is the same.
    Ablauf->setBoardMarks([this](bool On) { Koordinaten->setNumbered(On); },
                          [this](std::optional<runview::Cell> Cell) {
                              Koordinaten->setOutlined(
                                  Cell ? std::optional<QPoint>(QPoint(Cell->col, Cell->row))
                                       : std::nullopt);
                          });
    Ablauf->setBoard(Bildflaeche);
    const auto BoardArea = [this] {
        return Bildflaeche->geometry().adjusted(0, -NumberBand - 1, NumberBand + 1, 0);
    };
    Ablauf->setBoardDrawing([BoardArea] { return BoardArea().size(); },
                            [this, BoardArea](QPainter &Painter) {
                                client()->render(&Painter, QPoint(), QRegion(BoardArea()));
                            });
}
