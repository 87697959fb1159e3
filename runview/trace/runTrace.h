// What a program adds to its run so that the run view can follow and record it: one line a place.
#pragma once

#include "runview/model/futureTrace.h"
#include "runview/model/runModel.h"

namespace runview {

// Marks a run from its start to its end; the model keeps the final state and the record until
// the next run. `board` is the board as the run finds it; `queens` the number of queens; `own`
// the code of a run of the student's own.
class RunTrace
{
public:
    RunTrace(RunModel &model, Search search, const Board &board = {}, std::int32_t queens = 0,
             std::optional<OwnCode> own = std::nullopt);
    ~RunTrace();
    RunTrace(const RunTrace &) = delete;
    RunTrace &operator=(const RunTrace &) = delete;
};

// While it lives, every trace goes to `ahead` instead of the live run: the program runs its
// search once more, silently, and the traces record what the live run's will.
class RunAhead
{
public:
    explicit RunAhead(FutureTrace &ahead);
    ~RunAhead();
    RunAhead(const RunAhead &) = delete;
    RunAhead &operator=(const RunAhead &) = delete;

private:
    FutureTrace *m_outer;
};

// One call of a recursive search, open for as long as the object lives.
class CallTrace
{
public:
    explicit CallTrace(Cell cell);
    ~CallTrace();
    CallTrace(const CallTrace &) = delete;
    CallTrace &operator=(const CallTrace &) = delete;

private:
    FutureTrace *m_ahead;
    RunModel *m_model;
};

// A stop of the run at its gate, for as long as the object lives.
class StopTrace
{
public:
    StopTrace();
    ~StopTrace();
    StopTrace(const StopTrace &) = delete;
    StopTrace &operator=(const StopTrace &) = delete;

private:
    FutureTrace *m_ahead;
    RunModel *m_model;
};

// The calls of a search the program does not know beforehand, the student's own, as they come:
// each opens on its cell, named as the code wrote it ("suche(11, 20)"), and the innermost open
// one returns.
void enterCall(Cell cell, std::string text = {});
void leaveCall();
// The student's code is about to run its line `line`, 0 first.
void noteLine(int line);

// Counts a pause of the run. While the user steps the run, waits for the next step instead and
// returns true: the pause is then over.
bool pauseHeldByStep();
// Counts a pause that does not wait: a pause of the run ahead.
void notePause();

// Told by the program's own helpers that change the board or the queens' markers, so that the
// board of any step can be shown again; outside a run they do nothing.
void noteCell(std::int32_t row, std::int32_t col, std::uint8_t code);
void noteQueen(std::int32_t row, std::int32_t col, bool placed);
void noteColumnTried(std::int32_t row, std::int32_t col, bool attacked);

} // namespace runview
