// The tab "Labyrinth" of "Ablauf": the editor's switch and palette, and the maze's file.
#pragma once

#include <QWidget>

class OwnMaze;
class QLabel;

class MazePage : public QWidget
{
    Q_OBJECT
public:
    explicit MazePage(OwnMaze *Maze);

    QLabel *FileLine() const { return m_file; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ShowState();

    OwnMaze *m_maze;
    QLabel *m_file;
    QLabel *m_hint;
};
