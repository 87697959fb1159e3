// What goes wrong in a student's file is shown at its line, and a run the user stops ends at
// once; either way the program goes on working after it.
#include "tests/pfadkunde/ownSearchRunFixture.h"

#include "tests/support/workFolder.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// The model solution with one line changed, or without it (nullptr).
std::string modelWith(int line, const char *text)
{
    const QStringList lines = QString::fromUtf8(MazeModel).split(QLatin1Char('\n'));
    QStringList changed;
    for (int i = 0; i < lines.size(); ++i) {
        if (i + 1 != line)
            changed << lines[i];
        else if (text)
            changed << QString::fromUtf8(text);
    }
    return changed.join(QLatin1Char('\n')).toStdString();
}

struct ProblemCase
{
    const char *name;
    std::string file;
    const char *message; // the message line
    const char *openCalls; // how the open calls begin, below it; empty for no run
    int line;
    int column;
    int greatestDepth; // of the run stopped; 0 for none
};

void PrintTo(const ProblemCase &c, std::ostream *out)
{
    *out << c.name;
}

} // namespace

class OwnSearchProblem : public OwnSearchRun, public testing::WithParamInterface<ProblemCase>
{
};

TEST_P(OwnSearchProblem, IsShownAtItsLineAndTheProgramGoesOnWorking)
{
    const ProblemCase c = GetParam();
    source.text = QString::fromStdString(c.file);
    chooseMode(false);
    runSeen();
    runview::RunModel &model = window->Ablauf->model();
    EXPECT_EQ(window->panMeldung->caption(), QString::fromUtf8(c.message));
    EXPECT_EQ(source.line, c.line);
    EXPECT_EQ(source.column, c.column);
    EXPECT_TRUE(source.message.startsWith(QString::fromUtf8(c.message)))
        << source.message.toStdString();
    EXPECT_TRUE(source.message.contains(QString::fromUtf8(c.openCalls)))
        << source.message.toStdString();
    EXPECT_TRUE(window->btnRed->isEnabled());
    if (c.greatestDepth == 0) {
        // The run does not start: the board and "Ablauf" wait for the next Start.
        EXPECT_EQ(model.phase(), runview::Phase::noRun);
        EXPECT_TRUE(window->btnGreen->isEnabled());
    } else {
        EXPECT_EQ(model.counters().greatestDepth, c.greatestDepth);
        EXPECT_EQ(model.callTree().greatestDepth(), c.greatestDepth);
        EXPECT_FALSE(window->btnGreen->isEnabled());
    }

    source.text = QString::fromUtf8(MazeModel);
    chooseMode(false);
    const RunSeen next = runSeen();
    EXPECT_EQ(next.treeCalls, 433);
    EXPECT_EQ(next.stops, 4);
    EXPECT_EQ(next.log.back(), states::finished);
    EXPECT_EQ(source.line, -1) << "the problem is cleared at the next Start";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OwnSearchProblem,
    testing::Values(
        ProblemCase {"SyntaxError", modelWith(1, "def suche(zeile, spalte)"),
                     "Syntaxfehler in Zeile 1, Spalte 25: Hier fehlt ein Doppelpunkt.", "", 1, 25,
                     0},
        ProblemCase {"NameError", modelWith(7, "    markiren(zeile, spalte)"),
                     "Fehler in Zeile 7: NameError: name 'markiren' is not defined",
                     "Offene Aufrufe: suche(6, 8)", 7, 0, 1},
        ProblemCase {"EndlessRecursion", modelWith(7, nullptr),
                     "Die Suche ruft sich endlos auf: 1000 Aufrufe sind offen. Wird das Feld "
                     "markiert, bevor die Suche weitergeht?",
                     "Offene Aufrufe: suche(6, 8) → … → suche(6, 10) → suche(6, 11)", 7, 0, 1000}),
    [](const testing::TestParamInfo<ProblemCase> &param) { return std::string(param.param.name); });

namespace {

enum class StopBy { escapeKey, stopButton };

struct StopCase
{
    const char *name;
    const char *file;
    int pauseMs;
    StopBy by;
};

void PrintTo(const StopCase &c, std::ostream *out)
{
    *out << c.name;
}

} // namespace

// On the wall clock: a loop that never calls a function holds no pause to stop in.
class OwnSearchStop : public PfadkundeWindow, public testing::WithParamInterface<StopCase>
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->EigeneSuche = &source;
        // Without its wave files the run is silent, so that a stop takes no time of its own.
        silent.enter();
    }

    WorkFolder silent;
    FakeSource source;
};

TEST_P(OwnSearchStop, EndsTheRunWithinHalfASecondAndANewRunWorks)
{
    const StopCase c = GetParam();
    source.text = QString::fromUtf8(c.file);
    window->HM11Click(window.get());
    PauseMs = c.pauseMs;
    QElapsedTimer sinceStop;
    bool stopUsable = false;
    QTimer::singleShot(300, window.get(), [&] {
        stopUsable = window->btnRed->isEnabled();
        sinceStop.start();
        if (c.by == StopBy::escapeKey)
            userActions::typeKey(Qt::Key_Escape);
        else
            userActions::click(window->btnRed);
    });
    userActions::click(window->btnGreen);
    ASSERT_TRUE(sinceStop.isValid());
    EXPECT_LT(sinceStop.elapsed(), 500);
    EXPECT_TRUE(stopUsable);
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Der Lauf wurde abgebrochen ..."));
    EXPECT_FALSE(window->btnGreen->isEnabled());
    EXPECT_TRUE(window->btnRed->isEnabled());
    EXPECT_EQ(source.line, -1) << "a stop is no problem of the file";

    source.text = QString::fromUtf8(MazeModel);
    window->HM11Click(window.get());
    PauseMs = 0;
    runOpeningGates();
    EXPECT_EQ(window->Ablauf->model().callTree().size(), 433);
    EXPECT_EQ(window->panMeldung->caption(), states::finished);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, OwnSearchStop,
    testing::Values(StopCase {"EscapeInAnEndlessLoop", "while True: pass\n", 0, StopBy::escapeKey},
                    StopCase {"StopButtonInAnEndlessLoop", "while True:\n    pass\n", 0,
                              StopBy::stopButton},
                    StopCase {"EscapeInALongPause", MazeModel, 4000, StopBy::escapeKey}),
    [](const testing::TestParamInfo<StopCase> &param) { return std::string(param.param.name); });
