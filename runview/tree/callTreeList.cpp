// Painting the rows of calls: each text laid out once, and only the row's own branch arrow.
#include "runview/tree/callTreeList.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <unordered_map>

namespace runview {

namespace {

constexpr int textMargin = 3;
// Rows come into view and go; the laid-out texts of this many stay.
constexpr std::size_t keptTexts = 4096;

// A run at full speed shows its tree several times a second: a text laid out anew for every
// paint would cost more than the rest of the view together.
class CallRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        const QStaticText &text = laidOut(index);
        const int top = option.rect.top() + (option.rect.height() - int(text.size().height())) / 2;
        painter->drawStaticText(option.rect.left() + textMargin, top, text);
    }

private:
    const QStaticText &laidOut(const QModelIndex &index) const
    {
        const QString text = index.data().toString();
        if (m_texts.size() > keptTexts)
            m_texts.clear();
        QStaticText &entry = m_texts[index.internalId()];
        if (entry.text() != text) {
            entry.setText(text);
            entry.setTextFormat(Qt::PlainText);
        }
        return entry;
    }

    mutable std::unordered_map<quintptr, QStaticText> m_texts;
};

} // namespace

CallTreeList::CallTreeList(QWidget *parent) : QTreeView(parent)
{
    setItemDelegate(new CallRowDelegate(this));
}

void CallTreeList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // Up and down only, each bar moved once at most: Qt's own scroll moves the bar sideways to
    // the column's left edge first, and each move is an event for a screen reader.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        expand(above);
    executeDelayedItemsLayout();
    QScrollBar *down = verticalScrollBar();
    const QRect row = visualRect(index);
    const int room = viewport()->height();
    const int unit = verticalScrollMode() == ScrollPerItem ? std::max(1, row.height()) : 1;
    if (hint == PositionAtCenter)
        down->setValue(down->value() + (row.center().y() - room / 2) / unit);
    else if (row.top() < 0 || hint == PositionAtTop)
        down->setValue(down->value() + row.top() / unit);
    else if (row.bottom() >= room || hint == PositionAtBottom)
        down->setValue(down->value() + (row.bottom() - room + unit) / unit);
    // A row clicked where its text shows stays put under the mouse; a deep call followed by the
    // keyboard or the run moves the view along, in steps, not at each level.
    QScrollBar *across = horizontalScrollBar();
    const int left = visualRect(index).left();
    const int width = fontMetrics().horizontalAdvance(index.data().toString()) + 2 * textMargin;
    const int wide = viewport()->width();
    if (left < 0 || left > wide * 2 / 3 || (left + width > wide && left > indentation()))
        across->setValue(across->value() + left - indentation());
}

bool CallTreeList::event(QEvent *event)
{
    // The window's keys of the timeline give way to the tree's own while it has the keyboard:
    // there the arrows walk from call to call, and each call moves the timeline to its start.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QTreeView::event(event);
}

void CallTreeList::drawBranches(QPainter *painter, const QRect &rect,
                                const QModelIndex &index) const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(rect.right() - indentation() + 1, rect.top(), indentation(), rect.height());
    option.state |= QStyle::State_Item;
    if (model()->hasChildren(index))
        option.state |= QStyle::State_Children;
    if (isExpanded(index))
        option.state |= QStyle::State_Open;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
}

} // namespace runview
