// The board cells of the main window: the grid's texts are the model of every run.
#include "uPfadkunde.h"

#include "symbolGrid.h"

#include <cstring>

namespace {

QString CodeText(CellKind Kind)
{
    return QString(QChar(CellCode[Kind]));
}

} // namespace

void TfrmPfadkunde::SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind)
{
    if (Row < 0 || Row >= BoardRows || Col < 0 || Col >= BoardCols)
        return;
    Anzeigefeld->setCell(Col, Row, CodeText(Kind));
}

void TfrmPfadkunde::ClearCell(std::int32_t Row, std::int32_t Col)
{
    SetCell(Row, Col, ckFree);
}

bool TfrmPfadkunde::CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const
{
    return Anzeigefeld->cell(Col, Row) == CodeText(Kind);
}

void TfrmPfadkunde::LoadBoard(const QString &Key)
{
    if (Key == QLatin1String("Torvelin"))
        std::memcpy(WorkBoard, MazeBoard, sizeof WorkBoard);
    else if (Key == QLatin1String("Dame"))
        std::memcpy(WorkBoard, QueenBoard, sizeof WorkBoard);
}

void TfrmPfadkunde::PaintBoard()
{
    for (int Row = 0; Row < BoardRows; ++Row) {
        for (int Col = 0; Col < BoardCols; ++Col)
            Anzeigefeld->setCell(Col, Row, QString(QChar(WorkBoard[Row][Col])));
    }
}
