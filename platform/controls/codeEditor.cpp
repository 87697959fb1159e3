// The number area is a plain widget that the editor paints, as Qt's own code editor example does.
#include "platform/controls/codeEditor.h"

#include "platform/controls/codeHighlighter.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace platform {

namespace {

// Extends a plain text edit with a line number strip, a marked line, indentation by blanks and a
// highlighter for the shown document. The strip lies in the left viewport margin and calls back
// into the editor for its width and painting, while the editor's signals keep it scrolled and
// sized. The marked line is held as a number that both the text background and the strip read. Tab
// keys pass through event() first and then keyPressEvent(), which indents or moves the focus.
constexpr int IndentWidth = 4;
const QColor ProblemBackground(0xff, 0xd0, 0xd0);
const QColor ProblemMarker(0xc0, 0x00, 0x00);
const QColor NumberBackground(0xee, 0xee, 0xee);
const QColor NumberText(0x60, 0x60, 0x60);

class NumberArea : public QWidget
{
public:
    explicit NumberArea(CodeEditor *editor) : QWidget(editor), m_editor(editor) { }
    QSize sizeHint() const override { return {m_editor->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintLineNumbers(event); }

private:
    CodeEditor *m_editor;
};

} // namespace

CodeEditor::CodeEditor(QWidget *parent) : QPlainTextEdit(parent), m_numberArea(new NumberArea(this))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    verticalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf senkrecht"));
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Bildlauf waagrecht"));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::fitNumberArea);
    // A vertical scroll moves the painted numbers along by `dy`; otherwise only the strip beside
    // the changed text is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy)
            m_numberArea->scroll(0, dy);
        else
            m_numberArea->update(0, rect.y(), m_numberArea->width(), rect.height());
    });
    // No block count change has been signalled yet, so the first margin is set by hand.
    fitNumberArea();
}

void CodeEditor::showDocument(QTextDocument *document)
{
    // The highlighter goes first, while the document it is attached to still exists: setDocument()
    // deletes the old document if the editor owns it.
    delete m_highlighter;
    setDocument(document);
    m_highlighter = new CodeHighlighter(document, m_ownWords);
    // The highlighter's constructor made the document its parent. Under the editor instead, it is
    // not deleted along with the document, which would leave m_highlighter dangling.
    m_highlighter->setParent(this);
    fitNumberArea();
    // The marks hold cursors into the previous document, so they are built anew; the problem line
    // keeps its number.
    showMarks();
}

// The highlighter builds its patterns once, in its constructor, so new words need a new
// highlighter. The list is kept for showDocument(), so the two may be called in either order.
void CodeEditor::setOwnWords(const QStringList &words)
{
    m_ownWords = words;
    delete m_highlighter;
    m_highlighter = new CodeHighlighter(document(), m_ownWords);
    m_highlighter->setParent(this);
}

void CodeEditor::setProblemLine(int line)
{
    // A line outside the text clears the mark: with 10 lines, both 11 and -1 become 0.
    m_problemLine = line > 0 && line <= blockCount() ? line : 0;
    showMarks();
    m_numberArea->update();
}

void CodeEditor::goToLine(int line, int column)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // A block's length counts its line separator, so length() - 1 is the end of the text. In "abc"
    // column 10 is cut to offset 3, behind the c.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        qBound(0, column - 1, block.length() - 1));
    setTextCursor(cursor);
    centerCursor();
}

void CodeEditor::showMarks()
{
    QList<QTextEdit::ExtraSelection> marks;
    if (m_problemLine > 0) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(ProblemBackground);
        // The cursor selects nothing; this property makes the background span the whole line, even
        // an empty one.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.cursor = QTextCursor(document()->findBlockByNumber(m_problemLine - 1));
        marks << mark;
    }
    setExtraSelections(marks);
}

int CodeEditor::lineNumberWidth() const
{
    // With 120 lines there are 3 digits, giving 5 digit widths plus 6 pixels; up to 99 lines the
    // width stays at 4 digit widths plus 6.
    const int digits = int(QString::number(qMax(1, blockCount())).size());
    // Room for the digits, at least two, and for the marker of a wrong line before them.
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * (qMax(2, digits) + 2) + 6;
}

void CodeEditor::fitNumberArea()
{
    // The margin keeps the text clear of the strip, so both must use the same width.
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_numberArea->setGeometry(area.left(), area.top(), lineNumberWidth(), area.height());
    m_numberArea->update();
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    fitNumberArea();
}

void CodeEditor::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_numberArea);
    painter.fillRect(event->rect(), NumberBackground);
    const int lineHeight = fontMetrics().height();
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; the content offset turns it into viewport
    // coordinates, which the strip shares vertically.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int number = block.blockNumber() + 1;
        const QRect row(0, top, m_numberArea->width() - 4, lineHeight);
        if (number == m_problemLine) {
            // The row stops 4 pixels short of the edge as a gap after the number; the background
            // takes them back in.
            painter.fillRect(row.adjusted(0, 0, 4, 0), ProblemBackground);
            painter.setPen(ProblemMarker);
            painter.setBrush(ProblemMarker);
            const int size = lineHeight / 2;
            const QPoint at(3, top + (lineHeight - size) / 2);
            // A triangle pointing right, centred in the line: at a line height of 16 it is 8 high
            // and starts 4 below the top.
            painter.drawPolygon(QPolygon({at, at + QPoint(size, size / 2), at + QPoint(0, size)}));
        }
        // The pen is set for each row, since the marker of a wrong line changes it.
        painter.setPen(number == m_problemLine ? ProblemMarker : NumberText);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
        top += qRound(blockBoundingRect(block).height());
        block = block.next();
    }
}

bool CodeEditor::event(QEvent *event)
{
    // Ctrl+Tab is the editor's own, also where the window binds it to switch its pages.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is left out of the mask, so Ctrl+Shift+Tab is claimed as well.
        const Qt::KeyboardModifiers modifiers
            = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && modifiers == Qt::ControlModifier) {
            // Accepting the override makes Qt deliver the key as a normal key press, which
            // keyPressEvent() then handles, instead of triggering the shortcut.
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    // Shift is masked out here too, because Backtab normally arrives with it and would otherwise
    // never count as unmodified.
    const Qt::KeyboardModifiers modifiers
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
        indent(false);
    else if (event->key() == Qt::Key_Backtab && modifiers == Qt::NoModifier)
        indent(true);
    else if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
             && modifiers == Qt::ControlModifier)
        leaveEditor(event);
    else
        QPlainTextEdit::keyPressEvent(event);
}

// Ctrl+Tab leaves the text, as Tab leaves any other control; with Shift backwards. Esc stays the
// window's, which may stop a run.
void CodeEditor::leaveEditor(QKeyEvent *event)
{
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // The plain text edit keeps the focus while it is editable; its frame's own move does not.
    QAbstractScrollArea::focusNextPrevChild(!back);
    event->accept();
}

void CodeEditor::indent(bool back)
{
    QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    if (!back && first == last) {
        const int column = cursor.positionInBlock();
        // Fills up to the next multiple of four: at column 5 it inserts 3 blanks, at column 8 a
        // full 4.
        cursor.insertText(QString(IndentWidth - column % IndentWidth, QLatin1Char(' ')));
        return;
    }
    // The edit block makes the change to all the lines a single undo step.
    cursor.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextCursor line(block);
        if (back) {
            int blanks = 0;
            // At most four leading blanks go, and fewer where the line has fewer: two blanks lose
            // two. The length test comes before at(), so an empty line is not read past its end.
            while (blanks < IndentWidth && blanks < block.length() - 1
                   && block.text().at(blanks) == QLatin1Char(' '))
                ++blanks;
            line.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, blanks);
            line.removeSelectedText();
        } else {
            line.insertText(QString(IndentWidth, QLatin1Char(' ')));
        }
        // The line where the selection ends is changed too, even if the selection stops at its
        // start.
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}

} // namespace platform
