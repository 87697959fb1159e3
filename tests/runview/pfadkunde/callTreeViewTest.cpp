// The page "Aufrufbaum" of the tutorial demo's runs: every call with its outcome, the call of the
// moment selected with its path open, the drawing, and choosing a call by mouse and keyboard.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/listBox.h"
#include "platform/testing/testClock.h"
#include "runview/model/callTree.h"
#include "runview/tree/callTreeModel.h"
#include "runview/tree/callTreeShape.h"
#include "runview/window/timeline.h"

#include <QAbstractItemView>

#include <map>

namespace {

// What a node says it found, without its call: "Sackgasse", "Ausgang 2", "Spalte 5 bedroht".
QString outcomeOf(const QString &line)
{
    return line.section(QStringLiteral(": "), 1);
}

// How many nodes found each kind of outcome; the numbers of exits and solutions count as one, and
// so does the order in which an exit was reached.
std::map<QString, int> outcomeCounts(const QStringList &lines)
{
    static const QRegularExpression number(QStringLiteral("\\d+(, als \\w+ erreicht)?"));
    std::map<QString, int> counts;
    for (const QString &line : lines)
        ++counts[outcomeOf(line).replace(number, QStringLiteral("#"))];
    return counts;
}

} // namespace

class CallTreeView : public PfadkundeWindow
{
protected:
    runview::CallTreePage *openTreePage()
    {
        openView();
        runview::CallTreePage *page = shownView::showTreePage(view());
        EXPECT_NE(page, nullptr);
        return page;
    }

    TestClock clock;
};

TEST_F(CallTreeView, TheMazeHas433CallsWithTheirOutcomesAndEachExitIsShownAtItsGate)
{
    // In the order reached; the board numbers them by place, row after row.
    const BoardCell exits[] = {{12, 20}, {12, 5}, {7, 1}, {1, 6}};
    const char *const orders[] = {"erster", "zweiter", "dritter", "vierter"};
    window->HM11Click(window.get());
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    int stops = 0;
    runOpeningGates([&] {
        ASSERT_LT(stops, 4);
        const shownView::ShownNode shown = shownView::shownNode(page);
        EXPECT_EQ(shown.text,
                  QStringLiteral("Suche(%1, %2): Ausgang %3, als %4 erreicht")
                      .arg(exits[stops].row)
                      .arg(exits[stops].col)
                      .arg(4 - stops)
                      .arg(QString::fromUtf8(orders[stops])));
        EXPECT_TRUE(shown.pathOpen) << "exit " << stops + 1;
        const QModelIndex selected
            = shownView::treeView(page)->selectionModel()->selectedIndexes().value(0);
        EXPECT_EQ(shownView::shape(page)->shownCall(), shownView::model(page)->nodeOf(selected));
        ++stops;
    });
    EXPECT_EQ(stops, 4);
    ASSERT_TRUE(shownView::showsRunEnded(view()));

    const QStringList lines = shownView::treeLines(page);
    EXPECT_EQ(lines.size(), 433);
    EXPECT_EQ(lines.front(), QStringLiteral("Suche(6, 8): 4 Ausgänge darunter"));
    // The first steps: right into a corridor that is a dead end.
    EXPECT_EQ(lines.mid(1, 3),
              (QStringList {"  Suche(6, 9): Sackgasse", "    Suche(6, 10): Sackgasse",
                            "      Suche(6, 11): Sackgasse"}));
    // 108 cells were marked, each of them calls back into the cell it came from; the rest are
    // walls. The marked cells found an exit beneath them or none.
    const std::map<QString, int> counts = outcomeCounts(lines);
    EXPECT_EQ(counts.at("Ausgang #"), 4);
    EXPECT_EQ(counts.at("Spur"), 107);
    EXPECT_EQ(counts.at("Mauer"), 433 - 108 - 107 - 4);
    EXPECT_EQ(counts.at("Sackgasse") + counts.at("# Ausgang darunter")
                  + counts.at("# Ausgänge darunter"),
              108);
    EXPECT_EQ(shownView::summary(page)->text().toStdString(),
              "433 Aufrufe, 4 Ausgänge, größte Tiefe 70");
}

TEST_F(CallTreeView, FourQueensMakeFifteenCallsEachWithTheQueenAboveIt)
{
    window->HM12Click(window.get());
    pickQueens(4);
    ASSERT_EQ(QueenCount, 4);
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    QStringList atSolutions;
    runOpeningGates([&] { atSolutions << shownView::shownNode(page).text; });
    EXPECT_EQ(atSolutions,
              (QStringList {"Versuche(4) nach Dame (3, 1): Lösung 1",
                            "Versuche(4) nach Dame (3, 4): Lösung 2"}));
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    EXPECT_EQ(shownView::treeLines(page),
              (QStringList {
                  "Versuche(1): 2 Lösungen darunter",
                  "  Versuche(2) nach Dame (1, 1): Sackgasse",
                  "    Versuche(3) nach Dame (2, 3): Spalten 2 und 4 bedroht",
                  "    Versuche(3) nach Dame (2, 4): Sackgasse",
                  "      Versuche(4) nach Dame (3, 2): Spalte 3 bedroht",
                  "  Versuche(2) nach Dame (1, 2): 1 Lösung darunter",
                  "    Versuche(3) nach Dame (2, 4): 1 Lösung darunter",
                  "      Versuche(4) nach Dame (3, 1): Lösung 1",
                  "  Versuche(2) nach Dame (1, 3): 1 Lösung darunter",
                  "    Versuche(3) nach Dame (2, 1): 1 Lösung darunter",
                  "      Versuche(4) nach Dame (3, 4): Lösung 2",
                  "  Versuche(2) nach Dame (1, 4): Sackgasse",
                  "    Versuche(3) nach Dame (2, 1): Sackgasse",
                  "      Versuche(4) nach Dame (3, 3): Spalte 2 bedroht",
                  "    Versuche(3) nach Dame (2, 2): Spalten 1 und 3 bedroht",
              }));
}

TEST_F(CallTreeView, EightQueensMake1965CallsAnd92SolutionsInTheirOrder)
{
    window->HM12Click(window.get());
    pickQueens(0);
    ASSERT_EQ(QueenCount, 8);
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    int solutions = 0;
    const runview::CallTree &tree = window->Ablauf->model().callTree();
    runOpeningGates([&] {
        ++solutions;
        // The drawing marks it at once; the list follows a moment later.
        const std::int32_t shown = shownView::shape(page)->shownCall();
        ASSERT_GE(shown, 0);
        EXPECT_EQ(outcomeOf(runview::callNodeText(tree, shown)),
                  QStringLiteral("Lösung %1").arg(solutions));
    });
    EXPECT_EQ(solutions, 92);
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    const QStringList lines = shownView::treeLines(page);
    EXPECT_EQ(lines.size(), 1965);
    EXPECT_EQ(lines.front(), QStringLiteral("Versuche(1): 92 Lösungen darunter"));
    // The first solution is 1 5 8 6 3 7 2 4.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("              Versuche(8) nach Dame (7, 2): Lösung 1")));
    EXPECT_EQ(outcomeCounts(lines).at("Lösung #"), 92);
    EXPECT_EQ(shownView::summary(page)->text().toStdString(),
              "1965 Aufrufe, 92 Lösungen, größte Tiefe 8");
}

TEST_F(CallTreeView, ACallChosenInTheDrawingOrInTheTreeMovesTheTimelineToWhereItBegan)
{
    window->HM11Click(window.get());
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    const runview::CallTree &tree = window->Ablauf->model().callTree();
    const runview::LookBack &lookBack = window->Ablauf->lookBack();

    // The mark of the second exit, clicked.
    std::int32_t secondExit = -1;
    for (std::int32_t i = 0; i < tree.size() && secondExit < 0; ++i) {
        if (tree.node(i).outcome == runview::CallOutcome::stop && tree.node(i).stopNumber == 2)
            secondExit = i;
    }
    ASSERT_GE(secondExit, 0);
    QTest::mouseClick(shownView::shape(page), Qt::LeftButton, {},
                      shownView::shape(page)->markAt(secondExit).toPoint());
    EXPECT_TRUE(lookBack.active());
    EXPECT_EQ(lookBack.shownStep(), std::size_t(tree.node(secondExit).beginStep));
    EXPECT_EQ(shownView::shownNode(page).text,
              QStringLiteral("Suche(12, 5): Ausgang 3, als zweiter erreicht"));
    EXPECT_EQ(shownView::shape(page)->shownCall(), secondExit);

    // From the keyboard the arrows walk the tree: up to the exit's caller, then down again.
    shownView::treeView(page)->setFocus();
    QTest::keyClick(shownView::treeView(page), Qt::Key_Left);
    const std::int32_t caller = tree.node(secondExit).parent;
    EXPECT_EQ(lookBack.shownStep(), std::size_t(tree.node(caller).beginStep));
    EXPECT_EQ(shownView::shape(page)->shownCall(), caller);
    QTest::keyClick(shownView::treeView(page), Qt::Key_Down);
    EXPECT_EQ(lookBack.shownStep(), std::size_t(tree.node(caller + 1).beginStep));

    // The timeline moved elsewhere selects the call of that step.
    view()->timeline()->toFirst();
    EXPECT_EQ(shownView::shownNode(page).text, QStringLiteral("Suche(6, 8): 4 Ausgänge darunter"));
    EXPECT_EQ(shownView::shape(page)->shownCall(), 0);
}

TEST_F(CallTreeView, OpenedAfterTheRunTheKeyboardStartsAtTheFirstCallWithoutMovingTheTimeline)
{
    window->HM12Click(window.get());
    pickQueens(4);
    runOpeningGates();
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(shownView::listCaughtUp(page));
    const runview::LookBack &lookBack = window->Ablauf->lookBack();
    QTreeView *tree = shownView::treeView(page);
    // The first call is open, none is chosen, and the keyboard entering the tree chooses none.
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));
    EXPECT_EQ(shownView::shownNode(page).text, QString());
    tree->setFocus();
    EXPECT_FALSE(lookBack.active());
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(shownView::shownNode(page).text,
              QStringLiteral("Versuche(2) nach Dame (1, 1): Sackgasse"));
    EXPECT_TRUE(lookBack.active());
    EXPECT_EQ(lookBack.shownStep(),
              std::size_t(window->Ablauf->model().callTree().node(1).beginStep));
}

TEST_F(CallTreeView, ARowClickedAfterTheRunKeepsItsTextInSight)
{
    window->HM11Click(window.get());
    runview::CallTreePage *page = openTreePage();
    ASSERT_NE(page, nullptr);
    // As narrow as "Ablauf" lies beside the board on a screen of 1280 x 720.
    view()->resize(438, 653);
    runOpeningGates();
    ASSERT_TRUE(shownView::showsRunEnded(view()));
    ASSERT_TRUE(shownView::listCaughtUp(page));
    QTreeView *tree = shownView::treeView(page);
    QWidget *rows = tree->viewport();
    // The first exit, 63 calls deep, chosen first; the rows around it lie nearly as deep.
    const runview::CallTree &calls = window->Ablauf->model().callTree();
    std::int32_t firstExit = 0;
    while (firstExit < calls.size() && calls.node(firstExit).outcome != runview::CallOutcome::stop)
        ++firstExit;
    ASSERT_LT(firstExit, calls.size());
    tree->setCurrentIndex(shownView::model(page)->indexOf(firstExit));
    const QColor bar = tree->palette().color(QPalette::Active, QPalette::Highlight);
    for (const int y : {rows->height() - 5, rows->height() / 2, 5}) {
        SCOPED_TRACE(y);
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->width() / 3, y));
        ASSERT_TRUE(shownView::listCaughtUp(page));
        const QModelIndex chosen = tree->currentIndex();
        ASSERT_TRUE(tree->selectionModel()->isSelected(chosen));
        // What the view does by itself a moment after a click, once no double click can come.
        tree->scrollTo(chosen);
        const QRect row = tree->visualRect(chosen);
        EXPECT_GE(row.left(), 0);
        EXPECT_LT(row.left(), rows->width() * 2 / 3);
        const QImage shot = rows->grab(row.intersected(rows->rect())).toImage();
        int written = 0;
        for (int py = 0; py < shot.height(); ++py) {
            for (int px = 0; px < shot.width(); ++px)
                written += shot.pixelColor(px, py) != bar;
        }
        EXPECT_GT(written, 40) << "a plain bar: " << chosen.data().toString().toStdString();
    }
}
