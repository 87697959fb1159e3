// "Ablauf" with a search of the student's own: no questions from the built-in search's run ahead,
// and the page "Programm" follows the student's file.
#include "tests/support/pfadkunde/ownSearchFiles.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "runview/model/predictions.h"
#include "tests/runview/questionLog.h"
#include "tests/support/shownView.h"
#include "tests/support/testClock.h"
#include "tests/support/userActions.h"

#include <memory>
#include <optional>

class OwnSearchView : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->EigeneSuche = &source;
        source.text = ownSearchFiles::mazeModel();
        window->HM11Click(window.get());
    }

    TestClock clock;
    ownSearchFiles::FakeSource source;
};

TEST_F(OwnSearchView, WithPredictionsOnAsksNothingAndRunsThrough)
{
    ASSERT_NO_FATAL_FAILURE(openView());
    questionLog::turnOn(*window->Ablauf, 1);
    const runview::Predictions &predictions = window->Ablauf->predictions();
    // Any question would hold the run: it is counted and answered, so that the run goes on.
    int asked = 0;
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil([&, done] {
        if (predictions.open()) {
            ++asked;
            window->Ablauf->predictions().answer(0);
        } else if (window->panTor->isVisible()) {
            userActions::click(window->panTor);
        }
        return *done;
    });
    userActions::click(window->btnGreen);
    *done = true;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(predictions.asked(), 0);
    EXPECT_EQ(window->Ablauf->model().counters().stops, 4);
    EXPECT_EQ(window->panMeldung->caption(), states::finished);
}

TEST_F(OwnSearchView, TheProgramPageAndTheTreeFollowTheStudentsCode)
{
    ASSERT_NO_FATAL_FAILURE(openView());
    // The file ends with a newline, after which Python counts no line.
    const QStringList file = source.text.chopped(1).split(QLatin1Char('\n'));
    QStringList code;
    std::optional<shownView::ShownStep> atFirstExit;
    runOpeningGates([&] {
        if (atFirstExit)
            return;
        atFirstExit = shown();
        const runview::LineList *list = shownView::codeList(view());
        for (int i = 0; i < list->count(); ++i)
            code << list->line(i);
    });
    ASSERT_TRUE(atFirstExit.has_value());
    EXPECT_EQ(code, file);
    ASSERT_GE(atFirstExit->line, 0);
    EXPECT_EQ(file[atFirstExit->line], QStringLiteral("        melden(zeile, spalte)"));
    ASSERT_FALSE(atFirstExit->calls.isEmpty());
    EXPECT_EQ(atFirstExit->calls.front(), QStringLiteral("suche(6, 8): links"));
    EXPECT_EQ(atFirstExit->calls.back(), QStringLiteral("suche(12, 20): Ausgang erreicht"));

    runview::CallTreePage *page = shownView::showTreePage(view());
    ASSERT_NE(page, nullptr);
    const QStringList lines = shownView::treeLines(page);
    ASSERT_EQ(lines.size(), 433);
    EXPECT_EQ(lines.front(), QStringLiteral("suche(6, 8): 4 Ausgänge darunter"));
    EXPECT_EQ(lines[1], QStringLiteral("  suche(6, 9): Sackgasse"));
}

// A step of the past is told with the student's names too, on the timeline and in the phase line.
TEST_F(OwnSearchView, StepsOfThePastNameTheCallsAsTheCodeWroteThem)
{
    ASSERT_NO_FATAL_FAILURE(openView());
    runOpeningGates([] {});
    const runview::RunRecord &record = window->Ablauf->model().record();
    std::size_t call = 2;
    while (record.eventOf(call).kind != runview::Event::call)
        ++call;
    view()->timeline()->moveTo(call);
    const QString line = view()->timeline()->stepLine();
    EXPECT_EQ(line,
              QStringLiteral("Schritt %1 von %2: suche(6, 8) versucht rechts")
                  .arg(call)
                  .arg(record.lastStep()));
    const QString phase = shownView::phaseLine(view())->text();
    EXPECT_TRUE(phase.startsWith(QStringLiteral("Rückblick: suche("))) << phase.toStdString();
}
