// The page "Aufrufbaum": both views follow the step shown, and a choice in either moves to a call.
#include "runview/tree/callTreePage.h"

#include "platform/access/quietChanges.h"
#include "platform/core/tick.h"
#include "runview/model/callTree.h"
#include "runview/model/lookBack.h"
#include "runview/tree/callTreeList.h"
#include "runview/tree/callTreeModel.h"
#include "runview/tree/callTreeShape.h"

#include <QAccessible>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace runview {

namespace {

// Narrow steps, as the maze nests 70 calls deep.
constexpr int indentation = 12;
// About the longest text of a call.
const QString widestText
    = QStringLiteral("Versuche(8) nach Dame (7, 2): Spalten 1, 3 und 8 bedroht");
// A list that changes costs far more to paint than the drawing; at full speed no one reads it
// more often than this.
constexpr std::int32_t listIntervalMs = 250;

} // namespace

CallTreePage::CallTreePage(CallTree &tree, const LookBack &lookBack, QWidget *parent)
    : QWidget(parent),
      m_tree(tree),
      m_lookBack(lookBack),
      m_model(new CallTreeModel(tree, this)),
      m_shape(new CallTreeShape(tree, this)),
      m_summary(new QLabel(this)),
      m_view(new CallTreeList(this)),
      // Every change of the list is an event for a screen reader; where one listens, the list
      // follows at its pace: once a second, its scroll bars and selection being events too.
      m_listThrottle(QAccessible::isActive() ? 2 * platform::quietIntervalMs : listIntervalMs,
                     [this] { showList(); })
{
    m_view->setModel(m_model);
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(true);
    m_view->setIndentation(indentation);
    // One column as wide as the deepest call needs; the view scrolls sideways to the call shown.
    m_view->header()->setStretchLastSection(false);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAccessibleName(QStringLiteral("Aufrufbaum"));
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(QStringLiteral("Umfang des Aufrufbaums"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_shape);
    layout->addWidget(m_summary);
    layout->addWidget(m_view, 1);

    // Page Up and Page Down go from exit to exit, or from solution to solution.
    m_view->installEventFilter(this);
    connect(m_shape, &CallTreeShape::callClicked, this, &CallTreePage::choose);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                keepInView(current);
                if (!m_following)
                    choose(m_model->nodeOf(current));
            });
}

void CallTreePage::refresh()
{
    if (!isVisible())
        return;
    m_shape->setShownCall(callShown());
    m_shape->update();
    m_listThrottle.request();
}

void CallTreePage::focusTree()
{
    m_view->setFocus(Qt::ShortcutFocusReason);
}

void CallTreePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_listThrottle.showNow();
}

void CallTreePage::showList()
{
    m_model->sync();
    // The first call of a run opens at once, so that its calls can be reached by the arrows.
    if (m_openedRun != m_tree.runNumber() && m_model->rowCount() > 0) {
        m_openedRun = m_tree.runNumber();
        m_view->expand(m_model->index(0, 0));
    }
    if (m_widthForDepth != m_tree.greatestDepth()) {
        m_widthForDepth = m_tree.greatestDepth();
        m_view->header()->resizeSection(
            0, indentation * m_widthForDepth + m_view->fontMetrics().horizontalAdvance(widestText));
    }
    m_summary->setText(summaryText());
    showCall(callShown());
}

std::int32_t CallTreePage::callShown() const
{
    return m_lookBack.active() ? m_tree.callAt(std::int64_t(m_lookBack.shownStep()))
                               : m_tree.innermost();
}

void CallTreePage::showCall(std::int32_t node)
{
    m_shape->setShownCall(node);
    QModelIndex index = m_model->indexOf(node);
    // With no call to show, the keyboard still starts from the first call, choosing none.
    const bool none = !index.isValid();
    if (none)
        index = m_model->index(0, 0);
    QItemSelectionModel *selection = m_view->selectionModel();
    // While the student reads the tree, a live run selects nothing there: a screen reader would
    // speak every row it reached. The drawing above still follows the run.
    if (m_view->hasFocus() && !m_lookBack.active())
        return;
    if (selection->isSelected(index) != none)
        return;
    // The call shown is selected, never made the current row: Qt's tree tells a new current row
    // to screen readers as the focus, also where it has none. The keyboard starts from the
    // selected row when it enters the tree.
    selection->select(index,
                      none ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
    // Where a screen reader listens, a live run scrolls the tree up and down only: each move of a
    // scroll bar is an event too.
    if (!none && !m_view->hasFocus())
        keepInView(index);
}

void CallTreePage::startKeyboard()
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    const QModelIndex start = selected.isEmpty() ? m_model->index(0, 0) : selected.front();
    if (!start.isValid() || start == m_view->currentIndex())
        return;
    m_following = true;
    m_view->selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
    m_following = false;
}

void CallTreePage::keepInView(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Opens the path down to it, and brings it and its text into the rows shown.
    m_view->scrollTo(index);
}

bool CallTreePage::eventFilter(QObject *watched, QEvent *event)
{
    // Where the window was not active as the tree got the focus, its first key starts there.
    if (watched == m_view
        && (event->type() == QEvent::FocusIn
            || (event->type() == QEvent::KeyPress && !m_view->currentIndex().isValid())))
        startKeyboard();
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool up = key->key() == Qt::Key_PageUp;
        if ((up || key->key() == Qt::Key_PageDown)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const std::int32_t stop = stopFrom(m_model->nodeOf(m_view->currentIndex()), up);
            if (stop >= 0) {
                m_view->setCurrentIndex(m_model->indexOf(stop));
                choose(stop);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::int32_t CallTreePage::stopFrom(std::int32_t node, bool back) const
{
    // The nodes are kept in the order the calls began, as the run reached the stops.
    const std::int32_t step = back ? -1 : 1;
    for (std::int32_t i = (node < 0 ? (back ? m_tree.size() : -1) : node) + step;
         i >= 0 && i < m_tree.size(); i += step) {
        if (m_tree.node(i).outcome == CallOutcome::stop && m_model->indexOf(i).isValid())
            return i;
    }
    return -1;
}

void CallTreePage::choose(std::int32_t node)
{
    if (node < 0)
        return;
    showCall(node);
    emit callChosen(std::size_t(m_tree.node(node).beginStep));
}

QString CallTreePage::summaryText() const
{
    const std::int32_t calls = m_tree.size();
    if (calls == 0)
        return QStringLiteral("Noch keine Aufrufe.");
    std::int32_t stops = 0;
    for (const std::int32_t root : m_tree.roots())
        stops += m_tree.node(root).stops;
    const bool queens = m_tree.search() == Search::queens;
    const QString stopWord = queens
        ? (stops == 1 ? QStringLiteral("Lösung") : QStringLiteral("Lösungen"))
        : (stops == 1 ? QStringLiteral("Ausgang") : QStringLiteral("Ausgänge"));
    QString text
        = (calls == 1 ? QStringLiteral("1 Aufruf") : QStringLiteral("%1 Aufrufe").arg(calls))
        + QStringLiteral(", %1 %2, größte Tiefe %3")
              .arg(stops)
              .arg(stopWord)
              .arg(m_tree.greatestDepth());
    if (m_tree.callsLeftOut() > 0)
        text += QStringLiteral("; %1 weitere Aufrufe sind nicht mehr eingetragen")
                    .arg(m_tree.callsLeftOut());
    return text;
}

} // namespace runview
