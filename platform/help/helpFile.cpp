// The checks a help file passes before the viewer lays it out.
#include "platform/help/helpFile.h"

#include "platform/files/regularFile.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {

// The text engine's work grows much faster than the file for these shapes, so that a small
// broken file could freeze the program for minutes; real help stays far below each limit.
constexpr int maxNesting = 32;
constexpr int maxAnchors = 1000;
constexpr int maxCells = 2000;
constexpr int maxWordLength = 500;
// Each table inside a table doubles the layout work. Tables also come to nest where a row or cell
// is left open, which the text alone does not show, so the parsed page is measured too.
constexpr int maxTableNesting = 3;
// The layout adds up lengths in fixed point that ends at 2^25 pixels; beyond it, it runs away.
// Real help sets lengths of a few pixels each, which all together stay far below this.
constexpr qreal maxSumOfLengths = 1'000'000;
// A line height in per cent scales the page's lines rather than adding pixels of its own. Text
// alone, one character a line in the narrowest window, stays far below the layout's reach; so it
// does at up to four times its natural spacing. Real help sets one and a half or twice.
constexpr qreal maxLineHeightPercent = 400;

QString aboutFile(const QString &fileName, const char *what)
{
    return QStringLiteral("Die Hilfedatei »%1« %2").arg(fileName, QString::fromUtf8(what));
}

bool isOneOf(QStringView name, std::initializer_list<const char16_t *> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char16_t *n) { return name == n; });
}

// Elements that never hold others, or that the text engine closes when the next one opens.
bool nestsNothing(QStringView name)
{
    return isOneOf(name,
                   {u"br", u"hr", u"img", u"meta", u"link", u"input", u"col", u"wbr", u"p", u"li",
                    u"dt", u"dd", u"tr", u"td", u"th"});
}

bool breaksLine(QStringView name)
{
    return isOneOf(name,
                   {u"p",  u"br", u"div", u"h1",         u"h2",    u"h3",   u"h4",  u"h5", u"h6",
                    u"li", u"tr", u"td",  u"th",         u"table", u"pre",  u"hr",  u"ul", u"ol",
                    u"dl", u"dt", u"dd",  u"blockquote", u"title", u"head", u"body"});
}

// One pass over the text that measures what makes the text engine slow.
bool hasManageableShape(const QString &text)
{
    int depth = 0;
    int anchors = 0;
    int cells = 0;
    int word = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'<') {
            word = c.isSpace() ? 0 : word + 1;
            if (word > maxWordLength)
                return false;
            ++i;
            continue;
        }
        if (QStringView(text).mid(i).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", i + 4);
            i = end < 0 ? text.size() : end + 3;
            continue;
        }
        qsizetype end = text.indexOf(u'>', i);
        if (end < 0)
            end = text.size();
        const QStringView tag = QStringView(text).mid(i + 1, end - i - 1);
        i = end + 1;
        const bool closing = tag.startsWith(u'/');
        qsizetype n = closing ? 1 : 0;
        while (n < tag.size() && tag.at(n).isLetterOrNumber())
            ++n;
        const QString name = tag.mid(closing ? 1 : 0, n - (closing ? 1 : 0)).toString().toLower();
        if (name.isEmpty())
            continue;
        anchors += int(tag.count(u"name=", Qt::CaseInsensitive)
                       + tag.count(u"id=", Qt::CaseInsensitive));
        if (!closing && (name == u"td" || name == u"th"))
            ++cells;
        if (breaksLine(name))
            word = 0;
        if (nestsNothing(name) || tag.endsWith(u'/'))
            continue;
        depth = closing ? std::max(0, depth - 1) : depth + 1;
        if (depth > maxNesting || anchors > maxAnchors || cells > maxCells)
            return false;
    }
    return anchors <= maxAnchors && cells <= maxCells;
}

qreal lengthOf(const QTextLength &length)
{
    return qAbs(length.rawValue());
}

// The spacing, margins and sizes that a page sets, in pixels or per cent, added up.
qreal setLengths(const QTextFrameFormat &format)
{
    return qAbs(format.border()) + qAbs(format.padding()) + qAbs(format.topMargin())
        + qAbs(format.bottomMargin()) + qAbs(format.leftMargin()) + qAbs(format.rightMargin())
        + lengthOf(format.width()) + lengthOf(format.height());
}

// The pixels of a block's line height; a height in per cent is a factor, no length.
qreal lineHeightLength(const QTextBlockFormat &format)
{
    return format.lineHeightType() == QTextBlockFormat::ProportionalHeight
        ? 0
        : qAbs(format.lineHeight());
}

bool hasManageableLineHeight(const QTextBlockFormat &format)
{
    return format.lineHeightType() != QTextBlockFormat::ProportionalHeight
        || qAbs(format.lineHeight()) <= maxLineHeightPercent;
}

qreal setLengths(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    qreal sum = qAbs(format.topMargin()) + qAbs(format.bottomMargin()) + qAbs(format.leftMargin())
        + qAbs(format.rightMargin()) + qAbs(format.textIndent()) + lineHeightLength(format);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
        if (image.isValid())
            sum += qAbs(image.width()) + qAbs(image.height());
    }
    return sum;
}

// Adds up the lengths of `frame` and the frames within it, or returns false where the frames nest
// deeper than `levels` or a table has more cells than a help page needs.
bool measureFrames(const QTextFrame *frame, int levels, qreal &sum)
{
    sum += setLengths(frame->frameFormat());
    if (const auto *table = qobject_cast<const QTextTable *>(frame)) {
        if (qint64(table->rows()) * table->columns() > maxCells)
            return false;
        const QTextTableFormat format = table->format();
        sum += qAbs(format.cellSpacing()) + qAbs(format.cellPadding());
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCellFormat cell
                    = table->cellAt(row, column).format().toTableCellFormat();
                sum += qAbs(cell.topPadding()) + qAbs(cell.bottomPadding())
                    + qAbs(cell.leftPadding()) + qAbs(cell.rightPadding());
            }
        }
    }
    const QList<QTextFrame *> children = frame->childFrames();
    if (!children.isEmpty() && levels == 0)
        return false;
    return std::all_of(children.begin(), children.end(), [levels, &sum](const QTextFrame *child) {
        return measureFrames(child, levels - 1, sum);
    });
}

// What the text engine would make of the page, measured before it lays it out.
bool hasManageableLayout(const QString &text)
{
    QTextDocument document;
    document.setHtml(text);
    qreal sum = 0;
    if (!measureFrames(document.rootFrame(), maxTableNesting, sum))
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!hasManageableLineHeight(block.blockFormat()))
            return false;
        sum += setLengths(block);
    }
    return sum <= maxSumOfLengths;
}

bool isPlainText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f')
            return false;
    }
    return true;
}

} // namespace

HelpText readHelpFile(const QString &fileName)
{
    // Only a regular file is read: a folder holds no text, and a pipe or device could block.
    const RegularFile file = readRegularFile(fileName, maxHelpFileSize);
    if (file.problem == ReadProblem::Missing)
        return {{}, aboutFile(fileName, "wurde nicht gefunden.")};
    if (file.problem == ReadProblem::TooLarge)
        return {{}, aboutFile(fileName, "ist zu groß.")};
    if (file.problem != ReadProblem::None)
        return {{}, aboutFile(fileName, "kann nicht gelesen werden.")};
    const QByteArray &data = file.bytes;
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(data);
    if (text.trimmed().isEmpty())
        return {{}, aboutFile(fileName, "ist leer.")};
    if (decode.hasError() || !isPlainText(text) || !text.contains(u"<html", Qt::CaseInsensitive)
        || !hasManageableShape(text) || !hasManageableLayout(text))
        return {{}, aboutFile(fileName, "ist beschädigt oder keine Hilfedatei.")};
    return {text, {}};
}

} // namespace platform
