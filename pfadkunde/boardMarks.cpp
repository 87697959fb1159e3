// The board's numbers and outline for "Ablauf", and the board's part of a worksheet picture.
#include "pfadkunde/uPfadkunde.h"

#include "platform/controls/colors.h"
#include "platform/desktop/windowZoom.h"
#include "platform/grid/cellMarks.h"
#include "platform/grid/symbolGrid.h"
#include "runview/window/runView.h"

#include <QPainter>

namespace {

// The free strips beside the grid: 12 pixels on its left, 11 below it.
constexpr int NumberBand = 11;

} // namespace

void TfrmPfadkunde::CreateBoardMarks()
{
    Zoom = new platform::WindowZoom(this, QStringLiteral("Zoom/Hauptfenster"));
    Koordinaten = new platform::CellMarks(client(), BoardCols, BoardRows, [this](int Col, int Row) {
        return Anzeigefeld->cellRect(Col, Row).translated(Anzeigefeld->pos());
    });
    Koordinaten->setBands(Qt::BottomEdge, Qt::LeftEdge, NumberBand);
    Koordinaten->setNumberColor(platform::colors::white);
    Koordinaten->follow(Anzeigefeld);
    // The calls read Suche(Zeile, Spalte), the cells' own order.
    Ablauf->setBoardMarks([this](bool On) { Koordinaten->setNumbered(On); },
                          [this](std::optional<runview::Cell> Cell) {
                              Koordinaten->setOutlined(
                                  Cell ? std::optional<QPoint>(QPoint(Cell->col, Cell->row))
                                       : std::nullopt);
                          });
    Ablauf->setBoard(Anzeigefeld);
    const auto BoardArea = [this] {
        if (Anzeigefeld->isHidden())
            return client()->rect();
        return Anzeigefeld->geometry().adjusted(-NumberBand - 1, 0, 0, NumberBand + 1);
    };
    Ablauf->setBoardDrawing([BoardArea] { return BoardArea().size(); },
                            [this, BoardArea](QPainter &Painter) {
                                Anzeigefeld->setCursorHidden(true);
                                client()->render(&Painter, QPoint(), QRegion(BoardArea()));
                                Anzeigefeld->setCursorHidden(false);
                            });
}
