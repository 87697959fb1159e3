// "Vorhersagen" fed by a maze search on small boards with loops, in both manners of the programs
// (the trail cleared on the way back, or every entered cell kept), with no window and no wait.
#include "runview/model/predictions.h"
#include "runview/trace/runTrace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using runview::Cell;
using runview::Found;
using runview::FutureTrace;
using runview::Question;
using runview::RunModel;

// '#' wall, '.' free, 'E' exit, 'S' start.
using Rows = std::vector<std::string>;

// The maze search of both programs, telling each step to `call`, `pause`, `stop` and `leave`.
struct MazeSearch
{
    Rows board;
    bool keepsEntered;
    std::function<void(Cell, Found)> call = {};
    std::function<void()> pause = {};
    std::function<void(Cell)> stop = {};
    std::function<void()> leave = {};

    void from(int row, int col)
    {
        char &cell = board[std::size_t(row)][std::size_t(col)];
        const Found found = cell == '.' ? Found::free
            : cell == 'E'               ? Found::exit
            : cell == '#'               ? Found::wall
            : keepsEntered              ? Found::entered
                                        : Found::trail;
        call({row, col}, found);
        if (found == Found::exit)
            stop({row, col});
        if (found == Found::free) {
            cell = 'm';
            pause();
            from(row, col + 1);
            from(row + 1, col);
            from(row, col - 1);
            from(row - 1, col);
            if (!keepsEntered)
                cell = '.';
            pause();
        }
        leave();
    }

    void run()
    {
        for (std::size_t r = 0; r < board.size(); ++r) {
            const auto c = board[r].find('S');
            if (c != std::string::npos) {
                board[r][c] = '.';
                from(int(r), int(c));
            }
        }
    }
};

struct Live
{
    RunModel::Step step;
    Cell cell;
    int depth;
};

struct Outcome
{
    std::vector<Live> steps;
    std::vector<std::pair<Question, std::size_t>> asked;
};

// Runs the search on `live` while the look ahead records it on `ahead`; every question is
// answered at once, rightly.
Outcome runAsking(const Rows &live, const Rows &ahead, bool keepsEntered)
{
    RunModel model;
    runview::Predictions predictions(model);
    Outcome outcome;
    model.onStep = [&](RunModel::Step step) {
        const Cell cell = model.openCalls().empty() ? Cell {} : model.openCalls().back().cell;
        outcome.steps.push_back({step, cell, model.depth()});
        predictions.step(step);
    };
    predictions.setLookAhead({[&](runview::Search, FutureTrace &trace) {
                                  MazeSearch search {ahead, keepsEntered};
                                  search.call = [&](Cell c, Found) { trace.enterCall(c); };
                                  search.pause = [&] { trace.notePause(); };
                                  search.stop = [&](Cell) {
                                      trace.beginStop();
                                      trace.endStop();
                                  };
                                  search.leave = [&] { trace.leaveCall(); };
                                  search.run();
                              },
                              {}});
    predictions.onChange = [&](runview::Predictions::Change change) {
        if (change != runview::Predictions::Change::asked)
            return;
        const Question q = *predictions.open();
        outcome.asked.push_back({q, outcome.steps.size() - 1});
        predictions.answer(q.answer);
    };
    predictions.setEvery(1);
    predictions.setOn(true);
    model.beginRun(runview::Search::maze);
    MazeSearch search {live, keepsEntered};
    search.call = [&](Cell c, Found) { model.enterCall(c); };
    search.pause = [&] { model.notePause(); };
    search.stop = [&](Cell) {
        model.beginStop();
        model.endStop();
    };
    search.leave = [&] { model.leaveCall(); };
    search.run();
    model.endRun();
    return outcome;
}

// The next marked cell after step `at`, as a direction from `from`; 4 when it is no neighbour.
int nextMark(const Outcome &o, std::size_t at, Cell from)
{
    for (std::size_t i = at + 1; i < o.steps.size(); ++i) {
        if (o.steps[i].step == RunModel::Step::pause
            && o.steps[i - 1].step == RunModel::Step::call) {
            if (o.steps[i].depth != o.steps[at].depth + 1)
                return 4;
            for (int d = 0; d < 4; ++d) {
                if (runview::directionTo(from, o.steps[i].cell) == runview::directionOrder[d])
                    return d;
            }
        }
    }
    return -1;
}

// A room with a pillar: every cell can be reached by more than one way.
const Rows room = {
    "#######", "#S....#", "#.#.#.#", "#.....E", "#######",
};

} // namespace

TEST(Predictions, OnABoardWithLoopsEveryAnswerIsTheNextMarkOfTheRun)
{
    for (const bool keepsEntered : {false, true}) {
        SCOPED_TRACE(keepsEntered ? "cells stay entered" : "the trail is cleared");
        const Outcome o = runAsking(room, room, keepsEntered);
        ASSERT_FALSE(o.asked.empty());
        for (const auto &[q, at] : o.asked) {
            EXPECT_EQ(q.kind, Question::nextCell);
            EXPECT_EQ(q.answer, nextMark(o, at, q.at)) << "at step " << at;
        }
    }
}

TEST(Predictions, ARunThatLeavesItsLookAheadIsAskedNothingMore)
{
    // The look ahead saw a wall where the run finds a free cell, on the way from the start.
    Rows walled = room;
    walled[1][4] = '#';
    const Outcome o = runAsking(room, walled, false);
    std::size_t parted = 0;
    while (parted < o.steps.size()
           && !(o.steps[parted].cell.row == 1 && o.steps[parted].cell.col == 4))
        ++parted;
    ASSERT_FALSE(o.asked.empty()) << "the first mark, before they part, is asked about";
    for (const auto &[q, at] : o.asked)
        EXPECT_LT(at, parted) << "a question after the run and its look ahead parted";
}

TEST(Predictions, ARunAheadThatNeverEndsStopsAtItsLimit)
{
    RunModel model;
    runview::Predictions predictions(model);
    model.onStep = [&](RunModel::Step step) { predictions.step(step); };
    // A search that passes the same cell for ever, as one on a board with loops all but does.
    // The traces reach the run ahead as RunView routes them there.
    predictions.setLookAhead({[](runview::Search, FutureTrace &ahead) {
                                  const runview::RunAhead tracesAhead(ahead);
                                  for (;;) {
                                      const runview::CallTrace call({1, 1});
                                      runview::notePause();
                                  }
                              },
                              {}});
    model.beginRun(runview::Search::maze);
    const FutureTrace &ahead = predictions.ahead();
    EXPECT_TRUE(ahead.full());
    ASSERT_EQ(ahead.events().size(), FutureTrace::usualLimit);
    // The live run's traces reach the live model again.
    const std::size_t before = model.record().lastStep();
    {
        const runview::RunTrace run(model, runview::Search::maze);
        const runview::CallTrace call({1, 1});
    }
    EXPECT_GT(model.record().lastStep(), before);
}
