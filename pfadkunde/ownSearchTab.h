// The student's own search in Python: its text, its file, the shipped examples, and the question
// before unsaved edits are lost. The tab "Eigene Suche" of "Ablauf" shows it; the run reads it.
#pragma once

#include "pfadkunde/ownSearchSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class OwnSearchPage;
class QAction;
class QTextDocument;
class QWidget;
class TfrmPfadkunde;

// The functions a search calls, coloured apart in the editor.
extern const QStringList OwnSearchWords;

class OwnSearchTab : public QObject, public OwnSearchSource
{
    Q_OBJECT
public:
    explicit OwnSearchTab(TfrmPfadkunde *Window);
    ~OwnSearchTab() override;

    QAction *OpenAction; // "Öffnen …"
    QAction *SaveAsAction; // "Speichern unter …"
    // The shipped examples, "Vorlage" first, each loading its file from "Suchen" beside the
    // program.
    QList<QAction *> ExampleActions;

    // The tab's page, made on the first call; the tab widget that shows it owns it.
    QWidget *Page();
    // The text as the editor shows and edits it; it lives as long as the program, not the page.
    QTextDocument *Document() const { return m_document; }

    bool InUse() const override { return m_inUse; }
    void SetInUse(bool On);
    QString Source() const override;
    void ShowProblem(int Line, int Column, const QString &Message) override;
    void ClearProblem() override;
    int ProblemLine() const { return m_problemLine; }
    int ProblemColumn() const { return m_problemColumn; }
    QString ProblemMessage() const { return m_problemMessage; }

    bool Modified() const;
    QString FileName() const { return m_fileName; }
    // What the text came from, for the page: "suche.py", "Beispiel »Musterlösung«", or empty.
    QString Origin() const { return m_origin; }

    // Reads a Python file into the editor; nothing of it runs. A file that cannot be read is
    // named in a German message, and the text stays as it was.
    bool OpenFile(const QString &Path);
    // Writes the text as UTF-8; a failed save says why and leaves the edits unsaved.
    bool SaveFile(const QString &Path);
    // Puts a shipped example into the editor, after asking about unsaved edits.
    bool LoadExample(int Index);
    // True when no unsaved edit would be lost, or the user agrees to lose it.
    bool ConfirmDiscard();

    // The file named on the command line, opened in the maze mode once the About box has closed.
    void OpenAtStart(const QString &Path) { m_startFile = Path; }
    void TakeStartFile();

signals:
    // The file, the unsaved state, the check box or the marked problem has changed.
    void StateChanged();

private:
    void ChooseAndOpen();
    void ChooseAndSave();
    void Adopt(const QString &Text, const QString &FileName, const QString &Origin);
    QString Folder() const;
    QWidget *DialogParent() const;

    TfrmPfadkunde *m_window;
    QTextDocument *m_document;
    QPointer<OwnSearchPage> m_page;
    bool m_inUse = false;
    QString m_fileName;
    QString m_origin;
    QString m_startFile;
    int m_problemLine = 0;
    int m_problemColumn = 0;
    QString m_problemMessage;
};

// Hands each file named on the command line to its reader: a ".py" to the own search, any other
// to the own maze; in either order.
void OpenAtStart(TfrmPfadkunde &Window, const QStringList &Paths);
