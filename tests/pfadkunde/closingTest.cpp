// The close question: No keeps everything, Yes ends the program at once or right after the run.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/core/application.h"
#include "platform/testing/testClock.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Checks the question as the user sees it.
void expectCloseQuestion(QMessageBox *box)
{
    EXPECT_EQ(box->text(), QStringLiteral("  Mit <Ja> können Sie das Programm beenden ...  "));
    EXPECT_EQ(box->windowTitle(), QStringLiteral(" Programm beenden"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    QStringList labels;
    for (QAbstractButton *b : box->buttons())
        labels << userActions::plainText(b->text());
    // The order of the buttons depends on the platform, so the labels are sorted before they are
    // compared.
    labels.sort();
    EXPECT_EQ(labels, (QStringList {QStringLiteral("Ja"), QStringLiteral("Nein")}));
    // The line below follows this pointer, so a missing default button has to end the check here.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(userActions::plainText(box->defaultButton()->text()), QStringLiteral("Ja"));
}

enum class CloseWay { SubmenuBeenden, BarBeenden, AccessKey, WindowSystem };

struct CloseCase
{
    const char *name;
    CloseWay way;
};

// Lets GoogleTest name the case in a failure message instead of printing the struct's bytes.
void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

// In milliseconds, and far above the 1000 ms the tests allow for ending, so a slow end and a
// hanging program can be told apart.
constexpr int failsafeMs = 20000;

} // namespace

// The parameter comes in through an interface, as the program fixture is already a test class.
// That also lets CloseDuringRun inherit the helpers and use them in plain tests, which have no
// parameter and must not call GetParam().
class Closing : public PfadkundeProgram, public testing::WithParamInterface<CloseCase>
{
protected:
    void requestClose(CloseWay way)
    {
        switch (way) {
        case CloseWay::SubmenuBeenden:
            choose(window->HM14);
            break;
        case CloseWay::BarBeenden:
            choose(window->HM30);
            break;
        case CloseWay::AccessKey:
            // Alt+B is the access key of the bar's own item, whose caption is "&Beenden".
            QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
            break;
        case CloseWay::WindowSystem:
            // Closes the window's handle and not the widget, so that the request reaches the
            // program from the window system's side.
            window->windowHandle()->close();
            break;
        }
    }

    // Runs the main loop until the program ends; false if only the failsafe ended it.
    bool runMainLoop() { return userActions::runMainLoop(failsafeMs) == 0; }
};

TEST_P(Closing, NoKeepsTheProgramInTheTitle)
{
    start();
    int asked = 0;
    userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *box) {
        ++asked;
        expectCloseQuestion(box);
    });
    requestClose(GetParam().way);
    // The count goes up while the box is still open, so the wait also covers its closing; only
    // then is the state worth checking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1 && !userActions::openMessageBox(); }));
    EXPECT_FALSE(platform::Application::terminated());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state(), states::title);
}

TEST_P(Closing, YesWithoutARunEndsTheProgramAtOnce)
{
    start();
    int asked = 0;
    QElapsedTimer sinceAnswer;
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *box) {
        ++asked;
        expectCloseQuestion(box);
        // Measures from the answer, so the time taken to open the question does not count towards
        // the limit.
        sinceAnswer.start();
    });
    // Deferred until the main loop is running, because the close has to end that loop; called
    // directly, it would come before there is one.
    QTimer::singleShot(0, window.get(), [&] { requestClose(GetParam().way); });
    EXPECT_TRUE(runMainLoop()) << "the main loop ended by the close, not by the failsafe";
    EXPECT_EQ(asked, 1);
    EXPECT_LT(sinceAnswer.elapsed(), 1000);
    EXPECT_TRUE(platform::Application::terminated());
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, Closing,
                         testing::Values(CloseCase {"SubmenuBeenden", CloseWay::SubmenuBeenden},
                                         CloseCase {"BarBeenden", CloseWay::BarBeenden},
                                         CloseCase {"AccessKey", CloseWay::AccessKey},
                                         CloseCase {"WindowSystem", CloseWay::WindowSystem}),
                         [](const auto &param) { return std::string(param.param.name); });

// During a run only the window system can ask for the close; the run still goes on to its end.
class CloseDuringRun : public Closing
{
protected:
    // A close from inside the run, answered Yes or No: either way the run is held while asked.
    void closeFromInsideTheRun(bool yes)
    {
        ++closes;
        int asked = 0;
        // Set up before the close, which does not return until the question has been answered.
        userActions::answerMessageBox(yes ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                      [&](QMessageBox *box) {
                                          ++asked;
                                          expectCloseQuestion(box);
                                      });
        window->windowHandle()->close();
        EXPECT_EQ(asked, 1) << "the question was asked and answered before the run went on";
        // Holds for both answers because the tests say Yes at the first close: a later No does not
        // take that back. A first call with No would fail here.
        EXPECT_TRUE(platform::Application::terminated());
        EXPECT_TRUE(window->isVisible()) << "the window stays until the run is over";
        EXPECT_FALSE(window->btnGreen->isEnabled());
        EXPECT_FALSE(window->btnRed->isEnabled());
    }

    // Starts the run from the main loop and notes when its click handler has returned.
    void startRunFromTheMainLoop(const std::function<void()> &atGate)
    {
        // The run starts as an event of the main loop, as a user's click would. The lambda copies
        // atGate because the caller's function object may be gone by the time it runs.
        QTimer::singleShot(0, window.get(), [this, atGate] {
            runOpeningGates([this, atGate] {
                // Counted before the action is called, so that at the first gate the action
                // already sees 1.
                ++gates;
                EXPECT_TRUE(window->isVisible()) << "the window stays usable";
                // An empty function means there is nothing extra to do at a gate; calling it would
                // throw.
                if (atGate)
                    atGate();
            });
            // Reached only when the whole run is over. Had the main loop been left without the run
            // finishing, this would still be false.
            runReturned = true;
            sinceRunReturned.start();
        });
    }

    int closes = 0;
    int gates = 0;
    bool runReturned = false;
    QElapsedTimer sinceRunReturned;
};

TEST_F(CloseDuringRun, QueensRunShowsEverySolutionThenTheProgramEnds)
{
    start();
    choose(window->HM12);
    // Selects an entry by index: the list starts with eight queens at 0, so entry 3 is five
    // queens, which have ten solutions.
    pickQueens(3);
    startRunFromTheMainLoop([this] {
        EXPECT_EQ(window->panMeldung->caption().left(8), QStringLiteral("Lösung #"));
        // Yes at the first gate and No at the fourth, so the program has already agreed to end
        // when it is asked again.
        if (gates == 1)
            closeFromInsideTheRun(true);
        else if (gates == 4)
            closeFromInsideTheRun(false);
    });
    EXPECT_TRUE(runMainLoop()) << "the program ended, not the failsafe";
    EXPECT_TRUE(runReturned);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(gates, 10) << "every solution was still shown and waited on";
    EXPECT_EQ(SolutionCount, 10);
    EXPECT_LT(sinceRunReturned.elapsed(), 1000) << "the program ended right after the run";
    EXPECT_EQ(state(), states::queensFinished) << "the run left its end state behind";
}

TEST_F(CloseDuringRun, MazeRunMakesEveryPauseAndStopThenTheProgramEnds)
{
    TestClock clock;
    start();
    choose(window->HM11);
    clock.onIdle = [this, &clock] {
        // Two pauses well apart, both in the middle of the run. Comparing for equality asks for
        // each close once.
        if (clock.idleCount() == 10)
            closeFromInsideTheRun(true);
        else if (clock.idleCount() == 150)
            closeFromInsideTheRun(false);
    };
    // No action at the gates: they are just opened, and the closes come from the pauses instead.
    startRunFromTheMainLoop({});
    EXPECT_TRUE(runMainLoop()) << "the program ended, not the failsafe";
    EXPECT_TRUE(runReturned);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(gates, 4);
    // The help test in demoModesTest.cpp also counts 217 pauses, in a run without any close, so
    // none was skipped to end sooner.
    EXPECT_EQ(clock.idleCount(), 217) << "every pause of the run was made";
    EXPECT_TRUE(window->CellIs(6, 8, ckDone));
    EXPECT_EQ(window->panMeldung->caption(), states::finished);
    EXPECT_LT(sinceRunReturned.elapsed(), 1000) << "the program ended right after the run";
}
