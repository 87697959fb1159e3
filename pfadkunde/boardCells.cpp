// The board cells of the main window: the grid shows the board that every run reads and writes.
#include "pfadkunde/uPfadkunde.h"

#include "platform/grid/symbolGrid.h"
#include "runview/model/runState.h"
#include "runview/trace/runTrace.h"

#include <cstring>

namespace {

// Keeps the grid in step with Board: a cell change goes to Board first, and SetCell redraws the
// grid cell only if Board reports true. A whole board comes in two steps, LoadBoard copying a
// layout into WorkBoard and PaintBoard handing that to Board and the grid, so LoadBoard has to run
// first. Kinds appear as their CellCode characters; CellKindName goes the other way and words a
// shown text according to ActiveDemo.
QString CodeText(CellKind Kind)
{
    return QString(QChar(CellCode[Kind]));
}

} // namespace

void TfrmPfadkunde::SetCell(std::int32_t Row, std::int32_t Col, CellKind Kind)
{
    if (Board.SetCell(Row, Col, Kind))
        ShowCell(Row, Col, Kind);
}

void TfrmPfadkunde::ShowCell(std::int32_t Row, std::int32_t Col, CellKind Kind)
{
    Anzeigefeld->setCell(Col, Row, CodeText(Kind));
}

void TfrmPfadkunde::ClearCell(std::int32_t Row, std::int32_t Col)
{
    SetCell(Row, Col, ckFree);
}

runview::Board TfrmPfadkunde::BoardPicture() const
{
    // Cells are appended row by row, so cell (Row, Col) lands at index Row * BoardCols + Col.
    runview::Board Picture {BoardRows, BoardCols, {}};
    for (std::int32_t Row = 0; Row < BoardRows; ++Row) {
        for (std::int32_t Col = 0; Col < BoardCols; ++Col)
            Picture.cells.push_back(Board.Code(Row, Col));
    }
    return Picture;
}

bool TfrmPfadkunde::CellIs(std::int32_t Row, std::int32_t Col, CellKind Kind) const
{
    return Board.CellIs(Row, Col, Kind);
}

// Changes nothing on screen until PaintBoard runs. A key other than these three leaves WorkBoard
// as it was.
void TfrmPfadkunde::LoadBoard(const QString &Key)
{
    if (Key == QLatin1String("Torvelin"))
        std::memcpy(WorkBoard, MazeBoard, sizeof WorkBoard);
    else if (Key == QLatin1String("Dame"))
        std::memcpy(WorkBoard, QueenBoard, sizeof WorkBoard);
    else if (Key == QLatin1String("Eigenes"))
        std::memcpy(WorkBoard, OwnBoard, sizeof WorkBoard);
}

void TfrmPfadkunde::PaintBoard()
{
    Board.Paint(WorkBoard);
    for (int Row = 0; Row < BoardRows; ++Row) {
        for (int Col = 0; Col < BoardCols; ++Col)
            Anzeigefeld->setCell(Col, Row, QString(QChar(WorkBoard[Row][Col])));
    }
}

QString CellKindName(std::int32_t Row, std::int32_t Col, const QString &Text)
{
    if (Text.isEmpty())
        return QStringLiteral("Leer");
    // In the queens display the wall code is the ground around the square, and a mark a queen.
    if (ActiveDemo == dmQueens) {
        // The lower bounds are exclusive: the square's rows run from BoardOffset + 1 to
        // BoardOffset + QueenCount, its columns the same but moved by SquareColShift.
        const bool InSquare = Row > BoardOffset && Row <= BoardOffset + QueenCount
            && Col > BoardOffset + SquareColShift
            && Col <= BoardOffset + QueenCount + SquareColShift;
        if (Text == CodeText(ckMark))
            return QStringLiteral("Dame");
        if (Text == CodeText(ckWall))
            return QStringLiteral("Rand");
        if (Text == CodeText(ckFree))
            return InSquare ? QStringLiteral("Feld") : QStringLiteral("Leer");
    }
    // Indexed by the kind's own value, so the words must stay in the order of the enum from ckFree
    // to ckDone.
    static const char *const Names[] = {"Weg", "Start", "Wand", "Ausgang", "Spur", "Ziel"};
    for (int Kind = ckFree; Kind <= ckDone; ++Kind) {
        if (Text == CodeText(CellKind(Kind)))
            return QString::fromUtf8(Names[Kind]);
    }
    return QStringLiteral("Unbekannt");
}
