// Entries, selection and the user-only click of the list box.
#include "platform/controls/listBox.h"

#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setUniformItemSizes(true);
    // The classic list keeps its selection highlighted whether or not it has the focus.
    QPalette p = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, colors::window);
        p.setColor(group, QPalette::Text, colors::windowText);
        p.setColor(group, QPalette::Highlight, colors::highlight);
        p.setColor(group, QPalette::HighlightedText, colors::highlightText);
    }
    setPalette(p);
}

void ListBox::setItems(const QStringList &items)
{
    clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, this);
        item->setSizeHint(QSize(0, m_itemHeight));
    }
}

void ListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, height));
}

void ListBox::setListFont(const QString &family, int pixelHeight, int styles, const QColor &colour)
{
    setFont(makeFont(family, pixelHeight, styles));
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, colour);
    p.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(p);
}

int ListBox::itemIndex() const
{
    const QListWidgetItem *current = currentItem();
    return current && current->isSelected() ? currentRow() : -1;
}

void ListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    QListWidgetItem *entry = itemAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !entry)
        return;
    // Even a click that Qt takes for a deselection (with Ctrl) leaves the entry selected.
    setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    emit clicked();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // Space and Enter take the selected entry, as a click on it does, so that the keyboard can
    // also pick the entry already selected. (The list's own Space would search for the next
    // entry that starts with a blank.)
    const bool confirms = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    if (confirms && !(event->modifiers() & ~Qt::KeypadModifier) && itemIndex() >= 0) {
        event->accept();
        emit clicked();
        return;
    }
    const int before = itemIndex();
    QListWidget::keyPressEvent(event);
    if (itemIndex() != before)
        emit clicked();
}

} // namespace platform
