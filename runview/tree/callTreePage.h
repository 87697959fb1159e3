// The page "Aufrufbaum" of the window "Ablauf": the tree's shape above, the calls as a tree below.
#pragma once

#include "runview/window/refreshThrottle.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QModelIndex;
class QTreeView;

namespace runview {

class CallTree;
class CallTreeModel;
class LookBack;
class CallTreeShape;

class CallTreePage : public QWidget
{
    Q_OBJECT
public:
    // The call shown is that of the step `lookBack` shows, or the innermost open one.
    CallTreePage(CallTree &tree, const LookBack &lookBack, QWidget *parent = nullptr);

    // Shows the calls so far, with the call of the step shown selected; nothing while hidden.
    // The drawing follows at once, the list of calls at most a few times a second.
    void refresh();

    // Gives the tree the keyboard, as F6 does.
    void focusTree();

    // True while the list waits to show what the drawing shows already.
    bool listPending() const { return m_listThrottle.pending(); }

signals:
    // The user chose a call, in the drawing or in the tree: the step where it began.
    void callChosen(std::size_t beginStep);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList();
    std::int32_t callShown() const;
    void showCall(std::int32_t node);
    void keepInView(const QModelIndex &index);
    // Puts the keyboard's row on the call selected, or on the first call, choosing nothing.
    void startKeyboard();
    void choose(std::int32_t node);
    // The exit or solution before or after `node` in the tree, or -1.
    std::int32_t stopFrom(std::int32_t node, bool back) const;
    QString summaryText() const;

    CallTree &m_tree;
    const LookBack &m_lookBack;
    CallTreeModel *m_model;
    CallTreeShape *m_shape;
    QLabel *m_summary;
    QTreeView *m_view;
    RefreshThrottle m_listThrottle;
    int m_widthForDepth = -1;
    std::uint32_t m_openedRun = 0;
    // Set while the page itself selects the call shown, which is no choice of the user's.
    bool m_following = false;
};

} // namespace runview
