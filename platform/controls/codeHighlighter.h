// The colours of Python text: keywords, strings, comments, numbers, and a program's own words.
#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace platform {

class CodeHighlighter : public QSyntaxHighlighter
{
public:
    CodeHighlighter(QTextDocument *document, const QStringList &ownWords);

    // The colour of a kind of word, for a test to compare with what is shown.
    static QColor keywordColor();
    static QColor ownWordColor();
    static QColor stringColor();
    static QColor commentColor();
    static QColor numberColor();

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    void colourStrings(const QString &text);

    QList<Rule> m_rules;
    QTextCharFormat m_string;
    QTextCharFormat m_comment;
};

} // namespace platform
