// The maze editor on the board grid: mouse clicks and drags, a keyboard cursor, spoken cells.
#pragma once

#include "pfadkunde/mazeFile.h"

#include <QObject>
#include <QString>

#include <functional>

class TfrmPfadkunde;

// The kinds of the palette, in its order, with their names and keys.
struct PaletteEntry
{
    CellKind Kind;
    const char *Name;
    Qt::Key Key;
};
// clang-format off
constexpr PaletteEntry Palette[] = {
    {ckWall,  "Mauer",   Qt::Key_M},
    {ckFree,  "frei",    Qt::Key_F},
    {ckExit,  "Ausgang", Qt::Key_A},
    {ckStart, "Start",   Qt::Key_S},
};
// clang-format on
QString PaletteName(CellKind Kind);

class MazeEditor : public QObject
{
    Q_OBJECT
public:
    MazeEditor(TfrmPfadkunde *Window, QObject *Parent);

    bool Active() const { return m_active; }
    // Paints the layout into the board and takes the board's mouse and keys.
    void Begin(const MazeLayout &Layout);
    // Gives the board back; the grid still shows the layout.
    void End();
    void SetLayout(const MazeLayout &Layout);
    const MazeLayout &Layout() const { return m_layout; }

    CellKind ChosenKind() const { return m_chosen; }
    void SetChosenKind(CellKind Kind);
    // Sets one cell; a new start frees the old one. A change of the cursor's cell is told to
    // screen readers. False when the cell already held that kind.
    bool SetCellTo(int Row, int Col, CellKind Kind);
    // "Zeile 5, Spalte 9: Mauer"
    QString CellText(int Row, int Col) const;

    // A cell has changed, or the chosen kind.
    std::function<void()> onEdited;
    std::function<void()> onKindChosen;
    // The user asked to end editing (Esc on the board).
    std::function<void()> onEndAsked;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);
    void PaintCell(int Row, int Col);
    void TellCurrent();
    int CellAt(const QPoint &Pos, int &Row) const;

    TfrmPfadkunde *m_window;
    MazeLayout m_layout {};
    CellKind m_chosen = ckWall;
    bool m_active = false;
    bool m_dragging = false;
};
