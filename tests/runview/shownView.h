// Reading the window "Ablauf" as its user does: the open calls, the marked line, the counters.
#pragma once

#include "callTreePage.h"
#include "lineList.h"
#include "runWindow.h"
#include "userActions.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <string>
#include <vector>

namespace shownView {

// One line of the open calls, "Suche(6, 8): rechts", as its two numbers and what it does.
struct Call
{
    int first = -1;
    int second = -1;
    QString doing;
    bool operator==(const Call &) const = default;
};

inline std::vector<Call> calls(const runview::RunWindow *view)
{
    static const QRegularExpression line(QStringLiteral("^\\w+\\((\\d+)(?:, (\\d+))?\\): (.*)$"));
    std::vector<Call> shown;
    const runview::LineList *list = view->callList();
    for (int i = 0; i < list->count(); ++i) {
        const QRegularExpressionMatch m = line.match(list->line(i));
        if (!m.hasMatch()) {
            shown.push_back({-1, -1, list->line(i)});
            continue;
        }
        shown.push_back({m.captured(1).toInt(),
                         m.captured(2).isEmpty() ? -1 : m.captured(2).toInt(), m.captured(3)});
    }
    return shown;
}

// The line of the code marked as being executed, or -1.
inline int markedLine(const runview::RunWindow *view)
{
    return view->codeList()->marked();
}

// Waits until the window shows the end of the run, which it does a moment after the run's end.
inline bool showsRunEnded(const runview::RunWindow *view)
{
    return userActions::waitFor(
        [view] { return view->phaseLine()->text().startsWith(QStringLiteral("Lauf beendet")); });
}

// The word for a step from one cell to the next, by row and column.
inline QString direction(int fromRow, int fromCol, int toRow, int toCol)
{
    if (toRow == fromRow && toCol == fromCol + 1)
        return QStringLiteral("rechts");
    if (toRow == fromRow + 1 && toCol == fromCol)
        return QStringLiteral("unten");
    if (toRow == fromRow && toCol == fromCol - 1)
        return QStringLiteral("links");
    if (toRow == fromRow - 1 && toCol == fromCol)
        return QStringLiteral("oben");
    return QStringLiteral("?");
}

// F2 pressed in `window` as a user does: to the control that has the focus.
inline void pressF2(QWidget *window)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    QTest::keyClick(target, Qt::Key_F2);
}

// Clicks the tab "Aufrufbaum" and gives its page, or nullptr when there is no such tab.
inline runview::CallTreePage *showTreePage(runview::RunWindow *view)
{
    QTabWidget *tabs = view->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) != QStringLiteral("Aufrufbaum"))
            continue;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        return qobject_cast<runview::CallTreePage *>(tabs->currentWidget());
    }
    return nullptr;
}

// Every node of the tree below `parent` as the view's model gives it, indented by its level.
inline void collectTree(const QAbstractItemModel *model, const QModelIndex &parent, int level,
                        QStringList &lines)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        lines << QString(2 * level, u' ') + index.data().toString();
        collectTree(model, index, level + 1, lines);
    }
}

// The list of calls follows the run a moment later than the drawing; waits for it.
inline bool listCaughtUp(const runview::CallTreePage *page)
{
    return userActions::waitFor([page] { return !page->listPending(); });
}

inline QStringList treeLines(const runview::CallTreePage *page)
{
    QStringList lines;
    if (!listCaughtUp(page))
        return lines;
    collectTree(page->treeView()->model(), {}, 0, lines);
    return lines;
}

// The selected node's text, and whether every call above it is open in the view.
struct ShownNode
{
    QString text;
    bool pathOpen = false;
};

inline ShownNode shownNode(const runview::CallTreePage *page)
{
    if (!listCaughtUp(page))
        return {};
    const QTreeView *tree = page->treeView();
    const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return {};
    bool open = true;
    for (QModelIndex up = selected.front().parent(); up.isValid(); up = up.parent())
        open = open && tree->isExpanded(up);
    return {selected.front().data().toString(), open};
}

} // namespace shownView
