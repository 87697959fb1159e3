// Words first, then one pass over the line for strings and comments, which cover any word in them.
#include "platform/controls/codeHighlighter.h"

namespace platform {

namespace {

// Colours text one line at a time, as QSyntaxHighlighter asks for it. The constructor turns the
// word lists into patterns with formats; highlightBlock() applies them in order, then
// colourStrings() scans the line by character and overwrites their colours inside strings and
// comments. Lines are linked only through the block state, which carries an open triple quote into
// the next line.
const char *const Keywords[] = {
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield",
};

// A string left open at a line's end goes on in the next: the block's state says which quote.
enum OpenString { NoString = 0, TripleSingle = 1, TripleDouble = 2 };

QTextCharFormat formatOf(const QColor &color, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(color);
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

// For "frei" and "markieren" this gives \b(frei|markieren)\b. The word boundaries keep "in" from
// matching inside "print", and escaping makes special characters in a word literal.
QRegularExpression wordsPattern(const QStringList &words)
{
    QStringList escaped;
    for (const QString &word : words)
        escaped << QRegularExpression::escape(word);
    return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(escaped.join(QLatin1Char('|'))));
}

} // namespace

QColor CodeHighlighter::keywordColor()
{
    return QColor(0x00, 0x00, 0xa0);
}
QColor CodeHighlighter::ownWordColor()
{
    return QColor(0x80, 0x00, 0x80);
}
QColor CodeHighlighter::stringColor()
{
    return QColor(0x00, 0x70, 0x00);
}
QColor CodeHighlighter::commentColor()
{
    return QColor(0x70, 0x70, 0x70);
}
QColor CodeHighlighter::numberColor()
{
    return QColor(0xa0, 0x50, 0x00);
}

CodeHighlighter::CodeHighlighter(QTextDocument *document, const QStringList &ownWords)
    : QSyntaxHighlighter(document),
      m_string(formatOf(stringColor())),
      m_comment(formatOf(commentColor(), false, true))
{
    QStringList keywords;
    for (const char *word : Keywords)
        keywords << QLatin1String(word);
    m_rules.append({wordsPattern(keywords), formatOf(keywordColor(), true)});
    // An empty list would give a pattern that matches the empty text at word boundaries, so the
    // rule is left out.
    if (!ownWords.isEmpty())
        m_rules.append({wordsPattern(ownWords), formatOf(ownWordColor(), true)});
    // Matches "12" and "3.14", but not the 1 in "x1", where no word boundary precedes the digit.
    m_rules.append(
        {QRegularExpression(QStringLiteral("\\b\\d+(\\.\\d*)?\\b")), formatOf(numberColor())});
}

void CodeHighlighter::highlightBlock(const QString &text)
{
    for (const Rule &rule : std::as_const(m_rules)) {
        auto matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }
    colourStrings(text);
}

void CodeHighlighter::colourStrings(const QString &text)
{
    const int length = int(text.size());
    // Qt reports -1 where no previous state exists, as for the first line; that counts as no open
    // string.
    int state = previousBlockState() > 0 ? previousBlockState() : NoString;
    // A string carried over from the line above is coloured from the line's beginning.
    int start = 0;
    QString quote = state == TripleSingle ? QStringLiteral("'''")
        : state == TripleDouble           ? QStringLiteral("\"\"\"")
                                          : QString();
    int at = 0;
    while (at < length) {
        if (quote.isEmpty()) {
            const QChar c = text.at(at);
            // Tested only outside a string, so a # between quotes starts no comment.
            if (c == QLatin1Char('#')) {
                setFormat(at, length - at, m_comment);
                break;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // Three equal quotes are tried first. An empty "" followed by other text opens
                // with one quote, and the second closes it at once.
                quote = text.mid(at, 3) == QString(3, c) ? QString(3, c) : QString(c);
                start = at;
                at += int(quote.size());
                continue;
            }
            ++at;
            continue;
        }
        if (text.at(at) == QLatin1Char('\\')) {
            // Skips the escaped character, so the middle quote in 'it\'s' does not close the
            // string. This can step past the line's end, which is why the code below measures from
            // `length` and not from `at`.
            at += 2;
            continue;
        }
        if (text.mid(at, quote.size()) == quote) {
            at += int(quote.size());
            setFormat(start, at - start, m_string);
            quote.clear();
            continue;
        }
        ++at;
    }
    if (!quote.isEmpty()) {
        setFormat(start, length - start, m_string);
        // A one-quote string ends with its line, as Python has it.
        if (quote.size() == 3)
            state = quote.at(0) == QLatin1Char('\'') ? TripleSingle : TripleDouble;
        else
            state = NoString;
    } else {
        state = NoString;
    }
    // Set for every line, also when nothing is open: Qt goes on to the next line when this value
    // changes, so typing or removing a triple quote recolours the lines below.
    setCurrentBlockState(state);
}

} // namespace platform
