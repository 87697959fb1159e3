// The user's own maze: the editor's actions, opening and saving its file, and the question before
// unsaved edits are lost.
#pragma once

#include "pfadkunde/mazeFile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class MazeEditor;
class MazePage;
class QAction;
class QActionGroup;
class QWidget;
class TfrmPfadkunde;

// The tutorial's maze and layouts as the board's character codes.
MazeLayout LayoutOfCodes(const BoardTable &Codes);
void CodesOfLayout(const MazeLayout &Layout, BoardTable &Codes);

class OwnMaze : public QObject
{
    Q_OBJECT
public:
    explicit OwnMaze(TfrmPfadkunde *Window);
    ~OwnMaze() override;

    // Shown on the tab "Labyrinth" of "Ablauf", and bound to keys in both windows.
    QAction *EditAction; // "Labyrinth bearbeiten", checked while the editor is on
    QAction *OpenAction;
    QAction *SaveAsAction;
    QAction *OriginalAction;
    QAction *ClearAction;
    std::array<QAction *, 4> KindActions; // in the palette's order
    QActionGroup *KindGroup;
    MazeEditor *Editor;

    // The tab's page, made on the first call; the tab widget that shows it owns it.
    QWidget *Page();

    // Whether the maze mode loads OwnBoard ("Eigenes") instead of the tutorial's maze.
    bool InUse() const { return m_inUse; }
    bool Modified() const { return m_modified; }
    QString FileName() const { return m_fileName; }
    // The layout the maze mode shows: the editor's, the own one or the tutorial's.
    MazeLayout Current() const;

    // Reads a file and, when it is a maze, puts it on the board ready for a run. A bad file is
    // reported by its line and column, and the board stays as it was.
    bool OpenFile(const QString &Path);
    // Writes the current layout; a failed save says why and leaves the old file as it was.
    bool SaveFile(const QString &Path);
    // True when no unsaved edit would be lost, or the user agrees to lose it.
    bool ConfirmDiscard();

    // The file named on the command line, opened once the About box of the start has closed.
    void OpenAtStart(const QString &Path) { m_startFile = Path; }
    void TakeStartFile();

    // Binds the keys of the file actions and the editor in a window: the main window and "Ablauf".
    void BindKeysIn(QWidget *Window);

    // Enables what can be used now: only in the maze mode, before or after a run.
    void UpdateActions();

signals:
    // The file name, the unsaved state or the chosen kind has changed.
    void StateChanged();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void SetEditing(bool On);
    void ChooseAndOpen();
    void ChooseAndSave();
    void ResetToOriginal();
    void ClearAll();
    void LeavePast();
    void Adopt(const MazeLayout &Layout);
    void ShowReady();
    QString Folder() const;

    TfrmPfadkunde *m_window;
    QPointer<MazePage> m_page;
    bool m_inUse = false;
    bool m_modified = false;
    QString m_fileName;
    QString m_startFile;
    QList<QWidget *> m_keyWindows;
};
