// Reading the window "Ablauf" as its user does: the open calls, the marked line, the counters.
#pragma once

#include "runview/tree/callTreeModel.h"
#include "runview/tree/callTreePage.h"
#include "runview/tree/callTreeShape.h"
#include "runview/window/lineList.h"
#include "runview/window/markerRow.h"
#include "runview/window/runWindow.h"
#include "runview/window/timeline.h"
#include "tests/support/userActions.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace shownView {

// A part of a window found as a screen reader finds it: by its kind and its name.
template<typename Part> Part *named(const QWidget *window, const QString &name)
{
    for (Part *part : window->findChildren<Part *>()) {
        if (part->accessibleName() == name)
            return part;
    }
    return nullptr;
}

// A button found by the text on it, "&Einzelschritt".
template<typename Button> Button *labelled(const QWidget *window, const QString &text)
{
    for (Button *button : window->findChildren<Button *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline runview::LineList *codeList(const runview::RunWindow *view)
{
    return named<runview::LineList>(view, QStringLiteral("Programmtext"));
}

inline runview::LineList *callList(const runview::RunWindow *view)
{
    return named<runview::LineList>(view, QStringLiteral("Offene Aufrufe"));
}

inline QLabel *phaseLine(const runview::RunWindow *view)
{
    return named<QLabel>(view, QStringLiteral("Stand"));
}

inline QCheckBox *steppingBox(const runview::RunWindow *view)
{
    return labelled<QCheckBox>(view, QStringLiteral("&Einzelschritt"));
}

inline QPushButton *stepButton(const runview::RunWindow *view)
{
    return labelled<QPushButton>(view, QStringLiteral("&Nächster Schritt"));
}

inline QTabWidget *tabs(const runview::RunWindow *view)
{
    return view->findChild<QTabWidget *>();
}

// The rows "Spalten", "Summen" and "Differenzen" of the queens' markers.
inline QList<runview::MarkerRow *> markerRows(const runview::RunWindow *view)
{
    return view->findChildren<runview::MarkerRow *>();
}

// The shown value of the counter with this name ("Aufrufe bisher"), or -1 if it is not shown.
inline int counter(const runview::RunWindow *view, const QString &name)
{
    for (const QLabel *label : view->findChildren<QLabel *>()) {
        const auto *value = qobject_cast<const QLabel *>(label->buddy());
        if (!value || label->isHidden() || label->text() != name)
            continue;
        bool number = false;
        const int shown = value->text().toInt(&number);
        return number ? shown : -1;
    }
    return -1;
}

inline QLabel *stepLabel(const runview::Timeline *timeline)
{
    return named<QLabel>(timeline, QStringLiteral("Schritt"));
}

inline QSlider *slider(const runview::Timeline *timeline)
{
    return named<QSlider>(timeline, QStringLiteral("Zeitleiste"));
}

inline QToolButton *forwardButton(const runview::Timeline *timeline)
{
    return named<QToolButton>(timeline, QStringLiteral("Vor"));
}

inline QToolButton *presentButton(const runview::Timeline *timeline)
{
    return named<QToolButton>(timeline, QStringLiteral("Zur Gegenwart"));
}

// The button that plays the record, or holds it while it plays.
inline QToolButton *playButton(const runview::Timeline *timeline)
{
    if (QToolButton *play = named<QToolButton>(timeline, QStringLiteral("Abspielen")))
        return play;
    return named<QToolButton>(timeline, QStringLiteral("Anhalten"));
}

inline QTreeView *treeView(const runview::CallTreePage *page)
{
    return named<QTreeView>(page, QStringLiteral("Aufrufbaum"));
}

inline QLabel *summary(const runview::CallTreePage *page)
{
    return named<QLabel>(page, QStringLiteral("Umfang des Aufrufbaums"));
}

inline runview::CallTreeShape *shape(const runview::CallTreePage *page)
{
    return page->findChild<runview::CallTreeShape *>();
}

inline runview::CallTreeModel *model(const runview::CallTreePage *page)
{
    return qobject_cast<runview::CallTreeModel *>(treeView(page)->model());
}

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
    const runview::LineList *list = callList(view);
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
    return codeList(view)->marked();
}

// Waits until the window shows the end of the run, which it does a moment after the run's end.
inline bool showsRunEnded(const runview::RunWindow *view)
{
    return QTest::qWaitFor(
        [view] { return phaseLine(view)->text().startsWith(QStringLiteral("Lauf beendet")); });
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
    shown.step = stepLabel(view->timeline())->text().section(QStringLiteral(" von "), 0, 0);
    for (int i = 0; i < callList(view)->count(); ++i)
        shown.calls << callList(view)->line(i);
    shown.line = codeList(view)->marked();
    for (const char *name : names)
        shown.counters.push_back(counter(view, QString::fromUtf8(name)));
    for (const runview::MarkerRow *row : markerRows(view))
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
    QTabWidget *tabs = shownView::tabs(view);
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
    collectTree(treeView(page)->model(), {}, 0, lines);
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
    const QTreeView *tree = treeView(page);
    const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return {};
    bool open = true;
    for (QModelIndex up = selected.front().parent(); up.isValid(); up = up.parent())
        open = open && tree->isExpanded(up);
    return {selected.front().data().toString(), open};
}

} // namespace shownView
