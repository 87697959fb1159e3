// Keys that cannot act say why, and what leaves no trace on screen is told: F5 after a run, the
// end of editing with Esc, a maze file saved and opened.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/ownMaze.h"
#include "platform/testing/clickWhenShown.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/testClock.h"
#include "tests/support/userActions.h"
#include "tests/support/workFolder.h"

#include <QTest>

TEST_F(PfadkundeWindow, F5WhereNothingCanStartSaysWhy)
{
    TestClock clock;
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    AnnouncementSpy spy;
    userActions::typeKey(Qt::Key_F5);
    window->HM12Click(window.get());
    userActions::typeKey(Qt::Key_F5);
    window->btnRedClick(window.get());
    window->HM11Click(window.get());
    {
        // A run, every gate opened, and F5 once more at its end.
        const ClickWhenShown gate(window->panTor);
        userActions::typeKey(Qt::Key_F5);
    }
    ASSERT_EQ(window->panMeldung->caption(), QStringLiteral("Das Spiel wurde beendet ..."));
    userActions::typeKey(Qt::Key_F5);
    const QStringList told = spy.texts().filter(QStringLiteral("Zuerst"));
    EXPECT_EQ(told,
              (QStringList {"Zuerst im Menü »Auswahl« eine Demonstration wählen",
                            "Zuerst die Anzahl der Damen wählen",
                            "Zuerst die Demonstration neu wählen"}));
}

TEST_F(PfadkundeWindow, LeavingTheEditorAndSavingAndOpeningAFileAreTold)
{
    TestClock clock;
    window->HM11Click(window.get());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    AnnouncementSpy spy;
    userActions::typeKey(Qt::Key_E, Qt::ControlModifier);
    userActions::typeKey(Qt::Key_Escape);
    EXPECT_TRUE(spy.texts().contains(QStringLiteral("Bearbeiten beendet")))
        << spy.texts().join(u'\n').toStdString();
    const WorkFolder folder;
    const QString file = folder.path(QStringLiteral("eigen.labyrinth"));
    ASSERT_TRUE(window->Labyrinth->SaveFile(file));
    ASSERT_TRUE(window->Labyrinth->OpenFile(file));
    QTest::qWait(0);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return spy.texts().contains(QStringLiteral("»eigen.labyrinth« gespeichert"))
            && spy.texts().contains(QStringLiteral("»eigen.labyrinth« geöffnet"));
    })) << spy.texts().join(u'\n').toStdString();
}
