// The tree of calls fed by a table of trace events, with no program: outcomes, steps, the limit,
// and its item model kept in step with it by syncs at any moment.
#include "runview/model/callTree.h"
#include "runview/tree/callTreeModel.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using runview::CallTree;
using runview::Event;
using runview::Search;

namespace {

Event in(int row, int col)
{
    return {Event::call, 0, std::int16_t(row), std::int16_t(col)};
}
const Event out {Event::leave};
const Event gate {Event::beginStop};
const Event rest {Event::pause};

Event queen(int row, int col, bool placed)
{
    return {Event::queen, std::uint8_t(placed ? 1 : 0), std::int16_t(row), std::int16_t(col)};
}

// A corner of a maze: the start (1, 1) with a dead end to its right and an exit below it.
// Each call that goes on pauses, tries right, down, left and up, and pauses again.
// clang-format off
const std::vector<Event> corner = {
    in(1, 1), rest,
        in(1, 2), rest,                                // free: a dead end
            in(1, 3), out,                             // wall
            in(2, 2), out,                             // wall
            in(1, 1), out,                             // the start: on the trail
            in(0, 2), out,                             // wall
        rest, out,
        in(2, 1), gate, out,                           // exit
        in(1, 0), out,                                 // wall
        in(0, 1), out,                                 // wall
    rest, out,
};
// clang-format on

// Feeds the events as the run model does: with the number of the record's last step, counted
// from `stepsBefore` on.
void feed(CallTree &tree, const std::vector<Event> &events, std::int64_t stepsBefore = 0)
{
    std::int64_t step = stepsBefore;
    for (const Event &e : events) {
        if (e.isStep())
            ++step;
        tree.take(e, step);
    }
}

// Every node's text, indented by its depth, in the order the model hands them out.
void collect(const QAbstractItemModel &model, const QModelIndex &parent, int depth,
             QStringList &lines)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines << QString(2 * depth, u' ') + index.data().toString();
        collect(model, index, depth + 1, lines);
    }
}

QStringList linesOf(const QAbstractItemModel &model)
{
    QStringList lines;
    collect(model, {}, 0, lines);
    return lines;
}

} // namespace

TEST(CallTree, EachCallOfAMazeGetsTheOutcomeItsEventsShow)
{
    CallTree tree;
    tree.beginRun(Search::maze);
    feed(tree, corner);
    runview::CallTreeModel model(tree);
    EXPECT_EQ(linesOf(model),
              (QStringList {
                  "Suche(1, 1): 1 Ausgang darunter",
                  "  Suche(1, 2): Sackgasse",
                  "    Suche(1, 3): Mauer",
                  "    Suche(2, 2): Mauer",
                  "    Suche(1, 1): Spur",
                  "    Suche(0, 2): Mauer",
                  "  Suche(2, 1): Ausgang 1",
                  "  Suche(1, 0): Mauer",
                  "  Suche(0, 1): Mauer",
              }));
    EXPECT_EQ(tree.greatestDepth(), 3);
    EXPECT_EQ(tree.innermost(), -1);

    // The tile walk names its cells column first.
    tree.beginRun(Search::tileWalk);
    feed(tree, {in(1, 2), out});
    model.sync();
    EXPECT_EQ(linesOf(model), QStringList {"Suche(2, 1): Mauer"});
}

TEST(CallTree, AStepLiesInTheInnermostCallOpenAtItsMoment)
{
    CallTree tree;
    tree.beginRun(Search::maze);
    // Steps from 11 on, as after a run's first ten.
    feed(tree, corner, 10);
    struct Case
    {
        std::int64_t step;
        std::int32_t node;
    };
    // Node 0 is the start, 1 its dead end, 2 to 5 that one's calls, 6 the exit, 7 and 8 walls.
    const Case cases[] = {
        {10, -1},
        {11, 0},
        {12, 0},
        {13, 1},
        {14, 1},
        {15, 2},
        {18, 5},
        // The dead end's last rest, the exit and its stop, and the start's last rest.
        {19, 1},
        {20, 6},
        {21, 6},
        {22, 7},
        {24, 0},
        {25, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tree.callAt(c.step), c.node) << "step " << c.step;
}

TEST(CallTree, AnExitIsKnownWhileTheRunWaitsThereAndItsCallersCountIt)
{
    CallTree tree;
    tree.beginRun(Search::maze);
    feed(tree, {in(1, 1), rest, in(1, 2), rest, in(1, 3), gate});
    EXPECT_EQ(tree.node(2).outcome, runview::CallOutcome::stop);
    EXPECT_EQ(tree.node(0).stops, 1);
    EXPECT_EQ(tree.node(0).outcome, runview::CallOutcome::open);
    EXPECT_EQ(tree.takeSettled(), std::vector<std::int32_t> {2});
    EXPECT_EQ(tree.innermost(), 2);
    EXPECT_EQ(tree.subtreeEnd(0), 3);
}

TEST(CallTree, PastItsLimitARunGrowsNoNodesButTheOpenCallsStillCountItsStops)
{
    CallTree tree(4);
    tree.beginRun(Search::maze);
    feed(tree,
         {in(1, 1), in(1, 2), in(1, 3), out, in(2, 2), in(2, 3), gate, out, in(3, 2), out, out, out,
          in(1, 0), out, out});
    EXPECT_EQ(tree.size(), 4);
    EXPECT_EQ(tree.callsLeftOut(), 3);
    EXPECT_EQ(tree.node(0).stops, 1);
    EXPECT_EQ(tree.node(3).stops, 1);
    // The returns of the calls left out do not close the calls that have nodes.
    EXPECT_EQ(tree.node(3).endStep, 7);
    EXPECT_EQ(tree.node(0).endStep, 8);
    EXPECT_EQ(tree.innermost(), -1);
}

TEST(CallTree, TheQueensNameTheQueenAboveAndTheColumnsThreatened)
{
    // Four queens up to the first solution: (1, 1), (2, 3) leaves row 3 no column, (2, 4) does.
    CallTree tree;
    tree.beginRun(Search::queens, 4);
    feed(tree,
         {in(1, 0), queen(1, 1, true), in(2, 0), queen(2, 3, true), in(3, 0), out,
          queen(2, 3, false), queen(2, 4, true), in(3, 0), queen(3, 2, true), in(4, 0), gate, out});
    runview::CallTreeModel model(tree);
    EXPECT_EQ(linesOf(model),
              (QStringList {
                  "Versuche(1): offen",
                  "  Versuche(2) nach Dame (1, 1): offen",
                  "    Versuche(3) nach Dame (2, 3): Spalten 2 und 4 bedroht",
                  "    Versuche(3) nach Dame (2, 4): offen",
                  "      Versuche(4) nach Dame (3, 2): Lösung 1",
              }));
}

TEST(CallTree, ItsItemModelSyncedAtAnyMomentEndsAsOneMadeAfterTheRun)
{
    const std::vector<Event> events = [] {
        // The corner twice over, below a first call, and a second start call after it.
        std::vector<Event> all {in(5, 5)};
        for (int i = 0; i < 2; ++i)
            all.insert(all.end(), corner.begin(), corner.end());
        all.push_back(out);
        all.insert(all.end(), corner.begin(), corner.end());
        return all;
    }();
    CallTree whole;
    whole.beginRun(Search::maze);
    feed(whole, events);
    const QStringList expected = linesOf(runview::CallTreeModel(whole));

    for (std::size_t every : {1, 2, 3, 7, 100}) {
        CallTree tree;
        tree.beginRun(Search::maze);
        runview::CallTreeModel model(tree);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        std::int64_t step = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].isStep())
                ++step;
            tree.take(events[i], step);
            if ((i + 1) % every == 0)
                model.sync();
        }
        model.sync();
        EXPECT_EQ(linesOf(model), expected) << "synced every " << every << " events";
        tree.beginRun(Search::maze);
        model.sync();
        EXPECT_EQ(model.rowCount(), 0);
    }
}
