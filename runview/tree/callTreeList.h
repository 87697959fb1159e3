// The calls as a tree view that stays quick to paint when the calls nest 70 deep and change often.
#pragma once

#include <QTreeView>

namespace runview {

class CallTreeList : public QTreeView
{
    Q_OBJECT
public:
    explicit CallTreeList(QWidget *parent = nullptr);

    // Also sideways: the call's text comes into sight, where the view's own scroll would show
    // the start of the one wide column, far left of a deep call.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    bool event(QEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;
};

} // namespace runview
