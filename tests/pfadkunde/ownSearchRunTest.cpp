// An own search: the student's file, run by "Start" in place of the built-in search, gives the
// built-in run event by event; what goes wrong is shown at the student's line, and the program
// goes on working after it.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/ownSearchSource.h"
#include "platform/sound/wavePlayer.h"
#include "runview/model/callTree.h"
#include "runview/model/runModel.h"
#include "tests/support/testClock.h"

#include <tuple>

namespace {

// The tab "Eigene Suche" as the run sees it: the file's text, the box, the problem shown.
class FakeSource : public OwnSearchSource
{
public:
    bool InUse() const override { return inUse; }
    QString Source() const override { return text; }
    void ShowProblem(int Line, int Column, const QString &Message) override
    {
        line = Line;
        column = Column;
        message = Message;
    }
    void ClearProblem() override
    {
        line = column = -1;
        message.clear();
    }

    bool inUse = true;
    QString text;
    int line = -1;
    int column = -1;
    QString message;
};

const char *const MazeModel = R"(def suche(zeile, spalte):
    if not frei(zeile, spalte) and not ausgang(zeile, spalte):
        return
    if ausgang(zeile, spalte):
        melden(zeile, spalte)
        return
    markieren(zeile, spalte)
    suche(zeile, spalte + 1)
    suche(zeile + 1, spalte)
    suche(zeile, spalte - 1)
    suche(zeile - 1, spalte)
    loeschen(zeile, spalte)

suche(*start())
)";

const char *const MazeLoop = R"(RICHTUNGEN = [(0, 1), (1, 0), (0, -1), (-1, 0)]

def suche(z, s):
    if ausgang(z, s):
        melden(z, s)
    elif frei(z, s):
        markieren(z, s)
        for dz, ds in RICHTUNGEN:
            suche(z + dz, s + ds)
        loeschen(z, s)

z, s = start()
suche(z, s)
)";

const char *const QueensModel = R"(def versuche(zeile):
    for spalte in range(1, N + 1):
        if bedroht(zeile, spalte):
            continue
        setzen(zeile, spalte)
        if zeile < N:
            versuche(zeile + 1)
        else:
            loesung()
        entfernen(zeile, spalte)

versuche(1)
)";

using EventSeen = std::tuple<int, int, int, int>;

// What the user and the record see of a whole run.
struct RunSeen
{
    std::vector<EventSeen> events;
    QStringList log; // messages and sounds, in order
    int treeCalls = 0;
    int stops = 0;
    QStringList board;
    bool green = false;
    bool red = false;
    bool operator==(const RunSeen &) const = default;
};

void PrintTo(const RunSeen &s, std::ostream *out)
{
    *out << s.events.size() << " events, " << s.treeCalls << " calls, " << s.stops << " stops, "
         << "green " << s.green << ", red " << s.red
         << ", log: " << s.log.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

class OwnSearchRun : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->EigeneSuche = &source;
    }

    // The maze, or the eight queens.
    void chooseMode(bool queens)
    {
        if (!queens) {
            window->HM11Click(window.get());
            return;
        }
        window->HM12Click(window.get());
        pickQueens(0);
    }

    // Starts the run, opens every gate, and tells what the run showed.
    RunSeen runSeen()
    {
        RunSeen seen;
        QObject watch;
        QObject::connect(window->panMeldung, &platform::Panel::captionChanged, &watch,
                         [&](const QString &t) {
                             if (!t.isEmpty())
                                 seen.log << t;
                         });
        QObject::connect(platform::WavePlayer::instance(), &platform::WavePlayer::started, &watch,
                         [&](const QString &f) { seen.log << "play " + f; });
        runOpeningGates();
        const runview::RunModel &model = window->Ablauf->model();
        model.record().forEachEvent([&](const runview::Event &e) {
            seen.events.emplace_back(e.kind, e.value, e.row, e.col);
        });
        seen.treeCalls = window->Ablauf->model().callTree().size();
        seen.stops = model.counters().stops;
        for (int r = 0; r < window->Anzeigefeld->rowCount(); ++r) {
            for (int c = 0; c < window->Anzeigefeld->colCount(); ++c)
                seen.board << window->Anzeigefeld->cell(c, r);
        }
        seen.green = window->btnGreen->isEnabled();
        seen.red = window->btnRed->isEnabled();
        return seen;
    }

    // The run of a mode with the box off, the built-in one, and then with it on.
    std::pair<RunSeen, RunSeen> builtInAndOwn(bool queens)
    {
        source.inUse = false;
        chooseMode(queens);
        RunSeen builtIn = runSeen();
        source.inUse = true;
        chooseMode(queens);
        return {builtIn, runSeen()};
    }

    TestClock clock;
    FakeSource source;
};

TEST_F(OwnSearchRun, TheModelSolutionAndALoopOverFourDirectionsGiveTheBuiltInMazeRun)
{
    for (const char *file : {MazeModel, MazeLoop}) {
        SCOPED_TRACE(file);
        source.text = QString::fromUtf8(file);
        const auto [builtIn, own] = builtInAndOwn(false);
        EXPECT_EQ(own, builtIn);
        EXPECT_EQ(own.treeCalls, 433);
        EXPECT_EQ(own.stops, 4);
        EXPECT_EQ(own.log.back(), states::finished);
        EXPECT_EQ(source.line, -1) << "no problem shown";
    }
}

TEST_F(OwnSearchRun, TheQueensModelSolutionGivesTheBuiltInRunWith92Solutions)
{
    source.text = QString::fromUtf8(QueensModel);
    const auto [builtIn, own] = builtInAndOwn(true);
    EXPECT_EQ(own, builtIn);
    EXPECT_EQ(own.stops, 92);
    EXPECT_EQ(SolutionCount, 92);
}
