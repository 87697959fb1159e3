// Drawing a row of markers, and telling screen readers which are taken.
#include "runview/window/markerRow.h"

#include <QPainter>
#include <QStringList>

namespace runview {

namespace {

// Small enough that the fifteen sums of eight queens fit a narrow window.
constexpr int boxSize = 17;
constexpr int boxGap = 2;
constexpr int mostBoxes = 15;

} // namespace

MarkerRow::MarkerRow(const QString &name, QWidget *parent) : QWidget(parent), m_name(name)
{
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

void MarkerRow::setMarkers(int first, const std::vector<bool> &taken)
{
    // The same markers again cause neither a new description nor a repaint.
    if (first == m_first && taken == m_taken)
        return;
    m_first = first;
    m_taken = taken;
    QStringList numbers;
    for (std::size_t i = 0; i < m_taken.size(); ++i) {
        // The description holds numbers, not indexes: with first 2 and only index 1 taken it reads
        // "belegt: 3".
        if (m_taken[i])
            numbers << QString::number(m_first + int(i));
    }
    setAccessibleDescription(numbers.isEmpty() ? QStringLiteral("keiner belegt")
                                               : QStringLiteral("belegt: ") + numbers.join(u", "));
    update();
}

QSize MarkerRow::sizeHint() const
{
    // The same for any number of markers, 15 * 19 = 285 by 19 pixels, so the row keeps its size
    // when a board of another size comes.
    return {mostBoxes * (boxSize + boxGap), boxSize + 2};
}

void MarkerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (std::size_t i = 0; i < m_taken.size(); ++i) {
        const QRect box(int(i) * (boxSize + boxGap), 1, boxSize, boxSize);
        painter.setPen(QColor(80, 80, 80));
        painter.setBrush(m_taken[i] ? QColor(128, 0, 0) : QColor(255, 255, 255));
        // A pen of one pixel draws a rectangle one pixel wider and higher than its size; without
        // the adjustment a box would cover 18 pixels and eat into the gap.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(m_taken[i] ? Qt::white : QColor(80, 80, 80));
        painter.drawText(box, Qt::AlignCenter, QString::number(m_first + int(i)));
    }
}

} // namespace runview
