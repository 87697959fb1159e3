// The page "Aufrufbaum": both views follow the step shown, and a choice in either moves to a call.
#include "callTreePage.h"

#include "callTree.h"
#include "callTreeModel.h"
#include "callTreeShape.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace runview {

CallTreePage::CallTreePage(CallTree &tree, QWidget *parent)
    : QWidget(parent),
      m_tree(tree),
      m_model(new CallTreeModel(tree, this)),
      m_shape(new CallTreeShape(tree, this)),
      m_summary(new QLabel(this)),
      m_view(new QTreeView(this))
{
    m_view->setModel(m_model);
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAccessibleName(QStringLiteral("Aufrufbaum"));
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(QStringLiteral("Umfang des Aufrufbaums"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_shape);
    layout->addWidget(m_summary);
    layout->addWidget(m_view, 1);

    connect(m_shape, &CallTreeShape::callClicked, this, &CallTreePage::choose);
    // Has to follow setModel(), which gives the view a new selection model. The signal also fires
    // when showCall moves the current row, and m_following keeps those moves from counting as a
    // choice.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_following)
                    choose(m_model->nodeOf(current));
            });
}

void CallTreePage::refresh()
{
    // A hidden page does no work; showEvent catches up once it is shown.
    if (!isVisible())
        return;
    m_model->sync();
    m_summary->setText(summaryText());
    // A negative step stands for no particular step; the innermost call is shown then.
    showCall(m_shownStep < 0 ? m_tree.innermost() : m_tree.callAt(m_shownStep));
    m_shape->update();
}

void CallTreePage::setShownStep(std::int64_t step)
{
    // Stored even while the page is hidden, so that the refresh on showing uses the latest step.
    m_shownStep = step;
    refresh();
}

void CallTreePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void CallTreePage::showCall(std::int32_t node)
{
    m_shape->setShownCall(node);
    const QModelIndex index = m_model->indexOf(node);
    // Also true when both are invalid. Leaving here keeps a repeated refresh from scrolling the
    // view back to the same row.
    if (index == m_view->currentIndex())
        return;
    m_following = true;
    if (index.isValid()) {
        m_view->setCurrentIndex(index);
        // Opens the path down to it.
        m_view->scrollTo(index);
    } else {
        // This drops the current row along with the selection and so emits currentChanged, which
        // is why it too stands under m_following.
        m_view->selectionModel()->clear();
    }
    m_following = false;
}

void CallTreePage::choose(std::int32_t node)
{
    if (node < 0)
        return;
    // Both views move first, then the signal carries the step at which the call began. m_shownStep
    // stays as it is, so the choice lasts past the next refresh only if setShownStep is called in
    // answer.
    showCall(node);
    emit callChosen(m_tree.node(node).beginStep);
}

QString CallTreePage::summaryText() const
{
    const std::int32_t calls = m_tree.size();
    if (calls == 0)
        return QStringLiteral("Noch keine Aufrufe.");
    std::int32_t stops = 0;
    // Only the roots are added up, so the stops of a root must already include those of the calls
    // below it.
    for (const std::int32_t root : m_tree.roots())
        stops += m_tree.node(root).stops;
    const bool queens = m_tree.search() == Search::queens;
    QString text
        = QStringLiteral("%1 Aufrufe, %2 %3, größte Tiefe %4")
              .arg(calls)
              .arg(stops)
              .arg(queens ? (stops == 1 ? QStringLiteral("Lösung") : QStringLiteral("Lösungen"))
                          : (stops == 1 ? QStringLiteral("Ausgang") : QStringLiteral("Ausgänge")))
              .arg(m_tree.greatestDepth());
    if (m_tree.callsLeftOut() > 0)
        text += QStringLiteral("; %1 weitere Aufrufe sind nicht mehr eingetragen")
                    .arg(m_tree.callsLeftOut());
    return text;
}

} // namespace runview
