// Editing the maze on the board: the grid shows the layout, and every change is spoken.
#include "pfadkunde/mazeEditor.h"

#include "pfadkunde/uPfadkunde.h"
#include "platform/access/announcer.h"
#include "platform/controls/panel.h"
#include "platform/grid/symbolGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Turns mouse and key events on the window's grid into changes of the editor's own copy of the
// maze. Begin copies the layout in and installs the event filter; from then on eventFilter passes
// keys to HandleKey and looks up the cell under the mouse itself. Both paths change cells through
// SetCellTo, which repaints, speaks the cursor's cell and calls onEdited. End takes the filter off
// again and leaves the layout readable.
QString PaletteName(CellKind Kind)
{
    for (const PaletteEntry &Entry : Palette) {
        if (Entry.Kind == Kind)
            return QString::fromUtf8(Entry.Name);
    }
    return {};
}

MazeEditor::MazeEditor(TfrmPfadkunde *Window, QObject *Parent) : QObject(Parent), m_window(Window)
{ }

void MazeEditor::Begin(const MazeLayout &Layout)
{
    m_active = true;
    SetLayout(Layout);
    platform::SymbolGrid *Grid = m_window->Anzeigefeld;
    Grid->installEventFilter(this);
    Grid->setStrongCursor(true);
    Grid->setFocus();
    TellCurrent();
}

void MazeEditor::End()
{
    m_active = false;
    // With the filter gone, the button's release no longer arrives here, so a drag in progress is
    // ended by hand; otherwise it would still count at the next Begin.
    m_dragging = false;
    m_window->Anzeigefeld->removeEventFilter(this);
    m_window->Anzeigefeld->setStrongCursor(false);
}

// Replaces the whole maze without calling onEdited, unlike a change made through SetCellTo.
void MazeEditor::SetLayout(const MazeLayout &Layout)
{
    m_layout = Layout;
    for (int Row = 0; Row < BoardRows; ++Row) {
        for (int Col = 0; Col < BoardCols; ++Col)
            PaintCell(Row, Col);
    }
}

void MazeEditor::SetChosenKind(CellKind Kind)
{
    if (m_chosen == Kind)
        return;
    m_chosen = Kind;
    if (onKindChosen)
        onKindChosen();
}

// Also false, with nothing changed, for a position outside the board. With the start at (2, 3),
// setting ckStart at (5, 9) first frees and repaints (2, 3), then sets (5, 9), and calls onEdited
// once.
bool MazeEditor::SetCellTo(int Row, int Col, CellKind Kind)
{
    if (Row < 0 || Row >= BoardRows || Col < 0 || Col >= BoardCols)
        return false;
    if (m_layout[Row][Col] == Kind)
        return false;
    // One start at most: the old one becomes free.
    if (Kind == ckStart) {
        for (int R = 0; R < BoardRows; ++R) {
            for (int C = 0; C < BoardCols; ++C) {
                if (m_layout[R][C] == ckStart) {
                    m_layout[R][C] = ckFree;
                    PaintCell(R, C);
                }
            }
        }
    }
    m_layout[Row][Col] = Kind;
    PaintCell(Row, Col);
    if (Row == m_window->Anzeigefeld->currentRow() && Col == m_window->Anzeigefeld->currentCol())
        TellCurrent();
    if (onEdited)
        onEdited();
    return true;
}

QString MazeEditor::CellText(int Row, int Col) const
{
    return QStringLiteral("Zeile %1, Spalte %2: %3")
        .arg(Row)
        .arg(Col)
        .arg(PaletteName(m_layout[Row][Col]));
}

// Goes through the window's SetCell, so the edit reaches Board as well as the grid.
void MazeEditor::PaintCell(int Row, int Col)
{
    m_window->SetCell(Row, Col, m_layout[Row][Col]);
}

void MazeEditor::TellCurrent()
{
    const platform::SymbolGrid *Grid = m_window->Anzeigefeld;
    const QString Text = CellText(Grid->currentRow(), Grid->currentCol());
    m_window->panMeldung->setCaption(Text);
    platform::announce(m_window->panMeldung, Text);
}

// Returns the column and puts the row into Row; -1 means no cell holds the point, and Row is then
// untouched.
int MazeEditor::CellAt(const QPoint &Pos, int &Row) const
{
    const platform::SymbolGrid *Grid = m_window->Anzeigefeld;
    for (int R = 0; R < BoardRows; ++R) {
        for (int C = 0; C < BoardCols; ++C) {
            if (Grid->cellRect(C, R).contains(Pos)) {
                Row = R;
                return C;
            }
        }
    }
    return -1;
}

// True means the key is used up; false lets eventFilter hand it on to the default handling.
bool MazeEditor::HandleKey(int Key, Qt::KeyboardModifiers Modifiers)
{
    platform::SymbolGrid *Grid = m_window->Anzeigefeld;
    int Row = Grid->currentRow();
    int Col = Grid->currentCol();
    // Qt adds KeypadModifier to keys of the number pad, so these count as unmodified too.
    const bool Plain = Modifiers == Qt::NoModifier || Modifiers == Qt::KeypadModifier;
    if ((Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter) && Plain) {
        // SetCellTo speaks the cursor's cell itself when it changes it. TellCurrent covers the
        // other case, so a key press is spoken once either way.
        if (!SetCellTo(Row, Col, m_chosen))
            TellCurrent();
        return true;
    }
    if (Key == Qt::Key_Escape && Plain) {
        if (onEndAsked)
            onEndAsked();
        return true;
    }
    for (const PaletteEntry &Entry : Palette) {
        if (Key == Entry.Key && Plain) {
            SetChosenKind(Entry.Kind);
            if (!SetCellTo(Row, Col, Entry.Kind))
                TellCurrent();
            return true;
        }
    }
    // Shift and an arrow draw: the chosen kind goes into the cell the cursor moves to.
    const bool Draw = Modifiers == Qt::ShiftModifier;
    if (!Plain && !Draw)
        return false;
    switch (Key) {
    case Qt::Key_Left:
        --Col;
        break;
    case Qt::Key_Right:
        ++Col;
        break;
    case Qt::Key_Up:
        --Row;
        break;
    case Qt::Key_Down:
        ++Row;
        break;
    case Qt::Key_Home:
        Col = 0;
        break;
    case Qt::Key_End:
        Col = BoardCols - 1;
        break;
    default:
        return false;
    }
    // A step over the edge is swallowed: the cursor stays, and nothing is drawn or spoken.
    if (Row < 0 || Row >= BoardRows || Col < 0 || Col >= BoardCols)
        return true;
    // The cursor has to move before SetCellTo, which speaks a change only if it is in the cursor's
    // cell.
    Grid->setCurrentCell(Col, Row);
    if (!Draw || !SetCellTo(Row, Col, m_chosen))
        TellCurrent();
    return true;
}

bool MazeEditor::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!m_active || Watched != m_window->Anzeigefeld)
        return QObject::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::ShortcutOverride: {
        // The board's own keys come before the window's: Esc ends editing here.
        auto *Key = static_cast<QKeyEvent *>(Event);
        const bool Plain = Key->modifiers() == Qt::NoModifier;
        if (Plain && (Key->key() == Qt::Key_Escape || Key->key() == Qt::Key_Space)) {
            // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress
            // instead of triggering a shortcut; the press then reaches HandleKey.
            Event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *Key = static_cast<QKeyEvent *>(Event);
        if (HandleKey(Key->key(), Key->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto *Mouse = static_cast<QMouseEvent *>(Event);
        if (Event->type() == QEvent::MouseButtonPress) {
            if (Mouse->button() != Qt::LeftButton)
                break;
            // Moves draw only after a left press on the grid, so a drag that began elsewhere
            // changes nothing.
            m_dragging = true;
            m_window->Anzeigefeld->setFocus();
        } else if (!m_dragging || !(Mouse->buttons() & Qt::LeftButton)) {
            break;
        }
        int Row = 0;
        const int Col = CellAt(Mouse->position().toPoint(), Row);
        if (Col >= 0) {
            // Compared before the cursor moves. Many move events fall within one cell, and an
            // unchanged cell is spoken only on entering it.
            const bool Moved = Row != m_window->Anzeigefeld->currentRow()
                || Col != m_window->Anzeigefeld->currentCol();
            m_window->Anzeigefeld->setCurrentCell(Col, Row);
            if (!SetCellTo(Row, Col, m_chosen) && Moved)
                TellCurrent();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}
