// What "Ablauf" tells a screen reader of a maze run by itself: each exit by the number the board
// gives it and by its place, and the lines on screen read as they are.
#include "tests/runview/pfadkunde/viewFixture.h"

#include "tests/support/announcementSpy.h"
#include "tests/support/testClock.h"

#include <QAccessible>

TEST_F(PfadkundeView, EachExitIsToldByItsNumberOnTheBoardAndItsPlace)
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

TEST_F(PfadkundeView, TheLinesOfAblaufAreReadAsTheyAreShown)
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
