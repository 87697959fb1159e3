// F5, Esc and F1 act exactly as a click on the start, stop and help buttons, and only while that
// button is usable: never during a run, never behind a modal box.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/help/helpViewer.h"
#include "platform/testing/testClock.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

QString shownHelpTopic()
{
    platform::HelpViewer *viewer = platform::helpViewer();
    return viewer && viewer->isVisible() ? viewer->topic() : QString();
}

void closeHelp()
{
    if (platform::helpViewer())
        platform::helpViewer()->hide();
}

} // namespace

class WindowKeys : public PfadkundeProgram
{
protected:
    void SetUp() override
    {
        PfadkundeProgram::SetUp();
        closeHelp();
    }
    void TearDown() override
    {
        closeHelp();
        PfadkundeProgram::TearDown();
    }

    // The help window takes the focus; the user goes back to the program, as with Alt+Tab.
    void backFromHelp()
    {
        closeHelp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    }
};

TEST_F(WindowKeys, StartAndStopKeysActOnlyWhileTheirButtonIsEnabled)
{
    TestClock clock;
    start();
    userActions::typeKey(Qt::Key_F5);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title) << "both buttons are disabled in the title";

    choose(window->HM11);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title) << "Esc is the stop button";

    choose(window->HM11);
    // The keys work whichever control has the focus.
    window->Pausenanzeige->setFocus();
    int gates = 0;
    userActions::repeatUntil([&] {
        if (!window->panTor->isVisible())
            return false;
        ++gates;
        // During the run both buttons are disabled: no second run, no stop.
        userActions::typeKey(Qt::Key_F5);
        userActions::typeKey(Qt::Key_Escape);
        EXPECT_EQ(state(), states::running(states::mazeReady, states::exitFound))
            << "gate " << gates;
        userActions::typeKey(Qt::Key_Space);
        return false;
    });
    userActions::typeKey(Qt::Key_F5);
    EXPECT_EQ(gates, 4);
    EXPECT_EQ(clock.idleCount(), 217) << "one whole run, no second one inside it";
    EXPECT_EQ(state(), states::mazeFinished);

    userActions::typeKey(Qt::Key_F5);
    EXPECT_EQ(clock.idleCount(), 217) << "a finished run does not start again";
    EXPECT_EQ(gates, 4);
    EXPECT_EQ(state(), states::mazeFinished);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title);

    choose(window->HM12);
    userActions::typeKey(Qt::Key_F5);
    EXPECT_EQ(state(), states::queensChoosing) << "no run before a number is picked";
    EXPECT_EQ(gates, 4);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title);
}

TEST_F(WindowKeys, HelpKeyOpensTheTopicOfTheStateAlsoDuringARun)
{
    TestClock clock;
    start();
    userActions::typeKey(Qt::Key_F1);
    EXPECT_EQ(shownHelpTopic(), QStringLiteral("IDH_9000"));
    backFromHelp();

    choose(window->HM11);
    bool looked = false;
    clock.onIdle = [&] {
        if (clock.idleCount() != 5)
            return;
        looked = true;
        userActions::typeKey(Qt::Key_F1);
        EXPECT_EQ(shownHelpTopic(), QStringLiteral("IDH_1000")) << "during a pause of the run";
        backFromHelp();
    };
    runOpeningGates();
    EXPECT_TRUE(looked);
    EXPECT_EQ(clock.idleCount(), 217) << "the run went on";
    EXPECT_EQ(state(), states::mazeFinished);
}

TEST_F(WindowKeys, NoKeyActsBehindTheAboutBoxOrTheCloseQuestion)
{
    TestClock clock;
    start();
    // The About box from Info: the program's keys are not the box's.
    bool looked = false;
    userActions::repeatUntil([&] {
        if (!about->isActiveWindow())
            return false;
        looked = true;
        userActions::typeKey(Qt::Key_F1);
        userActions::typeKey(Qt::Key_F5);
        EXPECT_EQ(shownHelpTopic(), QString());
        EXPECT_TRUE(about->isVisible());
        userActions::typeKey(Qt::Key_Return);
        return true;
    });
    choose(window->HM20);
    ASSERT_TRUE(looked);
    EXPECT_EQ(state(), states::title);

    choose(window->HM11);
    int asked = 0;
    userActions::repeatUntil([&] {
        QMessageBox *box = userActions::openMessageBox();
        if (!box || !box->isActiveWindow())
            return false;
        ++asked;
        userActions::typeKey(Qt::Key_F1);
        userActions::typeKey(Qt::Key_F5);
        EXPECT_EQ(shownHelpTopic(), QString());
        EXPECT_EQ(ActiveDemo, 1);
        EXPECT_FALSE(window->btnGreen->isDown());
        // Esc answers the question with No; it must not also stop the demonstration.
        userActions::typeKey(Qt::Key_Escape);
        return true;
    });
    // Should a key start the run behind the box, its gates would be counted here.
    const ClickWhenShown gate(window->panTor);
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !userActions::openMessageBox(); }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gate.clicks(), 0);
    EXPECT_EQ(clock.idleCount(), 0) << "no run made a pause";
    EXPECT_EQ(state(), states::mazeReady);
}
