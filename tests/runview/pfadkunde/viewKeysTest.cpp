// The program's keys from the window "Ablauf": opened with F2 before a run, it has the keyboard,
// and F5, Esc, F1, F2 and the gate's keys still act there; Space never switches stepping off.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/help/helpViewer.h"
#include "platform/testing/testClock.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// A key typed where the keyboard is: in the view, to its control that has the focus.
void typeInView(runview::RunWindow *view, Qt::Key key)
{
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isActiveWindow(); }));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == view ? focus : view, key);
}

} // namespace

using ViewKeys = PfadkundeWindow;

TEST_F(ViewKeys, TheProgramsKeysActFromTheViewWhicheverOfItsControlsHasTheFocus)
{
    TestClock clock;
    window->HM11Click(window.get());
    ASSERT_NO_FATAL_FAILURE(openView());
    ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }))
        << "outside a run the view gets the keyboard";

    typeInView(view(), Qt::Key_F1);
    platform::HelpViewer *help = platform::helpViewer();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topic(), QStringLiteral("IDH_1000"));
    help->close();
    view()->activateWindow();

    // Each gate is opened from another control of the view, with another key.
    QWidget *const focused[] = {shownView::steppingBox(view()), shownView::codeList(view()),
                                shownView::callList(view()), shownView::stepButton(view())};
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_W, Qt::Key_7};
    int gates = 0;
    userActions::repeatUntil([&] {
        if (!window->panTor->isVisible())
            return false;
        view()->activateWindow();
        focused[gates % 4]->setFocus();
        typeInView(view(), keys[gates % 4]);
        if (window->panTor->isVisible()) {
            ADD_FAILURE() << "gate " << gates << " stayed shut";
            window->panTor->click();
        }
        ++gates;
        return gates == 4;
    });
    shownView::steppingBox(view())->setFocus();
    typeInView(view(), Qt::Key_F5);
    EXPECT_EQ(gates, 4);
    EXPECT_FALSE(shownView::steppingBox(view())->isChecked())
        << "Space opened the gate, ticking nothing";
    EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));

    view()->activateWindow();
    typeInView(view(), Qt::Key_Escape);
    EXPECT_EQ(ActiveDemo, dmNone) << "Esc stopped the demonstration";
    EXPECT_TRUE(window->Anzeigefeld->isHidden());
    typeInView(view(), Qt::Key_F1);
    EXPECT_EQ(platform::helpViewer()->topic(), QStringLiteral("IDH_9000"));
    platform::helpViewer()->close();
}

// Stepping is switched on and off with a click or Alt+E; Space on the ticked box steps the run,
// as it does from every control of the view, and leaves the box ticked.
TEST_F(ViewKeys, SpaceOnTheTickedSteppingBoxStepsAndNeverUnticksIt)
{
    TestClock clock;
    window->HM11Click(window.get());
    ASSERT_NO_FATAL_FAILURE(openView());
    QCheckBox *box = shownView::steppingBox(view());
    box->setFocus();
    typeInView(view(), Qt::Key_Space);
    ASSERT_TRUE(box->isChecked()) << "Space ticks the box that is not ticked";
    ASSERT_TRUE(window->Ablauf->model().stepping());

    int steps = 0;
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible()) {
                userActions::click(window->panTor);
            } else if (shownView::stepButton(view())->isEnabled()) {
                view()->activateWindow();
                box->setFocus();
                typeInView(view(), Qt::Key_Space);
                ++steps;
                if (!box->isChecked()) {
                    ADD_FAILURE() << "Space unticked the box at step " << steps;
                    return true;
                }
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    EXPECT_EQ(steps, 217) << "every pause was stepped with Space";
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(clock.idleCount(), 0);
}
