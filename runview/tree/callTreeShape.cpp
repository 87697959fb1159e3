// Drawing the tree's shape: each call's marks spread over the calls it made, in the order made.
#include "runview/tree/callTreeShape.h"

#include "platform/controls/colors.h"
#include "runview/model/callTree.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace runview {

namespace {

// Draws the whole call tree small and turns a click back into a call. Both directions share one
// geometry from area and levelHeight: markAt takes a node number to a place, callAt takes a place
// to a node number. No positions are stored, so the marks of a growing tree move at the next
// paint. Painting goes from back to front: lines, marks, stops, then the path to the shown call,
// which the owner sets by number.
constexpr double treeMargin = 6;
constexpr double markSize = 3;
constexpr double stopSize = 7;

const QColor edgeColor(90, 90, 90);
const QColor returnedAtOnceColor(185, 185, 185);
const QColor wentOnColor(40, 40, 40);
const QColor stopColor = platform::colors::green;
const QColor shownColor(0, 90, 255);

bool wentOn(const CallNode &call)
{
    return call.childCount > 0;
}

} // namespace

CallTreeShape::CallTreeShape(const CallTree &tree, QWidget *parent) : QWidget(parent), m_tree(tree)
{
    // paintEvent draws no background itself, so Qt has to fill the widget first, with the white
    // set here as window colour.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, platform::colors::white);
    setPalette(colours);
    setAccessibleName(QStringLiteral("Form des Aufrufbaums"));
}

// Repaints only when the number changes. A tree that grew under the same shown call needs an
// update() of its own, as CallTreePage::refresh makes.
void CallTreeShape::setShownCall(std::int32_t node)
{
    if (node == m_shown)
        return;
    m_shown = node;
    update();
}

QRectF CallTreeShape::area() const
{
    return QRectF(rect()).adjusted(treeMargin, treeMargin, -treeMargin, -treeMargin);
}

// The levels share the height by the gaps between them: with a greatest depth of 5 and an area 148
// high they lie 37 apart, and depth 4 falls on the bottom edge. With one level or none there is no
// gap to divide by, so 0 puts the marks at the top.
double CallTreeShape::levelHeight() const
{
    const int levels = m_tree.greatestDepth();
    return levels > 1 ? area().height() / (levels - 1) : 0;
}

// Node numbers serve as the x axis, and a mark stands in the middle of its subtree's range. With
// 10 calls on a width of 200, each call gets 20; node 2 with a subtreeEnd of 6 has its middle at
// 4, so its mark is 80 from the left edge of the area.
QPointF CallTreeShape::markAt(std::int32_t node) const
{
    const QRectF box = area();
    const double across = box.width() / std::max(m_tree.size(), 1);
    const double middle = (node + m_tree.subtreeEnd(node)) / 2.0;
    return {box.left() + middle * across, box.top() + m_tree.node(node).depth * levelHeight()};
}

std::int32_t CallTreeShape::callAt(QPointF point) const
{
    const std::int32_t count = m_tree.size();
    if (count == 0)
        return -1;
    const QRectF box = area();
    const double level = levelHeight();
    const int depth = level > 0 ? int(std::lround((point.y() - box.top()) / level)) : 0;
    // The reverse of the x scale in markAt: with 10 calls on a width of 200, a point 90 from the
    // left gives 4.5, so node 4. The clamp below gives points in the side margins to the first or
    // last node.
    const double across = (point.x() - box.left()) * count / std::max(box.width(), 1.0);
    std::int32_t node = std::clamp(std::int32_t(across), 0, count - 1);
    // The node there is the deepest call whose calls cover that place; go up to the depth.
    while (m_tree.node(node).depth > depth)
        node = m_tree.node(node).parent;
    return node;
}

QSize CallTreeShape::sizeHint() const
{
    return {400, 160};
}

QSize CallTreeShape::minimumSizeHint() const
{
    return {120, 80};
}

void CallTreeShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const std::int32_t count = m_tree.size();
    // Many calls share a pixel on a large tree: each depth draws a pixel once.
    std::vector<int> lastX(std::size_t(m_tree.greatestDepth()) + 1, INT_MIN);
    std::vector<std::int32_t> stops;
    painter.setPen(QPen(edgeColor, 1));
    for (std::int32_t i = 0; i < count; ++i) {
        const CallNode &call = m_tree.node(i);
        if (call.outcome == CallOutcome::stop)
            stops.push_back(i);
        // The calls that returned at once hang as marks below their caller, without a line:
        // the lines draw the paths the search went.
        if (!wentOn(call) && call.outcome != CallOutcome::stop)
            continue;
        const QPointF at = markAt(i);
        int &last = lastX[std::size_t(call.depth)];
        if (int(at.x()) == last)
            continue;
        last = int(at.x());
        if (call.parent >= 0)
            painter.drawLine(markAt(call.parent), at);
    }
    painter.setPen(Qt::NoPen);
    // The line pass left its last columns here; without the reset, the first mark at a depth could
    // be taken for one already drawn.
    std::fill(lastX.begin(), lastX.end(), INT_MIN);
    for (std::int32_t i = 0; i < count; ++i) {
        const QPointF at = markAt(i);
        int &last = lastX[std::size_t(m_tree.node(i).depth)];
        // Only a pale mark gives way in a column already used. A dark one is still drawn, so it
        // covers a pale one there.
        if (int(at.x()) == last && !wentOn(m_tree.node(i)))
            continue;
        last = int(at.x());
        painter.setBrush(wentOn(m_tree.node(i)) ? wentOnColor : returnedAtOnceColor);
        painter.drawRect(QRectF(at.x() - markSize / 2, at.y() - markSize / 2, markSize, markSize));
    }
    painter.setBrush(stopColor);
    for (const std::int32_t i : stops)
        painter.drawEllipse(markAt(i), stopSize / 2, stopSize / 2);
    if (m_shown >= 0 && m_shown < count) {
        // The path down to the call shown, and a ring around it.
        painter.setPen(QPen(shownColor, 2));
        // Climbs from the shown call to its root, one line a step; a root has no parent and gets
        // the ring alone.
        for (std::int32_t i = m_shown; m_tree.node(i).parent >= 0; i = m_tree.node(i).parent)
            painter.drawLine(markAt(m_tree.node(i).parent), markAt(i));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(markAt(m_shown), stopSize / 2 + 2, stopSize / 2 + 2);
    }
}

void CallTreeShape::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const std::int32_t node = callAt(event->position());
    if (node >= 0)
        emit callClicked(node);
}

} // namespace runview
