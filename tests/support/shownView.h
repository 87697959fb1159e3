// Reading the window "Ablauf" as its user does: the open calls, the marked line, the counters.
#pragma once

#include "runview/callTreePage.h"
#include "runview/lineList.h"
#include "runview/markerRow.h"
#include "runview/runWindow.h"
#include "runview/timeline.h"
#include "tests/support/userActions.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <ostream>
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
    return QTest::qWaitFor(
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

// Everything the window and the main window's board show of one step, to hold what the live
// run showed against what the look back shows later.
struct ShownStep
{
    QString step;
    QStringList calls;
    int line = -1;
    std::vector<int> counters;
    std::vector<std::vector<bool>> markers;
    QStringList board;
    bool operator==(const ShownStep &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const ShownStep &shown)
{
    return out << shown.step.toStdString() << ", line " << shown.line << ", " << shown.calls.size()
               << " calls: "
               << (shown.calls.isEmpty() ? std::string() : shown.calls.last().toStdString());
}

// What `view` shows now, with the board as `board` reads it (one text a cell).
inline ShownStep shownStep(runview::RunWindow *view, const std::function<QStringList()> &board)
{
    static const char *const names[] = {
        "Aufrufe bisher",         "Aufruftiefe jetzt", "größte Aufruftiefe",
        "markierte Felder jetzt", "betretene Felder",  "Pausen",
        "erreichte Ausgänge",     "gesetzte Damen",    "Lösungen",
    };
    ShownStep shown;
    // The step number without what is said of it.
    shown.step = view->timeline()->stepLabel()->text().section(QStringLiteral(" von "), 0, 0);
    for (int i = 0; i < view->callList()->count(); ++i)
        shown.calls << view->callList()->line(i);
    shown.line = view->codeList()->marked();
    for (const char *name : names)
        shown.counters.push_back(view->counter(QString::fromUtf8(name)));
    for (const runview::MarkerRow *row : view->markerRows())
        shown.markers.push_back(row->taken());
    shown.board = board();
    return shown;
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
    return QTest::qWaitFor([page] { return !page->listPending(); });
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
