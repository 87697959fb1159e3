// The close question: every way of closing asks it, and a Yes during a run ends the program after
// it.
#include "tests/support/kachelgang/kachelgangFixture.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/label.h"
#include "platform/core/application.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

const QString question = QStringLiteral("  Wollen Sie das Programm wirklich beenden ?  ");

// A copy of what the box showed, because the checks come after the box has been answered. The icon
// starts as Critical, so a record that was never filled fails the check for NoIcon.
struct BoxSeen
{
    QString text;
    QString caption;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
};

BoxSeen seen(QMessageBox *box)
{
    BoxSeen b {box->text(), box->windowTitle(), {}, box->icon()};
    for (QAbstractButton *button : box->buttons())
        b.buttons << userActions::plainText(button->text());
    // The order of a message box's buttons can depend on the platform's style; sorted, they
    // compare the same everywhere.
    b.buttons.sort();
    return b;
}

void expectTheCloseQuestion(const BoxSeen &box)
{
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.caption, QStringLiteral(" Programm beenden"));
    EXPECT_EQ(box.buttons, (QStringList {QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
}

// Runs the main loop until the program ends it; a failsafe ends a loop that would never end, so
// that the test fails instead of hanging.
int runMainLoop()
{
    return userActions::runMainLoop(30000);
}

} // namespace

// Drives a run and its close questions from within one thread: the clock's onIdle hook is called
// during the run's pauses, and a test closes the window from there. passTheStop() must come before
// the click on Starten, which does not return until the run is over.
class CloseQuestion : public KachelgangWindow
{
protected:
    // Clicks Weiter whenever the run stops at the exit, and counts the stops.
    void passTheStop()
    {
        weiter.emplace(window->btnWeiter, [this] { ++stops; });
    }

    // Asks the window to close, as its close box, its system menu or Alt+F4 do, and answers.
    BoxSeen closeAndAnswer(const QString &answer)
    {
        BoxSeen box;
        // The answer is arranged before close(), which returns only once the question is answered.
        // The handler fills the local `box` by reference, so it has to run within that call.
        userActions::answerMessageBox(answer, [&](QMessageBox *b) {
            box = seen(b);
            ++boxes;
            pausesWhileAsked = clock.idleCount();
        });
        window->close();
        return box;
    }

    TestClock clock;
    int stops = 0;
    // Empty until passTheStop() is called. As a member of the derived class it is destroyed before
    // the fixture's window, whose button it refers to.
    std::optional<ClickWhenShown> weiter;
    int boxes = 0;
    // The clock's count when the latest question from closeAndAnswer() was open; -1 means that
    // none has been seen.
    int pausesWhileAsked = -1;
};

TEST_F(CloseQuestion, EveryWayOfClosingAsksAndNoKeepsTheWindow)
{
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"close request", [&] { window->close(); }},
        {"Schließen", [&] { userActions::click(window->btnBeenden); }},
        {"Alt+S",
         [&] {
             window->activateWindow();
             // A failed ASSERT leaves only this lambda. The test then goes on, and the missing
             // question shows up as a wrong `asked`.
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
             QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
         }},
    };
    for (const auto &[name, way] : ways) {
        BoxSeen box;
        int asked = 0;
        userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *b) {
            box = seen(b);
            ++asked;
        });
        way();
        // The access key clicks the button the way the platform animates it, a moment later.
        (void)QTest::qWaitFor([&] { return asked > 0; }, 2000);
        // Exactly one: no question means that the way is dead, and two would mean that one action
        // asks twice.
        EXPECT_EQ(asked, 1) << name;
        expectTheCloseQuestion(box);
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_FALSE(platform::Application::terminated()) << name;
        // Drops an answer that was not used, so that it cannot answer the question of the next
        // way.
        userActions::cancelPending();
    }
}

TEST_F(CloseQuestion, YesBeforeTheRunEndsTheProgramAtOnce)
{
    userActions::answerMessageBox(QStringLiteral("Ja"));
    // The close is posted to run inside the main loop, because a quit made before the loop starts
    // would have no effect on it.
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
    EXPECT_EQ(runMainLoop(), 0) << "the main loop did not end";
    EXPECT_TRUE(platform::Application::terminated());
    EXPECT_TRUE(window->btnStart->isEnabled()) << "no run took place";
}

TEST_F(CloseQuestion, NoDuringTheRunLeavesTheRunAsItWas)
{
    passTheStop();
    clock.onIdle = [&] {
        // The hook is called for each pause, so the count picks out a single one in the middle of
        // the run.
        if (clock.idleCount() == 40) {
            const BoxSeen box = closeAndAnswer(QStringLiteral("Nein"));
            expectTheCloseQuestion(box);
            EXPECT_EQ(pausesWhileAsked, 40) << "the run stands still while the question is open";
            EXPECT_FALSE(platform::Application::terminated());
        }
    };
    userActions::click(window->btnStart);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(stops, 1);
    // The same 234 pauses as an undisturbed walk: the question neither cut the run short nor added
    // a step to it.
    EXPECT_EQ(clock.idleCount(), 234);
    EXPECT_TRUE(showsStoredMaze());
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_TRUE(window->btnBeenden->isEnabled());
    EXPECT_FALSE(platform::Application::terminated());
}

TEST_F(CloseQuestion, YesDuringTheRunEndsTheProgramOnceTheRunHasReturned)
{
    passTheStop();
    bool yesTaken = false;
    clock.onIdle = [&] {
        if (clock.idleCount() == 40) {
            closeAndAnswer(QStringLiteral("Ja"));
            // Read straight after the Yes, while the run is still under way: the program is marked
            // as ended at once, though the loop stops later.
            yesTaken = platform::Application::terminated();
        } else if (clock.idleCount() == 80) {
            // A Yes cannot be taken back: a later close asks again, and No changes nothing.
            closeAndAnswer(QStringLiteral("Nein"));
        }
    };
    bool runReturned = false;
    int pausesAtReturn = -1;
    // The run is started from inside the main loop, so the Yes at pause 40 arrives two levels
    // deep. The lines after the click execute only when the run has returned.
    QTimer::singleShot(0, window.get(), [&] {
        userActions::click(window->btnStart);
        runReturned = true;
        pausesAtReturn = clock.idleCount();
    });
    EXPECT_EQ(runMainLoop(), 0) << "the main loop did not end";

    EXPECT_TRUE(yesTaken);
    EXPECT_TRUE(runReturned) << "the main loop ended before the run had returned";
    EXPECT_EQ(pausesAtReturn, 234) << "the run went on to its end";
    EXPECT_EQ(stops, 1) << "the stop at the exit still waited for Weiter";
    // The two are those asked at pauses 40 and 80; the end of the program must not ask a third
    // time.
    EXPECT_EQ(boxes, 2) << "no question at the end";
    EXPECT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    EXPECT_TRUE(platform::Application::terminated());
}

TEST_F(CloseQuestion, SchliessenAfterTheRunAsksAndYesEndsTheProgram)
{
    passTheStop();
    // This run takes place before the main loop starts and is over when click() returns; only the
    // closing is left to the loop.
    userActions::click(window->btnStart);
    ASSERT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
    BoxSeen box;
    userActions::answerMessageBox(QStringLiteral("Ja"), [&](QMessageBox *b) { box = seen(b); });
    QTimer::singleShot(0, window.get(), [&] { userActions::click(window->btnBeenden); });
    EXPECT_EQ(runMainLoop(), 0) << "the main loop did not end";
    expectTheCloseQuestion(box);
    EXPECT_TRUE(platform::Application::terminated());
}
