// Painting the entries that are in view, and the entries as list items for screen readers.
#include "lineList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace runview {

namespace {

constexpr int margin = 3;

class AccessibleLine : public QAccessibleInterface
{
public:
    AccessibleLine(LineList *list, int index) : m_list(list), m_index(index) { }

    bool isValid() const override { return !m_list.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override { }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_list ? m_list->line(m_index) : QString();
    }
    QRect rect() const override
    {
        if (!m_list)
            return {};
        const QRect local = m_list->rowRect(m_index);
        return {m_list->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = m_list && m_list->marked() == m_index;
        s.invisible = !m_list || !m_list->isVisible() || m_list->rowRect(m_index).isEmpty();
        return s;
    }

private:
    QPointer<LineList> m_list;
    int m_index;
};

class AccessibleLineList : public QAccessibleWidget
{
public:
    explicit AccessibleLineList(LineList *list) : QAccessibleWidget(list, QAccessible::List) { }
    ~AccessibleLineList() override
    {
        for (QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (auto found = m_ids.constFind(index); found != m_ids.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *line = new AccessibleLine(list(), index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(line));
        return line;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        }
        return -1;
    }

private:
    LineList *list() const { return static_cast<LineList *>(widget()); }
    // Made when a tool first asks for them, and kept as long as the list.
    mutable QHash<int, QAccessible::Id> m_ids;
};

QAccessibleInterface *lineListFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("runview::LineList") && object && object->isWidgetType())
        return new AccessibleLineList(static_cast<LineList *>(object));
    return nullptr;
}

} // namespace

LineList::LineList(const QString &name, QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(lineListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
}

QString LineList::line(int index) const
{
    return index >= 0 && index < count() ? m_lines[std::size_t(index)].text : QString();
}

void LineList::setLine(int index, const QString &text)
{
    if (index < 0 || index > count())
        return;
    if (index == count()) {
        m_lines.push_back({text, QStaticText(text)});
        m_lines.back().laidOut.setTextFormat(Qt::PlainText);
        fitFont();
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
    if (m_marked >= newCount)
        m_marked = -1;
    tellCountChanged();
}

void LineList::setMarked(int index)
{
    if (index == m_marked)
        return;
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
    return {fontMetrics().averageCharWidth() * 20, rowHeight() * 4};
}

int LineList::rowHeight() const
{
    return fontMetrics().height() + 2;
}

int LineList::shownRows() const
{
    return std::max(1, height() / rowHeight());
}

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

void LineList::setShrinksToFit(int smallestPixelSize)
{
    m_smallestPixelSize = smallestPixelSize;
    fitFont();
}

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
    if (event->type() == QEvent::FontChange)
        fitFont();
}

void LineList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitFont();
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

void LineList::keyPressEvent(QKeyEvent *event)
{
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
