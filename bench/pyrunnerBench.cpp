// The cost of an own search: Python's first start, its memory, and the model solution's run on
// Pfadkunde's maze beside the same host calls made directly from C++.
#include "bench/benchReport.h"
#include "bench/shippedSearch.h"
#include "pfadkunde/uDefin.h"
#include "platform/testing/processMemory.h"
#include "pyrunner/runner.h"

#include <cstring>
#include <functional>

namespace {

// The model solution as Pfadkunde ships it.
const std::string &modelSearch()
{
    // Read from disk at the first call only. main makes that call before any timing, so the file
    // access is in none of the figures.
    static const std::string text = bench::shippedSearch("musterloesung.py");
    return text;
}

// The board as a host keeps it, cells as their character codes (CellCode); the pause after a mark
// and a clear is the built-in search's at pause 0, until the millisecond tick has moved on, or none
// at all.
struct Board
{
    explicit Board(bool pauses) : withPauses(pauses)
    {
        // Each board works on its own copy, because a search changes the cells while it runs.
        std::memcpy(cells, MazeBoard, sizeof cells);
    }

    bool is(int row, int col, CellKind kind) const { return at(row, col) == CellCode[kind]; }
    unsigned char at(int row, int col) const
    {
        // Cells beyond the edge count as wall, so a search may ask for any neighbour without
        // checking its range.
        const bool onBoard = row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
        return onBoard ? cells[row][col] : CellCode[ckWall];
    }
    void pause() const
    {
        if (!withPauses)
            return;
        // Spins instead of sleeping. Begun at 5.3 ms it ends when the clock reaches 6 ms, after
        // 0.7 ms; pauses that follow closely on one another last nearly a full millisecond.
        const std::int64_t tick = bench::nowNs() / 1'000'000;
        while (bench::nowNs() / 1'000'000 == tick) { }
    }
    void set(int row, int col, CellKind kind)
    {
        cells[row][col] = CellCode[kind];
        ++steps;
        pause();
    }
    // Finds the start cell and turns it into a free one, since a search enters free cells and
    // exits only. Without a start it gives {-1, -1}, which at() reads as wall, so that
    // searchDirectly ends at once.
    std::pair<int, int> start()
    {
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardCols; ++col) {
                if (is(row, col, ckStart)) {
                    cells[row][col] = CellCode[ckFree];
                    return {row, col};
                }
            }
        }
        return {-1, -1};
    }

    BoardTable cells;
    bool withPauses;
    int steps = 0;
    int exits = 0;
};

// The host's functions on whichever board `board` points to.
void defineBoard(pyrunner::Runner &runner, Board *&board)
{
    // The functions refer to the caller's pointer, not to the board it holds at this moment. The
    // caller can therefore switch boards between runs, but the pointer must outlive the last run
    // and hold a live board during each.
    runner.define("start", [&] { return board->start(); });
    runner.define("frei", [&](int row, int col) { return board->is(row, col, ckFree); });
    runner.define("ausgang", [&](int row, int col) { return board->is(row, col, ckExit); });
    runner.define("markieren", [&](int row, int col) { board->set(row, col, ckMark); });
    runner.define("loeschen", [&](int row, int col) { board->set(row, col, ckFree); });
    runner.define("melden", [&](int, int) { ++board->exits; });
}

// The same calls of the host, by the same search written in C++.
void searchDirectly(Board &board)
{
    // The lambda calls itself through this std::function, which it captures by reference.
    std::function<void(int, int)> search = [&](int row, int col) {
        if (!board.is(row, col, ckFree) && !board.is(row, col, ckExit))
            return;
        // An exit is counted but not marked, so it adds no steps and can be reached again by
        // another way.
        if (board.is(row, col, ckExit)) {
            ++board.exits;
            return;
        }
        // The mark makes the cell no longer free, which keeps the calls below from coming back to
        // it and recursing without end.
        board.set(row, col, ckMark);
        search(row, col + 1);
        search(row + 1, col);
        search(row, col - 1);
        search(row - 1, col);
        // Clearing on the way back opens the cell to other ways. Each free cell entered thus adds
        // two to steps, one for the mark and one for this.
        board.set(row, col, ckFree);
    };
    const auto [row, col] = board.start();
    search(row, col);
}

// What a host hears and keeps of each event, as the record of "Ablauf" would.
struct Counter : pyrunner::Observer
{
    void called(const pyrunner::Call &call) override { lastCall = call.text.size(), ++calls; }
    void lineReached(int line) override { lastLine = line; }
    std::size_t lastCall = 0;
    int calls = 0;
    int lastLine = 0;
    std::int64_t firstLineNs = 0;
};

// Adds the time of the first line to what Counter keeps; 0 stands for not reached yet, so later
// lines do not overwrite it.
struct FirstLine : Counter
{
    void lineReached(int line) override
    {
        if (firstLineNs == 0)
            firstLineNs = bench::nowNs();
        Counter::lineReached(line);
    }
};

double msSince(std::int64_t startNs)
{
    return double(bench::nowNs() - startNs) / 1e6;
}

// Has to be the first use of Python in the process, because a later run would find the library
// loaded. The memory is read before the runner exists, so that whatever the runner itself takes is
// counted too.
void measureFirstRun()
{
    const MemoryUse before = memoryUse();
    pyrunner::Runner runner;
    Board board(false);
    Board *current = &board;
    defineBoard(runner, current);
    FirstLine first;
    const std::int64_t start = bench::nowNs();
    runner.run(modelSearch(), first);
    const double toFirstLine = double(first.firstLineNs - start) / 1e6;
    const double whole = msSince(start);
    const MemoryUse after = memoryUse();
    bench::print({"Own search, first run in the process: start to its first line, ms (whole run)",
                  bench::fixed(toFirstLine, 1) + " (" + bench::fixed(whole, 1) + ")", "—", "≤ 300",
                  bench::verdict(toFirstLine <= 300)});
    // Counted in units of 2^20 bytes: 26,214,400 bytes more make exactly 25.0 and still pass.
    const double addedMb = double(after.peakResident - before.resident) / (1 << 20);
    bench::print({"Own search, memory that Python adds (peak resident after less resident "
                  "before), MB",
                  bench::fixed(addedMb, 1), "—", "≤ 25", bench::verdict(addedMb <= 25)});
}

// Times the model solution and searchDirectly in turn, each on a fresh board, with one runner for
// all rounds.
void measureRuns(const bench::Options &options, bool pauses)
{
    std::vector<double> python;
    std::vector<double> direct;
    int steps = 0;
    pyrunner::Runner runner;
    // Null is enough for defining the functions, as they follow the pointer only when a search
    // calls them.
    Board *current = nullptr;
    defineBoard(runner, current);
    for (int i = 0; i < options.runs() * 3; ++i) {
        Board ours(pauses);
        // The board lives for one round only, so the pointer is set anew before each run.
        current = &ours;
        Counter counter;
        std::int64_t start = bench::nowNs();
        const pyrunner::RunResult result = runner.run(modelSearch(), counter);
        python.push_back(msSince(start));
        // One failed run ends the measurement without a row of figures, and the runner's own
        // problem text is printed.
        if (result.end != pyrunner::RunEnd::finished) {
            bench::printFailure("Own search, the model solution",
                                QString::fromStdString(result.problem.text()));
            return;
        }
        steps = ours.steps;
        Board theirs(pauses);
        start = bench::nowNs();
        searchDirectly(theirs);
        direct.push_back(msSince(start));
    }
    const double ratio = bench::medianOf(python) / bench::medianOf(direct);
    // The extra time is spread over the marks and clears of one run. Medians of 210 and 200 ms
    // with 200 steps give a ratio of 1.05 and 50 µs per step.
    const double extraUs = (bench::medianOf(python) - bench::medianOf(direct)) * 1000 / steps;
    const QString what = pauses ? "at pause 0 (the tick moves on after each mark and clear)"
                                : "with host functions that cost nothing";
    // Only the runs with pauses are held to a limit; without them the ratio is printed with no
    // verdict.
    bench::print({"Own search, the model solution on the maze " + what
                      + ": Python / the same "
                        "host calls from C++, ms (median); beyond, µs per step",
                  bench::fixed(bench::medianOf(python), 2) + " / "
                      + bench::fixed(bench::medianOf(direct), 3) + " = " + bench::fixed(ratio, 3)
                      + " ×; " + bench::fixed(extraUs, 1),
                  "—", pauses ? "≤ 1.10 ×" : "—", pauses ? bench::verdict(ratio <= 1.10) : "—"});
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    if (modelSearch().empty()) {
        bench::printFailure("Own search", "**the shipped model solution could not be read**");
        return 1;
    }
    // Comes before measureRuns, which would otherwise take the cold start away from it.
    measureFirstRun();
    measureRuns(options, false);
    measureRuns(options, true);
    return 0;
}
