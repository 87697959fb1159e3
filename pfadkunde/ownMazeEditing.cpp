// The own maze on the board: the layouts as board codes, the editor on and off, the tutorial's maze
// back and the board cleared.
#include "pfadkunde/ownMaze.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/access/announcer.h"
#include "platform/controls/panel.h"
#include "platform/grid/symbolGrid.h"
#include "runview/model/lookBack.h"
#include "runview/window/runView.h"

MazeLayout LayoutOfCodes(const BoardTable &Codes)
{
    MazeLayout Layout {};
    for (int Row = 0; Row < BoardRows; ++Row) {
        for (int Col = 0; Col < BoardCols; ++Col) {
            Layout[Row][Col] = ckWall;
            for (const CellKind Kind : {ckFree, ckStart, ckWall, ckExit}) {
                if (Codes[Row][Col] == CellCode[Kind])
                    Layout[Row][Col] = Kind;
            }
        }
    }
    return Layout;
}

void CodesOfLayout(const MazeLayout &Layout, BoardTable &Codes)
{
    for (int Row = 0; Row < BoardRows; ++Row) {
        for (int Col = 0; Col < BoardCols; ++Col)
            Codes[Row][Col] = CellCode[Layout[Row][Col]];
    }
}

MazeLayout OwnMaze::Current() const
{
    if (Editor->Active())
        return Editor->Layout();
    return LayoutOfCodes(m_inUse ? OwnBoard : MazeBoard);
}

void OwnMaze::SetEditing(bool On)
{
    if (On == Editor->Active())
        return;
    if (On) {
        // Switched on from "Ablauf", the keys are to reach the board at once.
        m_window->activateWindow();
        LeavePast();
        Editor->Begin(Current());
        m_window->SetButtonState(TfrmPfadkunde::btDisabled);
        m_window->Kopfleiste->setCaption(QStringLiteral("Labyrinth bearbeiten"));
    } else {
        const MazeLayout Layout = Editor->Layout();
        Editor->End();
        Adopt(Layout);
        ShowReady();
        // Leaving the editor shows no message; a screen reader hears it all the same.
        platform::announce(m_window->Kopfleiste, QStringLiteral("Bearbeiten beendet"));
    }
    UpdateActions();
}

void OwnMaze::LeavePast()
{
    // A step of the last run on view paints the board; the maze is drawn over the present.
    runview::LookBack &Past = m_window->Ablauf->lookBack();
    if (Past.active())
        Past.toPresent();
}

void OwnMaze::Adopt(const MazeLayout &Layout)
{
    m_inUse = Layout != LayoutOfCodes(MazeBoard);
    CodesOfLayout(Layout, OwnBoard);
}

void OwnMaze::ShowReady()
{
    m_window->LoadBoard(m_inUse ? QStringLiteral("Eigenes") : QStringLiteral("Torvelin"));
    m_window->PaintBoard();
    m_window->panMeldung->setCaption(QString());
    m_window->Kopfleiste->setCaption(QStringLiteral("Alle Ausgänge suchen"));
    m_window->SetButtonState(TfrmPfadkunde::btEnabled);
    m_window->Anzeigefeld->setFocus();
}

void OwnMaze::ResetToOriginal()
{
    if (!ConfirmDiscard())
        return;
    Editor->SetLayout(LayoutOfCodes(MazeBoard));
    m_modified = false;
    m_fileName.clear();
    emit StateChanged();
}

void OwnMaze::ClearAll()
{
    if (!ConfirmDiscard())
        return;
    MazeLayout Walls;
    for (auto &Row : Walls)
        Row.fill(ckWall);
    Editor->SetLayout(Walls);
    m_modified = true;
    emit StateChanged();
}
