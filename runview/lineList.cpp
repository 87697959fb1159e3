// Painting the entries that are in view, scrolling, and telling screen readers of changes.
#include "lineList.h"

#include "accessibleLineList.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace runview {

namespace {

constexpr int margin = 3;

} // namespace

LineList::LineList(const QString &name, QWidget *parent) : QWidget(parent)
{
    // The static's initializer runs once, when the first list is built; later lists find the
    // factory installed.
    static const bool installed = [] {
        QAccessible::installFactory(lineListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(name);
    // Qt then no longer clears the widget before a paint, so paintEvent has to fill the whole
    // rectangle it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
}

QString LineList::line(int index) const
{
    return index >= 0 && index < count() ? m_lines[std::size_t(index)].text : QString();
}

// An index equal to count() appends, a smaller one replaces, and any other is ignored, so the
// lines never have gaps.
void LineList::setLine(int index, const QString &text)
{
    if (index < 0 || index > count())
        return;
    if (index == count()) {
        m_lines.push_back({text, QStaticText(text)});
        m_lines.back().laidOut.setTextFormat(Qt::PlainText);
        tellCountChanged();
        return;
    }
    Line &entry = m_lines[std::size_t(index)];
    // An unchanged text costs neither a repaint nor a message to screen readers.
    if (entry.text == text)
        return;
    entry.text = text;
    // line() answers from `text` while paintEvent draws `laidOut`, so the two must change
    // together.
    entry.laidOut.setText(text);
    updateRow(index);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

void LineList::truncate(int newCount)
{
    if (newCount < 0 || newCount >= count())
        return;
    m_lines.resize(std::size_t(newCount));
    // A mark on a removed row must go, or a line appended there later would appear highlighted.
    if (m_marked >= newCount)
        m_marked = -1;
    tellCountChanged();
}

void LineList::setMarked(int index)
{
    if (index == m_marked)
        return;
    // Both rows need painting, the old one to lose its highlight and the new one to gain it;
    // updateRow passes over -1 and rows out of view.
    const int old = m_marked;
    m_marked = index;
    updateRow(old);
    updateRow(index);
}

QSize LineList::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, rowHeight() * 16};
}

QSize LineList::minimumSizeHint() const
{
    // Four rows leave room for the timeline and the other views in a window on a low screen.
    return {fontMetrics().averageCharWidth() * 20, rowHeight() * 4};
}

int LineList::rowHeight() const
{
    return fontMetrics().height() + 2;
}

int LineList::shownRows() const
{
    // Whole rows only: 100 pixels at 18 a row give 5. At least one, so that paging still moves in
    // a list lower than a row.
    return std::max(1, height() / rowHeight());
}

// `m_back` counts rows from the end while the end is followed, and from the top otherwise. With
// 100 lines, 10 shown and `m_back` 5, the first row is 100 - 10 - 5 = 85 in the one case and 5 in
// the other.
int LineList::firstShown() const
{
    if (!m_followsEnd)
        return std::clamp(m_back, 0, std::max(0, count() - shownRows()));
    return std::max(0, count() - shownRows() - m_back);
}

QRect LineList::rowRect(int index) const
{
    const int row = index - firstShown();
    if (index < 0 || index >= count() || row < 0 || row >= shownRows())
        return {};
    return {0, row * rowHeight(), width(), rowHeight()};
}

void LineList::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().base());
    const int first = firstShown();
    const int last = std::min(count(), first + shownRows() + 1);
    for (int i = first; i < last; ++i) {
        const QRect row = rowRect(i);
        if (!row.intersects(event->rect()))
            continue;
        Line &entry = m_lines[std::size_t(i)];
        const bool selected = i == m_marked;
        if (selected)
            painter.fillRect(row, palette().highlight());
        painter.setPen(selected ? palette().highlightedText().color() : palette().text().color());
        painter.drawStaticText(QPoint(row.left() + margin, row.top() + 1), entry.laidOut);
    }
}

void LineList::wheelEvent(QWheelEvent *event)
{
    scrollBack(event->angleDelta().y() / 40);
    event->accept();
}

void LineList::keyPressEvent(QKeyEvent *event)
{
    // Up has to raise `m_back` when it counts from the end, and lower it when it counts from the
    // top.
    const int sign = m_followsEnd ? 1 : -1;
    switch (event->key()) {
    case Qt::Key_Up:
        scrollBack(sign);
        break;
    case Qt::Key_Down:
        scrollBack(-sign);
        break;
    case Qt::Key_PageUp:
        scrollBack(sign * shownRows());
        break;
    case Qt::Key_PageDown:
        scrollBack(-sign * shownRows());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LineList::scrollBack(int rows)
{
    // With all lines in view this is 0 and nothing scrolls; 30 lines with 10 shown let `m_back`
    // reach 20.
    const int most = std::max(0, count() - shownRows());
    const int back = std::clamp(m_back + rows, 0, most);
    if (back == m_back)
        return;
    m_back = back;
    update();
}

void LineList::updateRow(int index)
{
    const QRect row = rowRect(index);
    if (!row.isEmpty())
        update(row);
}

void LineList::tellCountChanged()
{
    // Rows move when the last ones are followed; otherwise only the end changes.
    if (m_followsEnd && count() >= shownRows())
        update();
    else
        update(
            QRect(0, std::max(0, (count() - 1 - firstShown()) * rowHeight()), width(), height()));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace runview
