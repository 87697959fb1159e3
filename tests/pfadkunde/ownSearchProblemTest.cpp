// What goes wrong in a student's file is shown at its line, and a run the user stops ends at
// once; either way the program goes on working after it.
#include "tests/pfadkunde/ownSearchRunFixture.h"

#include "tests/support/workFolder.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// The model solution with the line that reads `line` changed to `text`, or without it (nullptr).
QString modelWith(const QString &line, const char *text)
{
    QStringList lines = mazeModel().split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(line);
    if (at < 0)
        return {};
    if (text)
        lines[at] = QString::fromUtf8(text);
    else
        lines.removeAt(at);
    return lines.join(QLatin1Char('\n'));
}

struct ProblemCase
{
    const char *name;
    const char *line; // the line of the model solution changed
    const char *changed; // what it becomes; nullptr for a line left out
    const char *message; // the message line, %1 for the number of the line changed
    const char *openCalls; // how the open calls begin, below it; empty for no run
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
    // The line is found by its text, wherever the shipped file has it; a line left out gives its
    // number to the next, the search's first call.
    const int line = lineOf(mazeModel(), QString::fromUtf8(c.line));
    ASSERT_GT(line, 0) << c.line;
    source.text = modelWith(QString::fromUtf8(c.line), c.changed);
    chooseMode(false);
    runSeen();
    runview::RunModel &model = window->Ablauf->model();
    QString message = QString::fromUtf8(c.message);
    if (message.contains(QStringLiteral("%1")))
        message = message.arg(line);
    EXPECT_EQ(window->panMeldung->caption(), message);
    EXPECT_EQ(source.line, line);
    EXPECT_EQ(source.column, c.column);
    EXPECT_TRUE(source.message.startsWith(message)) << source.message.toStdString();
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

    source.text = mazeModel();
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
        ProblemCase {"SyntaxError", "def suche(zeile, spalte):", "def suche(zeile, spalte)",
                     "Syntaxfehler in Zeile %1, Spalte 25: Hier fehlt ein Doppelpunkt.", "", 25, 0},
        ProblemCase {"NameError", "    markieren(zeile, spalte)", "    markiren(zeile, spalte)",
                     "Fehler in Zeile %1: NameError: name 'markiren' is not defined",
                     "Offene Aufrufe: suche(6, 8)", 0, 1},
        ProblemCase {"EndlessRecursion", "    markieren(zeile, spalte)", nullptr,
                     "Die Suche ruft sich endlos auf: 1000 Aufrufe sind offen. Wird das Feld "
                     "markiert, bevor die Suche weitergeht?",
                     "Offene Aufrufe: suche(6, 8) → … → suche(6, 10) → suche(6, 11)", 0, 1000}),
    [](const testing::TestParamInfo<ProblemCase> &param) { return std::string(param.param.name); });

namespace {

enum class StopBy { escapeKey, stopButton };

struct StopCase
{
    const char *name;
    const char *file; // nullptr: the shipped model solution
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
    source.text = c.file ? QString::fromUtf8(c.file) : mazeModel();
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

    source.text = mazeModel();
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
                    StopCase {"EscapeInALongPause", nullptr, 4000, StopBy::escapeKey}),
    [](const testing::TestParamInfo<StopCase> &param) { return std::string(param.param.name); });
