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

    QLabel *FileLine() const { return m_file; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ShowState();

    // The page lives in "Ablauf", which may outlast the maze while the program ends.
    QPointer<OwnMaze> m_maze;
    QLabel *m_file;
    QLabel *m_hint;
};
