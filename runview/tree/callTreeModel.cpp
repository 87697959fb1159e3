// The calls' texts and their item model, which hands the views the calls synced so far.
#include "runview/tree/callTreeModel.h"

#include "runview/model/callTree.h"

#include <QStringList>

namespace runview {

namespace {

// Turns a growing CallTree into texts and item-model rows. The tree may run ahead of the views:
// m_shown divides the nodes they know from those still to be announced, and the lookups here hide
// the latter. The owner calls sync to move that border, with the signals Qt requires around each
// change. An index carries its node number as internal id, so nodeOf and indexOf translate between
// the two without a search.
QString callName(const CallTree &tree, std::int32_t index)
{
    // A call of the student's code is named as the code wrote it.
    if (const std::string *text = tree.textOf(index))
        return QString::fromStdString(*text);
    const CallNode &call = tree.node(index);
    switch (tree.search()) {
    case Search::queens:
        // A queens call holds its own row and the column of the queen set one row above; column 0
        // means there is none. Row 3 with column 5 gives "Versuche(3) nach Dame (2, 5)".
        if (call.cell.col == 0)
            return QStringLiteral("Versuche(%1)").arg(call.cell.row);
        return QStringLiteral("Versuche(%1) nach Dame (%2, %3)")
            .arg(call.cell.row)
            .arg(call.cell.row - 1)
            .arg(call.cell.col);
    case Search::tileWalk:
        return QStringLiteral("Suche(%1, %2)").arg(call.cell.col).arg(call.cell.row);
    case Search::maze:
        break;
    }
    return QStringLiteral("Suche(%1, %2)").arg(call.cell.row).arg(call.cell.col);
}

// The columns that the queens above left free, which the diagonals then threatened.
QString threatenedColumns(const CallTree &tree, std::int32_t index)
{
    // One slot more than there are queens, so that columns counted from 1 index it directly.
    std::vector<bool> taken(std::size_t(std::max(tree.queensCount(), 0)) + 1, false);
    // Each call on the way to the root adds the queen placed just before it. With 4 queens and
    // columns 3 and 1 found on the way, 2 and 4 remain: "Spalten 2 und 4 bedroht".
    for (std::int32_t i = index; i >= 0; i = tree.node(i).parent) {
        const std::int32_t col = tree.node(i).cell.col;
        if (col >= 1 && col < std::int32_t(taken.size()))
            taken[std::size_t(col)] = true;
    }
    QStringList free;
    for (std::size_t col = 1; col < taken.size(); ++col) {
        if (!taken[col])
            free << QString::number(col);
    }
    if (free.size() == 1)
        return QStringLiteral("Spalte %1 bedroht").arg(free.front());
    const QString last = free.takeLast();
    return QStringLiteral("Spalten %1 und %2 bedroht").arg(free.join(QStringLiteral(", ")), last);
}

QString stopsBeneath(const CallTree &tree, std::int32_t stops)
{
    if (tree.search() == Search::queens) {
        return stops == 1 ? QStringLiteral("1 Lösung darunter")
                          : QStringLiteral("%1 Lösungen darunter").arg(stops);
    }
    return stops == 1 ? QStringLiteral("1 Ausgang darunter")
                      : QStringLiteral("%1 Ausgänge darunter").arg(stops);
}

// An exit by the number the board gives it, and the order in which it was reached.
QString exitText(const CallNode &call)
{
    // Without a number on the board, the order of reaching the exit names it. Otherwise both
    // appear: place 2 reached third gives "Ausgang 2, als dritter erreicht", and from the eleventh
    // on the order is written in digits, "11.".
    if (call.placeNumber <= 0)
        return QStringLiteral("Ausgang %1").arg(call.stopNumber);
    static const char *const ordinals[] = {"erster",   "zweiter", "dritter", "vierter", "fünfter",
                                           "sechster", "siebter", "achter",  "neunter", "zehnter"};
    const QString order = call.stopNumber >= 1 && call.stopNumber <= 10
        ? QString::fromUtf8(ordinals[call.stopNumber - 1])
        : QStringLiteral("%1.").arg(call.stopNumber);
    return QStringLiteral("Ausgang %1, als %2 erreicht").arg(call.placeNumber).arg(order);
}

QString outcomeText(const CallTree &tree, std::int32_t index)
{
    const CallNode &call = tree.node(index);
    switch (call.outcome) {
    case CallOutcome::open:
        return QStringLiteral("offen");
    case CallOutcome::wall:
        return QStringLiteral("Mauer");
    case CallOutcome::trail:
        return QStringLiteral("Spur");
    case CallOutcome::attacked:
        return threatenedColumns(tree, index);
    case CallOutcome::stop:
        if (tree.search() == Search::queens)
            return QStringLiteral("Lösung %1").arg(call.stopNumber);
        return exitText(call);
    case CallOutcome::deadEnd:
        return QStringLiteral("Sackgasse");
    case CallOutcome::stopsBeneath:
        return stopsBeneath(tree, call.stops);
    }
    return {};
}

} // namespace

QString callNodeText(const CallTree &tree, std::int32_t index)
{
    return callName(tree, index) + QStringLiteral(": ") + outcomeText(tree, index);
}

CallTreeModel::CallTreeModel(CallTree &tree, QObject *parent)
    : QAbstractItemModel(parent), m_tree(tree), m_run(tree.runNumber())
{
    m_shown = m_tree.size();
    // Views read the present texts when they attach, so changes collected until now need no signal
    // and are dropped.
    m_tree.takeSettled();
}

void CallTreeModel::sync()
{
    // Node numbers start over with a new run, so old indexes would point at unrelated calls; only
    // a reset makes the views let go of them.
    if (m_run != m_tree.runNumber()) {
        beginResetModel();
        m_run = m_tree.runNumber();
        m_shown = m_tree.size();
        m_tree.takeSettled();
        endResetModel();
        return;
    }
    const std::int32_t known = m_shown;
    for (const std::int32_t node : m_tree.takeSettled()) {
        // Only nodes the views already know get a change signal. A newer one is inserted below and
        // read then with its settled text.
        if (node < known) {
            const QModelIndex index = indexOf(node);
            emit dataChanged(index, index, {Qt::DisplayRole});
        }
    }
    // The new nodes come in the order the calls began: each run of them hangs below one known
    // call as its last children, with all their own calls.
    while (m_shown < m_tree.size()) {
        const std::int32_t caller = m_tree.node(m_shown).parent;
        const std::int32_t firstRow = m_tree.node(m_shown).row;
        // The block reaches to the caller's last child so far. Say nodes 0 to 4 are shown, 5 and 7
        // are children of 3 in rows 1 and 2, and 6 and 8 hang below them: rows 1 to 2 are inserted
        // under 3, and m_shown goes from 5 to 9.
        const std::int32_t last
            = caller < 0 ? m_tree.roots().back() : m_tree.node(caller).lastChild;
        beginInsertRows(indexOf(caller), firstRow, m_tree.node(last).row);
        // Moved only between begin and end, because rowCount depends on m_shown and must give the
        // old count until the insertion is announced.
        m_shown = m_tree.subtreeEnd(last);
        endInsertRows();
    }
}

std::int32_t CallTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? std::int32_t(index.internalId()) : -1;
}

QModelIndex CallTreeModel::indexOf(std::int32_t node) const
{
    if (node < 0 || node >= m_shown)
        return {};
    return createIndex(m_tree.node(node).row, 0, quintptr(node));
}

QModelIndex CallTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    return indexOf(m_tree.child(nodeOf(parent), row));
}

QModelIndex CallTreeModel::parent(const QModelIndex &child) const
{
    return indexOf(child.isValid() ? m_tree.node(nodeOf(child)).parent : -1);
}

int CallTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const std::int32_t node = nodeOf(parent);
    // Once the whole subtree is shown, the stored count is right. Until then it may include
    // children not yet announced, so they are counted one by one up to the first that lies beyond
    // m_shown; the top level is counted this way too.
    if (node >= 0 && m_tree.subtreeEnd(node) <= m_shown)
        return m_tree.node(node).childCount;
    int rows = 0;
    for (std::int32_t child = m_tree.child(node, 0); child >= 0 && child < m_shown;
         child = m_tree.node(child).nextSibling)
        ++rows;
    return rows;
}

int CallTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool CallTreeModel::hasChildren(const QModelIndex &parent) const
{
    const std::int32_t node = nodeOf(parent);
    if (node < 0)
        return m_shown > 0;
    // Siblings are numbered in the order they began, so if the first child is not shown yet, none
    // is.
    const std::int32_t first = m_tree.node(node).firstChild;
    return first >= 0 && first < m_shown;
}

QVariant CallTreeModel::data(const QModelIndex &index, int role) const
{
    const std::int32_t node = nodeOf(index);
    if (node < 0 || node >= m_shown)
        return {};
    if (role == Qt::DisplayRole)
        return callNodeText(m_tree, node);
    // Screen readers tell a tree's open state but not always its level, which is the depth of
    // the recursion here.
    if (role == Qt::AccessibleDescriptionRole)
        return QStringLiteral("Ebene %1").arg(m_tree.node(node).depth + 1);
    return {};
}

} // namespace runview
