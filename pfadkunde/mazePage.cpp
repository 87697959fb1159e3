// The page's buttons stand for the own maze's actions, so they are enabled exactly when those are.
#include "pfadkunde/mazePage.h"

#include "pfadkunde/mazeEditor.h"
#include "pfadkunde/ownMaze.h"
#include "pfadkunde/uDefin.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the controls for the own maze out of OwnMaze's actions, so that each button takes its
// text, tooltip, checked and enabled state from its action and needs no code of its own. The
// constructor lays out the buttons and ties StateChanged to ShowState, which works out both labels
// afresh from the maze's state each time. Once the page is put into a window, it also has the
// maze's keys bound there.
QToolButton *ActionButton(QAction *Action, QWidget *Parent)
{
    auto *Button = new QToolButton(Parent);
    Button->setDefaultAction(Action);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return Button;
}

} // namespace

MazePage::MazePage(OwnMaze *Maze) : m_maze(Maze), m_file(new QLabel(this)), m_hint(new QLabel(this))
{
    setAccessibleName(QStringLiteral("Labyrinth"));
    m_file->setWordWrap(true);
    m_file->setAccessibleName(QStringLiteral("Datei"));
    m_hint->setWordWrap(true);

    // Two buttons to a row at most, so that the page fits a narrow window.
    auto *PaletteBox = new QGroupBox(QStringLiteral("Felder setzen"), this);
    auto *PaletteRow = new QHBoxLayout(PaletteBox);
    for (QAction *Kind : Maze->KindActions)
        PaletteRow->addWidget(ActionButton(Kind, PaletteBox));

    auto *Buttons = new QGridLayout;
    Buttons->addWidget(ActionButton(Maze->OriginalAction, this), 0, 0);
    Buttons->addWidget(ActionButton(Maze->ClearAction, this), 0, 1);
    Buttons->addWidget(ActionButton(Maze->OpenAction, this), 1, 0);
    Buttons->addWidget(ActionButton(Maze->SaveAsAction, this), 1, 1);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(ActionButton(Maze->EditAction, this));
    Layout->addWidget(m_file);
    Layout->addWidget(PaletteBox);
    Layout->addLayout(Buttons);
    Layout->addWidget(m_hint);
    Layout->addStretch(1);

    // The signal tells only of later changes, so one direct call fills both labels at the start.
    connect(Maze, &OwnMaze::StateChanged, this, &MazePage::ShowState);
    ShowState();
}

bool MazePage::event(QEvent *Event)
{
    // Without a parent the page is its own window(), and there is nothing to bind yet. Moving it
    // again within the same window does no harm, as BindKeysIn skips a window it already knows.
    if (Event->type() == QEvent::ParentChange && m_maze && window() != this)
        m_maze->BindKeysIn(window());
    return QWidget::event(Event);
}

void MazePage::ShowState()
{
    // The QPointer turns null when the maze is destroyed first; the labels then keep their last
    // text.
    if (!m_maze)
        return;
    QString File;
    // A file name goes before everything else. Without one, InUse() alone would not do: while
    // editing it changes only when the editor ends, so the first cell set on the tutorial's maze
    // shows in Modified() alone.
    if (!m_maze->FileName().isEmpty())
        File = QStringLiteral("Datei: %1").arg(QFileInfo(m_maze->FileName()).fileName());
    else if (m_maze->InUse() || m_maze->Modified())
        File = QStringLiteral("Eigenes Labyrinth, noch ohne Datei");
    else
        File = QStringLiteral("Das ursprüngliche Labyrinth des Tutorials");
    if (m_maze->Modified())
        File += QStringLiteral(" – geändert, nicht gespeichert");
    m_file->setText(File);

    // Asked before EditAction, because that action is enabled during editing too, and the second
    // hint would then hide the first.
    if (m_maze->Editor->Active())
        m_hint->setText(QStringLiteral(
            "Auf dem Brett: Klicken oder Ziehen setzt die gewählte Art. Pfeiltasten bewegen den "
            "Rahmen, M, F, A und S setzen Mauer, frei, Ausgang und Start, die Leertaste die "
            "gewählte Art, Umschalt und Pfeil zeichnen. Esc oder Strg+E beendet das Bearbeiten."));
    else if (m_maze->EditAction->isEnabled())
        m_hint->setText(QStringLiteral("Strg+E: bearbeiten, Strg+O: öffnen, Strg+Umschalt+S: "
                                       "speichern unter. Während eines Laufs ruht das."));
    else
        m_hint->setText(QStringLiteral("Eigene Labyrinthe gibt es in »(1) Wege aus dem "
                                       "Torvelin«, vor und nach einem Lauf."));
}
