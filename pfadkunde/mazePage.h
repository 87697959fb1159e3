// The tab "Labyrinth" of "Ablauf": the editor's switch and palette, and the maze's file.
#pragma once

#include <QPointer>
#include <QWidget>

class OwnMaze;
class QLabel;

class MazePage : public QWidget
{
    Q_OBJECT
public:
    explicit MazePage(OwnMaze *Maze);

protected:
    // Put into "Ablauf", the page binds the maze's keys there, also while another tab shows.
    bool event(QEvent *Event) override;

private:
    void ShowState();

    // The page lives in "Ablauf", which may outlast the maze while the program ends.
    QPointer<OwnMaze> m_maze;
    QLabel *m_file;
    QLabel *m_hint;
};
