// The state of a traced run, live and recorded: its open calls, its counters, where it waits,
// and the record of every step. No window.
#pragma once

#include "runview/model/runRecord.h"
#include "runview/model/runState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace runview {

class CallTree;

// The code of a run that the program does not know beforehand, a student's own: its lines, shown
// in place of the search's, and no run ahead to ask about.
struct OwnCode
{
    std::vector<std::string> lines;
};

class RunModel
{
public:
    // `chosenSearch` tells which search the program would run next, shown before the first run.
    explicit RunModel(std::function<Search()> chosenSearch = {});
    ~RunModel();
    RunModel(const RunModel &) = delete;
    RunModel &operator=(const RunModel &) = delete;

    // Fed by the traces of runTrace.h. `board` is the board as the run finds it, `queens` the
    // number of queens of a queens' run; `own` the code of a run of the student's own.
    void beginRun(Search search, const Board &board = {}, std::int32_t queens = 0,
                  std::optional<OwnCode> own = std::nullopt);
    void endRun();
    // `text` names a call of the student's own code, "suche(11, 20)".
    void enterCall(Cell cell, std::string text = {});
    void leaveCall();
    // The student's own code is about to run its line `line`, 0 first.
    void noteLine(int line);
    void noteCell(std::int32_t row, std::int32_t col, std::uint8_t code);
    void noteQueen(std::int32_t row, std::int32_t col, bool placed);
    void noteColumnTried(std::int32_t row, std::int32_t col, bool attacked);
    void notePause();
    void beginStop();
    void endStop();

    Search search() const;
    // Whether the latest run is one of the student's own code, and its lines.
    bool own() const { return m_state.own; }
    const std::vector<std::string> &ownLines() const { return m_ownLines; }
    // How the student's code wrote an open call of the latest run, or nullptr.
    const std::string *ownCallText(const OpenCall &call) const;
    const RunState &state() const { return m_state; }
    Phase phase() const { return m_state.phase; }
    bool running() const { return phase() != Phase::noRun && phase() != Phase::finished; }
    const std::vector<OpenCall> &openCalls() const { return m_state.calls; }
    int depth() const { return m_state.depth(); }
    const Counters &counters() const { return m_state.counters; }
    int queensSet() const { return m_state.queensSet(); }
    const QueensMarkers &markers() const { return m_state.queens; }
    // The lowest index of the open calls whose text may have changed since the last call.
    std::size_t takeChangedFrom();

    // Every step of the latest run, kept until the next run begins.
    const RunRecord &record() const { return m_record; }
    // Every call of the latest run as a tree, kept until the next run begins.
    CallTree &callTree() { return *m_callTree; }
    // The limit of the next run's record.
    void setStepLimit(std::size_t limit) { m_stepLimit = limit; }

    // While the user looks at an earlier step, the run is held before its next event.
    bool lookingBack() const { return m_lookingBack; }
    void setLookingBack(bool on);
    // Called when a new run begins while the user looks back, once the model holds the new
    // run's start.
    std::function<void()> leavePast;

    // Stepping: while on, a pause of the run ends on step() instead of after its time.
    bool stepping() const { return m_stepping; }
    void setStepping(bool on);
    // True while a pause waits for a step that has not been given yet.
    bool waitingForStep() const { return m_waitingForStep && !m_stepGiven; }
    void step();
    // A pause of a run waits for a step while stepping is on: begin returns whether it waits,
    // and the wait is over once a step is given or stepping is turned off.
    bool beginStepWait();
    bool stepWaitOver() const { return m_stepGiven || !m_stepping; }
    void endStepWait();

    // Told of a run's start and end, of every pause and stop, and of the stepping state. Pauses
    // come many times a second at full speed, and a run's start or end is followed or preceded
    // by one at once; the rest waits for the user.
    enum class Change { pause, runStartOrEnd, other };
    std::function<void(Change)> onChange;

    // Told every step of the trace once the model has taken it; it may hold the run meanwhile.
    enum class Step { runBegun, call, leave, pause, stopBegun, stopEnded, runEnded };
    std::function<void(Step)> onStep;

private:
    void changed(Change change = Change::other)
    {
        if (onChange)
            onChange(change);
    }
    void take(const Event &event);
    void stepped(Step step)
    {
        if (onStep)
            onStep(step);
    }

    std::function<Search()> m_chosenSearch;
    RunState m_state;
    std::vector<std::string> m_ownLines;
    RunRecord m_record;
    std::unique_ptr<CallTree> m_callTree;
    std::size_t m_stepLimit = RunRecord::defaultStepLimit;
    std::size_t m_changedFrom = 0;
    bool m_lookingBack = false;
    bool m_stepping = false;
    bool m_waitingForStep = false;
    bool m_stepGiven = false;
};

} // namespace runview
