// Painting a list entry: its background, highlighted when selected, and its text.
#include "lineDelegate.h"

#include <QPainter>

namespace runview {

namespace {

constexpr int margin = 3;
// The calls of one run have no more different texts than this; beyond it the cache starts anew.
constexpr int mostTexts = 4096;

} // namespace

void LineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    const QString text = index.data(Qt::DisplayRole).toString();
    auto it = m_laidOut.find(text);
    if (it == m_laidOut.end()) {
        if (m_laidOut.size() >= mostTexts)
            m_laidOut.clear();
        it = m_laidOut.insert(text, QStaticText(text));
        it->setTextFormat(Qt::PlainText);
        it->prepare(painter->transform(), option.font);
    }
    painter->setFont(option.font);
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const int top = option.rect.top() + (option.rect.height() - option.fontMetrics.height()) / 2;
    painter->drawStaticText(QPoint(option.rect.left() + margin, top), *it);
}

QSize LineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    return {option.fontMetrics.horizontalAdvance(text) + 2 * margin,
            option.fontMetrics.height() + 2};
}

} // namespace runview
