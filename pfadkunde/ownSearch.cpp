// The run of an own search: the file checked, then run under the maze's or the queens' trace,
// every call of the file's functions a call of the record, and its end shown like the demo's.
#include "pfadkunde/ownSearch.h"

#include "pfadkunde/ownSearchSource.h"
#include "pfadkunde/searches.h"
#include "pfadkunde/uDefin.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/panel.h"
#include "platform/core/messagePump.h"
#include "pyrunner/runner.h"
#include "runview/trace/runTrace.h"

#include <charconv>
#include <string>

namespace {

// The cell a call names: its first two arguments where they are whole numbers, the queens' row
// alone where it has one.
runview::Cell CellOf(const pyrunner::Call &Call)
{
    int Numbers[2] = {0, 0};
    for (std::size_t i = 0; i < 2 && i < Call.arguments.size(); ++i) {
        const std::string &Text = Call.arguments[i];
        const auto [End, Error]
            = std::from_chars(Text.data(), Text.data() + Text.size(), Numbers[i]);
        if (Error != std::errc() || End != Text.data() + Text.size())
            return {-1, -1};
    }
    return {Numbers[0], Numbers[1]};
}

// The run as the record hears it; the window stays responsive in code that calls no function.
class RunObserver : public pyrunner::Observer
{
public:
    void called(const pyrunner::Call &Call) override
    {
        runview::enterCall(CellOf(Call), Call.text);
    }
    void lineReached(int Line) override { runview::noteLine(Line - 1); }
    void returned(const pyrunner::Call &, const std::string &) override { runview::leaveCall(); }
    void keepAlive() override
    {
        platform::processMessages();
        if (StopAsked)
            throw pyrunner::Stop();
    }
};

// Runs the file; a run that does not reach its end leaves by the stop, the board as it stands.
void RunFile(pyrunner::Runner &Runner, const std::string &Source, pyrunner::RunResult &Result)
{
    RunObserver Observer;
    Result = Runner.run(Source, Observer);
    if (Result.end != pyrunner::RunEnd::finished)
        throw RunStopped();
}

// The file's lines as Python numbers them, for "Ablauf" to show.
runview::OwnCode CodeOf(const std::string &Source)
{
    runview::OwnCode Code;
    std::size_t From = 0;
    while (From < Source.size()) {
        std::size_t End = Source.find('\n', From);
        if (End == std::string::npos)
            End = Source.size();
        std::string Line = Source.substr(From, End - From);
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        Code.lines.push_back(std::move(Line));
        From = End + 1;
    }
    return Code;
}

void ShowProblem(TfrmPfadkunde &Window, const pyrunner::Problem &Problem)
{
    Window.panMeldung->setCaption(QString::fromStdString(Problem.message));
    Window.EigeneSuche->ShowProblem(Problem.line, Problem.column,
                                    QString::fromStdString(Problem.text()));
}

} // namespace

bool OwnSearchInUse(const TfrmPfadkunde &Window)
{
    return Window.EigeneSuche && Window.EigeneSuche->InUse();
}

void RunOwnSearch(TfrmPfadkunde &Window)
{
    const std::string Source = Window.EigeneSuche->Source().toStdString();
    Window.EigeneSuche->ClearProblem();
    pyrunner::Runner Runner;
    if (const pyrunner::Problem Problem = Runner.check(Source); !Problem.empty()) {
        ShowProblem(Window, Problem);
        Window.SetButtonState(TfrmPfadkunde::btEnabled);
        return;
    }
    const runview::OwnCode Code = CodeOf(Source);
    pyrunner::RunResult Result;
    Window.RunUntilStopped(true, [&] {
        if (ActiveDemo == dmQueens) {
            Window.RunQueensWith(
                [&] {
                    QueensSolver Solver(Window.Board, Queens, Window);
                    DefineQueensFunctions(Runner, Solver);
                    RunFile(Runner, Source, Result);
                },
                &Code);
            return;
        }
        Window.RunMazeWith(
            [&] {
                MazeSearch Search(Window.Board, Window);
                DefineMazeFunctions(Runner, Search);
                RunFile(Runner, Source, Result);
                Search.Finish();
            },
            &Code);
    });
    if (Result.end == pyrunner::RunEnd::failed)
        ShowProblem(Window, Result.problem);
}
