// The page "Aufrufbaum" of the window "Ablauf": the tree's shape above, the calls as a tree below.
#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QModelIndex;
class QTreeView;

namespace runview {

class CallTree;
class CallTreeModel;
class CallTreeShape;

class CallTreePage : public QWidget
{
    Q_OBJECT
public:
    explicit CallTreePage(CallTree &tree, QWidget *parent = nullptr);

    // Shows the calls so far, with the call of the step shown selected; nothing while hidden.
    void refresh();
    // The step shown, or -1 for the present: the innermost open call.
    void setShownStep(std::int64_t step);

    CallTreeShape *shape() const { return m_shape; }
    QTreeView *treeView() const { return m_view; }
    CallTreeModel *model() const { return m_model; }
    QLabel *summary() const { return m_summary; }

signals:
    // The user chose a call, in the drawing or in the tree: the step where it began.
    void callChosen(std::int64_t beginStep);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showCall(std::int32_t node);
    void keepInView(const QModelIndex &index);
    void choose(std::int32_t node);
    QString summaryText() const;

    CallTree &m_tree;
    CallTreeModel *m_model;
    CallTreeShape *m_shape;
    QLabel *m_summary;
    QTreeView *m_view;
    std::int64_t m_shownStep = -1;
    // Set while the page itself selects the call shown, which is no choice of the user's.
    bool m_following = false;
};

} // namespace runview
