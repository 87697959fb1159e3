// The tree of calls as Qt's item model, so that views and screen readers see a real tree.
#pragma once

#include <QAbstractItemModel>

#include <cstdint>

namespace runview {

class CallTree;

// "Suche(6, 8): Sackgasse", "Versuche(3) nach Dame (2, 5): Spalte 7 bedroht".
QString callNodeText(const CallTree &tree, std::int32_t index);

class CallTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CallTreeModel(CallTree &tree, QObject *parent = nullptr);

    // Tells the views of the calls added and settled since the last sync, a few signals for
    // many calls: a run at full speed makes hundreds between two looks.
    void sync();

    std::int32_t nodeOf(const QModelIndex &index) const;
    // The node's index, or an invalid one for a node not synced yet.
    QModelIndex indexOf(std::int32_t node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    CallTree &m_tree;
    std::uint32_t m_run = 0;
    // The nodes the views know of: those before this index.
    std::int32_t m_shown = 0;
};

} // namespace runview
