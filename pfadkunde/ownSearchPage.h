// The tab "Eigene Suche" of "Ablauf": the editor of the student's search, its file and examples,
// and the check box that lets "Start" run it.
#pragma once

#include <QPointer>
#include <QWidget>

class OwnSearchTab;
class QCheckBox;
class QLabel;

namespace platform {
class CodeEditor;
}

class OwnSearchPage : public QWidget
{
    Q_OBJECT
public:
    explicit OwnSearchPage(OwnSearchTab *Search);

    platform::CodeEditor *Editor() const { return m_editor; }
    QCheckBox *UseBox() const { return m_use; }
    // The marked problem's message under the editor; hidden while there is none.
    QLabel *ProblemLabel() const { return m_problem; }

private:
    QWidget *CreateButtons();
    void ShowState();

    // The page lives in "Ablauf", which may outlast the search while the program ends.
    QPointer<OwnSearchTab> m_search;
    QLabel *m_file;
    QCheckBox *m_use;
    platform::CodeEditor *m_editor;
    QLabel *m_problem;
    int m_shownProblemLine = 0;
};
