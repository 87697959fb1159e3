// The state of a traced run: its open calls, its counters and where it waits. No window.
#pragma once

#include "searchCode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace runview {

class CallTree;

struct Cell
{
    std::int32_t row = 0;
    std::int32_t col = 0;
};

enum class Direction { none, right, down, left, up };

// The direction of a step to a neighbouring cell; none for any other.
Direction directionTo(Cell from, Cell to);

struct OpenCall
{
    Cell cell;
    int callsMade = 0;
    // Where its latest call went, from this call's cell.
    Direction trying = Direction::none;
    bool marked = false;
};

enum class Phase { noRun, running, pause, stop, finished };

// The queens' markers where the program keeps them; the model only reads them.
struct QueensMarkers
{
    const std::uint8_t *queenColumn = nullptr; // by row, 1..count
    const std::uint8_t *columnTaken = nullptr; // by column, 1..count
    const std::uint8_t *sumTaken = nullptr; // by row + column, 2..2 count
    const std::uint8_t *diffTaken = nullptr; // by row - column + diffBias
    int diffBias = 0;
    std::int32_t count = 0;
};

struct Counters
{
    int calls = 0;
    int greatestDepth = 0;
    int markedNow = 0;
    int entered = 0;
    int pauses = 0;
    // Exits reached, or solutions shown.
    int stops = 0;
};

class RunModel
{
public:
    // `chosenSearch` tells which search the program would run next, shown before the first run.
    explicit RunModel(std::function<Search()> chosenSearch = {});
    ~RunModel();
    RunModel(const RunModel &) = delete;
    RunModel &operator=(const RunModel &) = delete;

    // Fed by the traces of runTrace.h.
    void beginRun(Search search, const QueensMarkers &markers = {});
    void endRun();
    void enterCall(Cell cell);
    void leaveCall();
    void notePause();
    void beginStop();
    void endStop();

    Search search() const;
    Phase phase() const { return m_phase; }
    bool running() const { return m_phase != Phase::noRun && m_phase != Phase::finished; }
    // The line of the search's code being executed, or -1.
    int codeLine() const { return m_line; }
    const std::vector<OpenCall> &openCalls() const { return m_calls; }
    int depth() const { return int(m_calls.size()); }
    const Counters &counters() const { return m_counters; }
    // Every placement leads to the next row's call or to a solution.
    int queensSet() const { return m_counters.calls - 1 + m_counters.stops; }
    const QueensMarkers &markers() const { return m_markers; }
    // Every call of the run so far, kept until the next run.
    CallTree &callTree() { return *m_callTree; }
    // The steps of the run so far: its calls, returns, pauses and stops.
    std::int64_t steps() const { return m_steps; }

    // The queen of a row of the queens' run, the column last set there; 0 for none.
    int queenColumn(std::int32_t row) const;
    // The lowest index of the open calls whose text may have changed since the last call.
    std::size_t takeChangedFrom();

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

private:
    void changed(Change change = Change::other)
    {
        if (onChange)
            onChange(change);
    }
    void noteChangedFrom(std::size_t index) { m_changedFrom = std::min(m_changedFrom, index); }

    std::function<Search()> m_chosenSearch;
    Search m_search = Search::maze;
    Phase m_phase = Phase::noRun;
    int m_line = -1;
    std::vector<OpenCall> m_calls;
    std::size_t m_changedFrom = 0;
    Counters m_counters;
    QueensMarkers m_markers;
    std::unique_ptr<CallTree> m_callTree;
    std::int64_t m_steps = 0;
    bool m_stepping = false;
    bool m_waitingForStep = false;
    bool m_stepGiven = false;
};

} // namespace runview
