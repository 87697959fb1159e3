// Painting the entries that are in view, scrolling, and telling screen readers of changes.
#include "runview/window/lineList.h"

#include "platform/access/quietChanges.h"
#include "runview/window/accessibleLineList.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace runview {

namespace {

// Shows one-line entries in rows of equal height and keeps one of them marked. firstShown,
// shownRows and rowRect work out the view from m_back, the widget's height and the number of
// entries; painting, clicks and the accessible items all rely on them. setLine and truncate change
// the entries and tell screen readers, while choose handles the user's choice: it marks the entry,
// scrolls to it and emits chosen. setMarked alone emits nothing, so the program can move the mark
// without causing a choice.
constexpr int margin = 3;
constexpr int leastRows = 4;

} // namespace

LineList::LineList(const QString &name, QWidget *parent) : QWidget(parent)
{
    // The static makes the first list install the factory, once for the whole process.
    static const bool installed = [] {
        QAccessible::installFactory(lineListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(name);
    // Qt no longer clears the background before a paint, so paintEvent must fill the exposed area
    // itself before drawing text.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
}

QString LineList::line(int index) const
{
    return index >= 0 && index < count() ? m_lines[std::size_t(index)].text : QString();
}

// Entries can be added only at the end: with 3 entries, index 3 appends and index 4 is ignored, so
// no gaps arise. Setting the same text again returns early and costs neither a repaint nor an
// event for screen readers.
void LineList::setLine(int index, const QString &text)
{
    if (index < 0 || index > count())
        return;
    if (index == count()) {
        m_lines.push_back({text, QStaticText(text)});
        // Without this, QStaticText would guess the format, and text that looks like markup would
        // be drawn as rich text. The later setText keeps the format.
        m_lines.back().laidOut.setTextFormat(Qt::PlainText);
        fitFont();
        if (m_showsAllRows)
            updateGeometry();
        tellCountChanged();
        return;
    }
    Line &entry = m_lines[std::size_t(index)];
    if (entry.text == text)
        return;
    entry.text = text;
    entry.laidOut.setText(text);
    fitFont();
    updateRow(index);
    platform::notifyAccessibleQuietly(this, QAccessible::NameChanged, index);
}

void LineList::truncate(int newCount)
{
    if (newCount < 0 || newCount >= count())
        return;
    m_lines.resize(std::size_t(newCount));
    // Cutting 5 entries to 3 with entry 3 marked leaves no mark. The mark is cleared before anyone
    // is told, and the signal comes last, so a receiver finds the list already shortened.
    const bool chosenGone = m_marked >= newCount;
    if (chosenGone)
        m_marked = -1;
    tellCountChanged();
    if (chosenGone && m_choosable)
        emit chosen(-1);
}

// Repaints the old row and the new one; -1 or a row out of view has an empty rectangle and costs
// nothing. The view scrolls along only while the list gives room; otherwise the mark may lie out
// of sight.
void LineList::setMarked(int index)
{
    if (index == m_marked)
        return;
    const int old = m_marked;
    m_marked = index;
    updateRow(old);
    updateRow(index);
    if (m_givesRoom && index >= 0)
        showRow(index);
}

QSize LineList::sizeHint() const
{
    const int rows = m_showsAllRows ? count() : m_givesRoom ? leastRows : 16;
    return {fontMetrics().averageCharWidth() * 40, rowHeight() * rows + (m_showsAllRows ? 2 : 0)};
}

QSize LineList::minimumSizeHint() const
{
    // Four rows leave room for the timeline and the other views in a window on a low screen.
    const bool all = m_showsAllRows && !m_givesRoom;
    return {fontMetrics().averageCharWidth() * 20,
            all ? rowHeight() * count() + 2 : rowHeight() * leastRows};
}

int LineList::rowHeight() const
{
    return fontMetrics().height() + 2;
}

int LineList::shownRows() const
{
    return std::max(1, height() / rowHeight());
}

// m_back has two meanings. When the end is followed it counts rows back from the last ones,
// otherwise it is the first row shown. With 20 entries, 5 rows shown and m_back 3, the first row
// is 12 in one case and 3 in the other.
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

void LineList::setShowsAllRows(bool all)
{
    m_showsAllRows = all;
    // Fixed holds the layout to sizeHint, which is the height of all rows. While room is given,
    // Preferred lets the list shrink as far as minimumSizeHint.
    setSizePolicy(sizePolicy().horizontalPolicy(),
                  all && !m_givesRoom ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    updateGeometry();
}

void LineList::setGivesRoom(bool gives)
{
    m_givesRoom = gives;
    // Called with the unchanged flag because the size policy depends on m_givesRoom too.
    setShowsAllRows(m_showsAllRows);
    if (gives && m_marked >= 0)
        showRow(m_marked);
    else if (!gives && !m_followsEnd)
        m_back = 0;
}

void LineList::setShrinksToFit(int smallestPixelSize)
{
    m_smallestPixelSize = smallestPixelSize;
    fitFont();
}

// Scales the font by room over the widest entry: at 16 pixels, a width of 200 leaves 194, and an
// entry 240 wide gives 16 * 194 / 240 = 12. The limit set may stop it earlier, and the text is
// then cut at the edge. A font sized in points has a pixelSize of -1 and stays as it is. Row
// height still comes from the widget's own font, so shrinking moves no rows.
void LineList::fitFont()
{
    QFont fitted = font();
    if (m_smallestPixelSize > 0 && fitted.pixelSize() > 0) {
        const QFontMetrics metrics(fitted);
        int widest = 0;
        for (const Line &entry : m_lines)
            widest = std::max(widest, metrics.horizontalAdvance(entry.text));
        const int room = width() - 2 * margin;
        if (widest > room && room > 0)
            fitted.setPixelSize(std::max(m_smallestPixelSize, fitted.pixelSize() * room / widest));
    }
    if (fitted != m_drawnFont) {
        m_drawnFont = fitted;
        update();
    }
}

void LineList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitFont();
        updateGeometry();
    }
}

void LineList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitFont();
    // A lower list shows fewer rows, which could push the marked entry out of view.
    if (m_givesRoom && m_marked >= 0)
        showRow(m_marked);
}

void LineList::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setFont(m_drawnFont);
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

void LineList::mousePressEvent(QMouseEvent *event)
{
    const int index = firstShown() + event->position().toPoint().y() / rowHeight();
    if (m_choosable && event->button() == Qt::LeftButton && index < count())
        choose(index);
    QWidget::mousePressEvent(event);
}

void LineList::choose(int index)
{
    setMarked(index);
    showRow(index);
    emit chosen(index);
}

// Scrolls no further than needed: with rows 10 to 14 shown, index 17 makes 13 the top row. Then
// top is turned into m_back, the reverse of firstShown: with 20 entries and the end followed, 20 -
// 5 - 13 = 2.
void LineList::showRow(int index)
{
    const int first = firstShown();
    const int rows = shownRows();
    int top = first;
    if (index < first)
        top = index;
    else if (index >= first + rows)
        top = index - rows + 1;
    if (top == first)
        return;
    m_back = m_followsEnd ? std::max(0, count() - rows - top) : top;
    update();
}

void LineList::keyPressEvent(QKeyEvent *event)
{
    if (m_choosable && count() > 0
        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        // With nothing marked, either key starts at the last entry. At the ends the clamp keeps
        // the mark in place, but chosen is emitted again.
        choose(m_marked < 0 ? count() - 1 : std::clamp(m_marked + step, 0, count() - 1));
        event->accept();
        return;
    }
    // Up has to raise m_back when it counts from the end and lower it when it counts from the top.
    // Up and Down get this far only if the list is empty or not choosable; the page keys scroll in
    // both kinds and leave the mark alone.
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
    // Limits m_back so that the view stays full: 20 entries with 5 rows shown allow 15 at most,
    // and a list that fits allows 0.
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
    platform::notifyAccessibleQuietly(this, QAccessible::ObjectReorder);
}

} // namespace runview
