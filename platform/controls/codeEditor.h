// An editor of program text: line numbers beside it, one line that can be marked as wrong, a Tab
// that indents by four blanks, as Python wants, and Ctrl+Tab to leave it.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

class CodeHighlighter;

class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    // Shows `document`, which must have a QPlainTextDocumentLayout and outlives the editor or
    // is handed over with setDocument() first; the colours go with it.
    void showDocument(QTextDocument *document);
    // Words of the program's own, coloured apart from the language's: "frei", "markieren".
    void setOwnWords(const QStringList &words);

    // The line (from 1) gets a coloured background and a marker in the number area; 0 is none.
    void setProblemLine(int line);
    void clearProblemLine() { setProblemLine(0); }
    int problemLine() const { return m_problemLine; }
    // Puts the text cursor at `line` and `column` (both from 1) and shows it.
    void goToLine(int line, int column = 1);

    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void indent(bool back);
    void leaveEditor(QKeyEvent *event);
    void fitNumberArea();
    void showMarks();

    QWidget *m_numberArea;
    CodeHighlighter *m_highlighter = nullptr;
    QStringList m_ownWords;
    int m_problemLine = 0;
};

} // namespace platform
