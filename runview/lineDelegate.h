// Draws the one-line entries of the window's lists from text laid out once, not at every paint.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace runview {

class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The lines seen so far: the code, and the calls' few hundred different texts.
    mutable QHash<QString, QStaticText> m_laidOut;
};

} // namespace runview
