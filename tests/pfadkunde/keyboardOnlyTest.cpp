// The tutorial demo from the keyboard alone: from the About box at the start through a whole maze
// run and a queens run for four back to the title, without a single mouse event.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/testing/testClock.h"
#include "tests/support/mouseWatch.h"

#include <QApplication>
#include <QTest>

class KeyboardOnly : public PfadkundeProgram
{
protected:
    // Opens each gate with the next of a few keys the message may bring to mind.
    void openGatesWithKeys()
    {
        userActions::repeatUntil([this] {
            if (window->panTor->isVisible()) {
                gateMessages << window->panMeldung->caption();
                const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_W, Qt::Key_5};
                userActions::typeKey(keys[gateMessages.size() % 4]);
            }
            return false;
        });
    }

    QStringList gateMessages;
};

TEST_F(KeyboardOnly, MazeAndQueensRunFromTheStartToTheTitle)
{
    MouseWatch mouse;
    TestClock clock;
    // The About box comes first, with its OK button focused: Enter closes it.
    userActions::repeatUntil([this] {
        if (!about->isActiveWindow())
            return false;
        userActions::typeKey(Qt::Key_Return);
        return true;
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return titleVisible() && window->isActiveWindow(); }));
    EXPECT_EQ(state(), states::title);

    chooseByKeys(window->HM11);
    EXPECT_EQ(state(), states::mazeReady);
    ASSERT_TRUE(userActions::tabTo(window->Pausenanzeige));
    userActions::typeKey(Qt::Key_Home);
    EXPECT_EQ(window->labPause->caption(), QStringLiteral("0/0"));
    openGatesWithKeys();
    userActions::typeKey(Qt::Key_F5);
    EXPECT_EQ(gateMessages, QStringList(4, states::exitFound));
    EXPECT_EQ(clock.idleCount(), 217) << "the whole run, every pause";
    EXPECT_EQ(state(), states::mazeFinished);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title);

    gateMessages.clear();
    chooseByKeys(window->HM12);
    EXPECT_EQ(state(), states::queensChoosing);
    // The list is the one control to tab to; End picks its last entry, " Vier Damen".
    ASSERT_TRUE(userActions::tabTo(window->DamenAuswahl));
    userActions::typeKey(Qt::Key_End);
    EXPECT_EQ(state(), states::queensReady("2 Lösungen"));
    userActions::typeKey(Qt::Key_F5);
    EXPECT_EQ(gateMessages,
              (QStringList {QStringLiteral("Lösung # 1    *  Weiter mit < TASTE > ..."),
                            QStringLiteral("Lösung # 2    *  Weiter mit < TASTE > ...")}));
    EXPECT_EQ(state(), states::queensFinished);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_EQ(state(), states::title);

    EXPECT_EQ(mouse.events(), 0);
}

// The list shows one entry at a time, and its first is already selected: Space or Enter picks
// the entry shown, as a click on it does.
TEST_F(KeyboardOnly, SpaceOrEnterPicksTheQueensEntryShown)
{
    start();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        chooseByKeys(window->HM12);
        ASSERT_TRUE(userActions::tabTo(window->DamenAuswahl));
        userActions::typeKey(key);
        EXPECT_EQ(state(), states::queensReady("92 Lösungen")) << key;
        userActions::typeKey(Qt::Key_Escape);
    }
    // Any other entry is reached with the arrow keys; each step picks at once.
    chooseByKeys(window->HM12);
    ASSERT_TRUE(userActions::tabTo(window->DamenAuswahl));
    userActions::typeKey(Qt::Key_Down);
    EXPECT_EQ(state(), states::queensReady("40 Lösungen"));
}

// As the help says: a key picks the entry it moves the list to; a key that leaves the list where
// it is (Pos1 or Up on the first entry, which is shown) picks nothing.
TEST_F(KeyboardOnly, AKeyPicksANumberOfQueensOnlyWhenItMovesTheList)
{
    start();
    struct Case
    {
        Qt::Key key;
        const char *solutions; // nullptr: nothing picked
    };
    const Case cases[] = {{Qt::Key_Home, nullptr},
                          {Qt::Key_Up, nullptr},
                          {Qt::Key_Down, "40 Lösungen"},
                          {Qt::Key_End, "2 Lösungen"}};
    for (const Case &c : cases) {
        chooseByKeys(window->HM12);
        ASSERT_TRUE(userActions::tabTo(window->DamenAuswahl));
        userActions::typeKey(c.key);
        if (c.solutions)
            EXPECT_EQ(state(), states::queensReady(c.solutions)) << c.key;
        else
            EXPECT_EQ(state(), states::queensChoosing) << c.key;
        userActions::typeKey(Qt::Key_Escape);
    }
}
