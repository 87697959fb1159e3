// The functions of an own search, in German and without import: the built-in searches' own pieces,
// so that the student's file does exactly what the pseudo-code says at each line.
#include "pfadkunde/ownSearch.h"

#include "pfadkunde/ownSearchNames.h"
#include "pfadkunde/searches.h"
#include "pfadkunde/uDefin.h"
#include "pfadkunde/uPfadkunde.h"
#include "pyrunner/runner.h"

#include <cstdint>

namespace {

// A host function's step: refused once the user has stopped the run, and a stop in its pause or
// at its gate ends the Python code, not just the step.
template<class F> auto Guard(F Step) -> decltype(Step())
{
    if (StopAsked)
        throw pyrunner::Stop();
    try {
        return Step();
    } catch (const RunStopped &) {
        throw pyrunner::Stop();
    }
}

// A square of the queens' board: rows and columns 1..N.
bool OnSquare(int Row, int Col)
{
    return Row >= 1 && Row <= QueenCount && Col >= 1 && Col <= QueenCount;
}

} // namespace

void DefineMazeFunctions(pyrunner::Runner &Runner, MazeSearch &Search)
{
    Runner.define(OwnSearchNames::Start,
                  [&Search] { return Guard([&] { return Search.FindStart(); }); });
    Runner.define(OwnSearchNames::Free, [&Search](int Row, int Col) {
        return Guard([&] { return Search.IsFree(Row, Col); });
    });
    Runner.define(OwnSearchNames::Exit, [&Search](int Row, int Col) {
        return Guard([&] { return Search.IsExit(Row, Col); });
    });
    Runner.define(OwnSearchNames::Mark,
                  [&Search](int Row, int Col) { Guard([&] { Search.Mark(Row, Col); }); });
    Runner.define(OwnSearchNames::Clear,
                  [&Search](int Row, int Col) { Guard([&] { Search.Unmark(Row, Col); }); });
    // The exit's message, sound and gate, wherever the code calls it.
    Runner.define(OwnSearchNames::Report,
                  [&Search](int, int) { Guard([&] { Search.ExitReached(); }); });
}

void DefineQueensFunctions(pyrunner::Runner &Runner, QueensSolver &Solver)
{
    Runner.defineConstant(OwnSearchNames::Count, QueenCount);
    // Beyond the square every field counts as attacked, and no queen can stand there.
    Runner.define(OwnSearchNames::Attacked, [](int Row, int Col) {
        return Guard([&] {
            return !OnSquare(Row, Col) || Queens.IsAttacked(std::uint8_t(Row), std::uint8_t(Col));
        });
    });
    Runner.define(OwnSearchNames::Place, [](int Row, int Col) {
        Guard([&] {
            if (OnSquare(Row, Col))
                Queens.PlaceQueen(std::uint8_t(Row), std::uint8_t(Col));
        });
    });
    Runner.define(OwnSearchNames::Remove, [](int Row, int Col) {
        Guard([&] {
            if (OnSquare(Row, Col))
                Queens.RemoveQueen(std::uint8_t(Row), std::uint8_t(Col));
        });
    });
    Runner.define(OwnSearchNames::Solution, [&Solver] { Guard([&] { Solver.ShowSolution(); }); });
}
