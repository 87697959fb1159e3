// The window's zoom for a projector, with the same keys as the other two programs.
#include "tests/gitterzeig/shownWindow.h"

#include "platform/desktop/windowZoom.h"
#include "tests/support/announcementSpy.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Removed before and after each test, so that no stored zoom can upset the 100 percent the test
// starts from.
const QString zoomKey = QStringLiteral("Zoom/Hauptfenster");

class Zoom : public testing::Test
{
protected:
    void SetUp() override
    {
        // Test mode goes on before the first removal and off after the last, so both removals work
        // on the test mode's settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(zoomKey);
    }
    void TearDown() override
    {
        QSettings().remove(zoomKey);
        QStandardPaths::setTestModeEnabled(false);
    }

    void press(QWidget *window, Qt::Key key)
    {
        QTest::keyClick(window, key, Qt::ControlModifier);
        userActions::settle();
    }
};

} // namespace

TEST_F(Zoom, CtrlPlusMinusAndZeroScaleTheWholeWindowAndAreTold)
{
    AnnouncementSpy spy;
    TfrmDemo1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    userActions::settle();
    const QSize plain = window.centralWidget()->size();
    ASSERT_EQ(window.Zoom->percent(), 100);

    press(&window, Qt::Key_Plus);
    EXPECT_EQ(window.Zoom->percent(), 125);
    // QSize rounds each side to the nearest whole number, so a width of 382 is expected to become
    // 478, from 477.5.
    EXPECT_EQ(window.centralWidget()->size(), plain * 1.25) << "grid and buttons alike";
    EXPECT_TRUE(spy.texts().contains(QStringLiteral("Zoom 125 %")));
    press(&window, Qt::Key_Minus);
    EXPECT_EQ(window.Zoom->percent(), 100);
    // Zooms in again to 125 percent, since Ctrl+0 pressed at 100 would pass the checks below
    // without resetting anything.
    press(&window, Qt::Key_Plus);
    press(&window, Qt::Key_0);
    EXPECT_EQ(window.Zoom->percent(), 100);
    EXPECT_EQ(window.centralWidget(), window.client()) << "the window's own content again";
    EXPECT_EQ(window.centralWidget()->size(), plain);
}
