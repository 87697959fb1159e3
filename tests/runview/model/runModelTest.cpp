// The model of a traced run, fed a table of events as the traces feed it; no window, no loop.
#include "runview/model/runModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using runview::Cell;
using runview::Direction;
using runview::Phase;
using runview::RunModel;
using runview::Search;

enum class Trace { enter, leave, pause, beginStop, endStop };

struct Step
{
    Trace trace;
    Cell cell {};
};

void feed(RunModel &model, const std::vector<Step> &steps)
{
    for (const Step &step : steps) {
        switch (step.trace) {
        case Trace::enter:
            model.enterCall(step.cell);
            break;
        case Trace::leave:
            model.leaveCall();
            break;
        case Trace::pause:
            model.notePause();
            break;
        case Trace::beginStop:
            model.beginStop();
            break;
        case Trace::endStop:
            model.endStop();
            break;
        }
    }
}

// A corridor of the maze, three cells long from (1, 1) to the right, its end an exit: the first
// cell marked, the second marked, the exit reached, then the way back.
const std::vector<Step> corridorToExit = {
    {Trace::enter, {1, 1}}, {Trace::pause},         {Trace::enter, {1, 2}},
    {Trace::pause},         {Trace::enter, {1, 3}}, {Trace::beginStop},
};

TEST(RunModel, FollowsTheCallsTheirDirectionsAndMarks)
{
    RunModel model;
    model.beginRun(Search::maze);
    feed(model, corridorToExit);

    ASSERT_EQ(model.depth(), 3);
    EXPECT_EQ(model.phase(), Phase::stop);
    EXPECT_EQ(model.state().line, runview::codeOf(Search::maze).stop);
    const auto &calls = model.openCalls();
    EXPECT_EQ(calls[0].trying, Direction::right);
    EXPECT_TRUE(calls[0].marked);
    EXPECT_TRUE(calls[1].marked);
    EXPECT_FALSE(calls[2].marked);
    EXPECT_EQ(model.counters().markedNow, 2);
    EXPECT_EQ(model.counters().entered, 2);
    EXPECT_EQ(model.counters().stops, 1);
    EXPECT_EQ(model.counters().pauses, 2);

    // Back out: the exit returns, the second cell tries down and is cleared at its pause.
    feed(
        model,
        {{Trace::endStop}, {Trace::leave}, {Trace::enter, {2, 2}}, {Trace::leave}, {Trace::pause}});
    EXPECT_EQ(model.phase(), Phase::pause);
    EXPECT_EQ(model.state().line, runview::codeOf(Search::maze).clearPause);
    EXPECT_EQ(model.depth(), 2);
    EXPECT_EQ(model.openCalls()[1].trying, Direction::down);
    EXPECT_FALSE(model.openCalls()[1].marked);
    EXPECT_EQ(model.counters().markedNow, 1);
    EXPECT_EQ(model.counters().calls, 4);
    EXPECT_EQ(model.counters().greatestDepth, 3);

    model.endRun();
    EXPECT_EQ(model.phase(), Phase::finished);
    EXPECT_TRUE(model.openCalls().empty());
    EXPECT_EQ(model.counters().markedNow, 0);
    // The figures of the run stay until the next.
    EXPECT_EQ(model.counters().calls, 4);
}

TEST(RunModel, TellsWhichCallsChangedSinceTheyWereLastTaken)
{
    RunModel model;
    model.beginRun(Search::maze);
    feed(model, corridorToExit);
    EXPECT_EQ(model.takeChangedFrom(), 0u);
    EXPECT_EQ(model.takeChangedFrom(), 3u);
    feed(model, {{Trace::endStop}, {Trace::leave}, {Trace::enter, {2, 2}}});
    // The second call turned down, so it and all after it are new.
    EXPECT_EQ(model.takeChangedFrom(), 1u);
}

TEST(RunModel, StepsOnlyWhileAPauseWaitsForOne)
{
    RunModel model;
    std::vector<RunModel::Change> changes;
    model.onChange = [&](RunModel::Change change) { changes.push_back(change); };
    model.beginRun(Search::maze);
    feed(model, {{Trace::enter, {1, 1}}, {Trace::pause}});
    EXPECT_FALSE(model.beginStepWait()) << "without stepping a pause takes its time";

    model.setStepping(true);
    model.step();
    EXPECT_FALSE(model.waitingForStep()) << "a step given before the pause is lost";
    ASSERT_TRUE(model.beginStepWait());
    EXPECT_TRUE(model.waitingForStep());
    EXPECT_FALSE(model.stepWaitOver());
    model.step();
    EXPECT_TRUE(model.stepWaitOver());
    EXPECT_FALSE(model.waitingForStep());
    model.endStepWait();

    ASSERT_TRUE(model.beginStepWait());
    model.setStepping(false);
    EXPECT_TRUE(model.stepWaitOver()) << "turning stepping off ends the wait";
    model.endStepWait();
    EXPECT_EQ(changes.front(), RunModel::Change::runStartOrEnd);
    EXPECT_EQ(changes[1], RunModel::Change::pause);
}

TEST(RunModel, ShowsTheChosenSearchBeforeTheFirstRun)
{
    Search chosen = Search::queens;
    RunModel model([&] { return chosen; });
    EXPECT_EQ(model.search(), Search::queens);
    chosen = Search::maze;
    EXPECT_EQ(model.search(), Search::maze);
    model.beginRun(Search::tileWalk);
    EXPECT_EQ(model.search(), Search::tileWalk);
}

} // namespace
