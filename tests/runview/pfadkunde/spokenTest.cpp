// What "Ablauf" tells a screen reader of a maze run by itself: each exit by the number the board
// gives it and by its place, and the lines on screen read as they are.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "tests/support/accessibleTree.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/testClock.h"

#include <QAccessible>

TEST_F(PfadkundeWindow, EachExitIsToldByItsNumberOnTheBoardAndItsPlace)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    AnnouncementSpy spy;
    runOpeningGates();
    QStringList exits;
    for (const QString &text : spy.texts()) {
        if (text.startsWith(QStringLiteral("Ausgang ")) && text.contains(QStringLiteral(" bei ")))
            exits << text;
    }
    // Reached from the right first; the board numbers them row after row.
    EXPECT_EQ(exits,
              (QStringList {"Ausgang 4 bei Zeile 12, Spalte 20", "Ausgang 3 bei Zeile 12, Spalte 5",
                            "Ausgang 2 bei Zeile 7, Spalte 1", "Ausgang 1 bei Zeile 1, Spalte 6"}));
    EXPECT_TRUE(
        spy.texts().contains(QStringLiteral("Ausgang wurde gefunden.    Weiter mit < TASTE > ...")))
        << "the main window's message keeps its words";
}

TEST_F(PfadkundeWindow, TheLinesOfAblaufAreReadAsTheyAreShown)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    runOpeningGates([&] {
        static bool looked = false;
        if (looked)
            return;
        looked = true;
        // At the first exit: the step line, the phase line and a counter, as a screen reader
        // reads them.
        QLabel *step = shownView::stepLabel(view()->timeline());
        EXPECT_EQ(accessibleTree::name(step), step->text());
        EXPECT_TRUE(step->text().startsWith(QStringLiteral("Schritt ")));
        QLabel *phase = shownView::phaseLine(view());
        EXPECT_EQ(accessibleTree::name(phase), phase->text());
        for (QLabel *label : view()->findChildren<QLabel *>()) {
            if (label->text() != QStringLiteral("erreichte Ausgänge"))
                continue;
            auto *value = qobject_cast<QLabel *>(label->buddy());
            ASSERT_NE(value, nullptr);
            QAccessibleInterface *read = accessibleTree::of(value);
            EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("erreichte Ausgänge"));
            EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("1"));
            EXPECT_TRUE(value->focusPolicy() & Qt::TabFocus) << "reached with Tab";
        }
    });
}

namespace {

int told(const AnnouncementSpy &spy)
{
    return int(spy.texts().filter(QRegularExpression(QStringLiteral("^Schritt "))).size());
}

} // namespace

TEST_F(PfadkundeWindow, ALiveSingleStepIsToldAsAStepOfTheTimelineAndAKeyAtTheGateIsConfirmed)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    shownView::steppingBox(view())->click();
    AnnouncementSpy spy;
    int steps = 0;
    int gates = 0;
    auto done = std::make_shared<bool>(false);
    userActions::repeatUntil(
        [&, done] {
            if (window->panTor->isVisible() && gates == 0 && steps >= 3) {
                ++gates;
                // Space in "Ablauf" opens the gate, as the message asks.
                QTest::keyClick(shownView::callList(view()), Qt::Key_Space);
            } else if (shownView::stepButton(view())->isEnabled() && steps < 3
                       && told(spy) == steps) {
                // The next step once the last one has been told.
                ++steps;
                userActions::click(shownView::stepButton(view()));
            } else if (told(spy) >= 3) {
                if (shownView::steppingBox(view())->isChecked())
                    shownView::steppingBox(view())->click();
                if (window->panTor->isVisible())
                    userActions::click(window->panTor);
            }
            return *done;
        },
        1);
    userActions::click(window->btnGreen);
    *done = true;
    QStringList stepsTold = spy.texts().filter(QRegularExpression(QStringLiteral("^Schritt ")));
    ASSERT_EQ(stepsTold.size(), 3) << stepsTold.join(u'\n').toStdString();
    // "Schritt 3 von 3: …": each at the present, one step further than the one before.
    for (int i = 0; i < 3; ++i) {
        const QStringList words = stepsTold[i].split(u' ');
        EXPECT_EQ(words[1], words[3].chopped(1)) << stepsTold[i].toStdString();
    }
    EXPECT_TRUE(spy.texts().contains(QStringLiteral("Weiter"))) << "the key at the gate";
}

TEST_F(PfadkundeWindow, TheKeysReachTheTabsTheTreeAndItsExits)
{
    TestClock clock;
    window->HM11Click(window.get());
    runOpeningGates();
    openView();
    view()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view()->isActiveWindow(); }));
    QTabWidget *tabs = shownView::tabs(view());
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    const std::size_t step = window->Ablauf->lookBack().shownStep();
    // On a focused tab bar the arrows switch the pages; the timeline stays.
    userActions::typeKey(Qt::Key_Right);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Aufrufbaum"));
    userActions::typeKey(Qt::Key_Left);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Programm"));
    EXPECT_EQ(window->Ablauf->lookBack().shownStep(), step);
    // Ctrl+Tab and Ctrl+Page Down switch the pages also from the timeline's slider, where the
    // window's keyboard starts.
    shownView::slider(view()->timeline())->setFocus(Qt::TabFocusReason);
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *page;
    } pageKeys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "Aufrufbaum"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Programm"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Eigene Suche"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Programm"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Aufrufbaum"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Programm"},
    };
    for (const auto &press : pageKeys) {
        userActions::typeKey(press.key, press.modifiers);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QLatin1String(press.page));
    }
    EXPECT_EQ(window->Ablauf->lookBack().shownStep(), step);
    // One key from the timeline's slider to the tree.
    shownView::slider(view()->timeline())->setFocus(Qt::TabFocusReason);
    userActions::typeKey(Qt::Key_F6);
    auto *page = qobject_cast<runview::CallTreePage *>(tabs->currentWidget());
    ASSERT_NE(page, nullptr);
    QTreeView *tree = shownView::treeView(page);
    EXPECT_TRUE(tree->hasFocus());
    ASSERT_TRUE(shownView::listCaughtUp(page));
    // Page Down and Page Up go from exit to exit, in the order reached.
    const auto current = [tree] { return tree->currentIndex().data().toString(); };
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QStringList exits;
    for (int i = 0; i < 5; ++i) {
        userActions::typeKey(Qt::Key_PageDown);
        exits << current();
    }
    EXPECT_EQ(exits,
              (QStringList {"Suche(12, 20): Ausgang 4, als erster erreicht",
                            "Suche(12, 5): Ausgang 3, als zweiter erreicht",
                            "Suche(7, 1): Ausgang 2, als dritter erreicht",
                            "Suche(1, 6): Ausgang 1, als vierter erreicht",
                            "Suche(1, 6): Ausgang 1, als vierter erreicht"}));
    userActions::typeKey(Qt::Key_PageUp);
    EXPECT_EQ(current(), QStringLiteral("Suche(7, 1): Ausgang 2, als dritter erreicht"));
    EXPECT_TRUE(window->Ablauf->lookBack().active()) << "the timeline moved to the exit";
}
