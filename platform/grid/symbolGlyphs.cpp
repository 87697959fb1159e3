// Symbol codes drawn from the real symbol font, or from Symbola through the Unicode mapping.
#include "platform/grid/symbolGlyphs.h"

#include "platform/controls/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

struct SymbolEntry
{
    unsigned char code;
    char32_t picture;
};

// The codes the programs use, with the picture the symbol font has for each.
const SymbolEntry symbolTable[] = {
    {32, U' '}, // blank
    {37, U'\U0001F56D'}, // ringing bell
    {74, U'\u263A'}, // smiling face
    {175, U'\u2735'}, // eight-pointed pinwheel star
    {204, U'\U0001F66B'}, // solid quilt square ornament in black square
    {231, U'\U0001F878'}, // wide-headed leftwards heavy barb arrow
    {232, U'\U0001F87A'}, // wide-headed rightwards heavy barb arrow
    {253, U'\U0001F5F7'}, // ballot box with bold script x
};

// A colour emoji font would ignore the pen; these outline faces take it.
QString standInFamily()
{
    static const QString family = [] {
        for (const char *name : {"Symbola", "Noto Sans Symbols2", "Noto Sans Symbols"}) {
            if (hasFontFamily(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        }
        return QStringLiteral("Symbola");
    }();
    return family;
}

// Building an outline from the font is most of the cost of painting a cell, so each is built once.
const QPainterPath &pictureOutline(char32_t picture, int pixelHeight, bool bold)
{
    static QHash<QString, QPainterPath> outlines;
    const QString key = QStringLiteral("%1/%2/%3").arg(quint32(picture)).arg(pixelHeight).arg(bold);
    auto found = outlines.constFind(key);
    if (found != outlines.constEnd())
        return *found;
    QFont f(standInFamily());
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    QPainterPath path;
    path.addText(0, 0, f, QString::fromUcs4(&picture, 1));
    return *outlines.insert(key, path);
}

} // namespace

char32_t symbolPicture(unsigned char code)
{
    for (const SymbolEntry &e : symbolTable) {
        if (e.code == code)
            return e.picture;
    }
    return 0;
}

void drawSymbol(QPainter &painter, const QRect &rect, unsigned char code, int pixelHeight,
                bool bold, const QColor &colour, std::optional<QPoint> textOffset)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (hasRealSymbolFont()) {
        QFont f = makeFont(QStringLiteral("Wingdings"), pixelHeight, bold ? Bold : Plain);
        painter.setFont(f);
        painter.setPen(colour);
        const QString text {QChar(code)};
        if (textOffset) {
            const QPoint origin = rect.topLeft() + *textOffset;
            painter.drawText(QRect(origin, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
        } else {
            const QRectF ink = QFontMetricsF(f).tightBoundingRect(text);
            painter.drawText(QRectF(rect).center() - ink.center(), text);
        }
        painter.restore();
        return;
    }
    const char32_t picture = symbolPicture(code);
    if (picture == 0 || picture == U' ') {
        painter.restore();
        return;
    }
    const QPainterPath &path = pictureOutline(picture, pixelHeight, bold);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) {
        painter.restore();
        return;
    }
    // Shrink a picture whose ink is larger than the cell, then centre it on its ink box.
    const QRectF room = QRectF(rect).adjusted(1, 1, -1, -1);
    const qreal scale = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.fillPath(path, colour);
    if (bold) {
        // Symbola has no bold face; a thin outline in the same colour gives the heavier stroke.
        QPen pen(colour, 0.6);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

} // namespace platform
