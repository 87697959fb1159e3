// The zoom of a form: steps with Ctrl+Plus, Ctrl+Minus and Ctrl+0, told to screen readers,
// remembered for the next start, and at 100 % the form's own content again.
#include "platform/desktop/windowZoom.h"

#include "platform/controls/form.h"
#include "platform/desktop/textZoom.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/userActions.h"

#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture removes this setting before and after a test, so a zoom remembered by one test is
// not the start of the next.
const QString key = QStringLiteral("Zoom/Test");

class ZoomedForm
{
public:
    ZoomedForm()
    {
        form.setClientSize(200, 100);
        auto *label = new QLabel(QStringLiteral("Spielbrett"), form.client());
        label->setGeometry(10, 10, 120, 30);
        zoom = new platform::WindowZoom(&form, key);
        // ASSERT macros return from their function and cannot stand in a constructor, so the wait
        // for activation drops its result; a form that stays inactive shows up in the expectations
        // of the test at the earliest.
        form.show();
        (void)QTest::qWaitFor([this] { return form.isActiveWindow(); });
        userActions::settle();
    }

    // Sends the key to the form itself, with Ctrl unless told otherwise, and settles before
    // returning, so a caller can read sizes and percent at once.
    void press(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&form, pressed, modifiers);
        userActions::settle();
    }

    // Asks the central widget and not client(): the two are the same widget at 100 %, as the first
    // test checks after Ctrl+0.
    QSize content() const { return form.centralWidget()->size(); }

    platform::Form form;
    platform::WindowZoom *zoom;
};

class WindowZoomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(key);
    }
    void TearDown() override
    {
        // Removed before test mode is switched off, so that both removals of a test happen in the
        // same mode.
        QSettings().remove(key);
        QStandardPaths::setTestModeEnabled(false);
    }
};

} // namespace

TEST_F(WindowZoomTest, StepsAreToldAndTheFormsOwnContentComesBackAt100)
{
    AnnouncementSpy spy;
    ZoomedForm shown;
    // Taken before the first step, as the picture that Ctrl+0 must bring back.
    const QImage plain = shown.form.grab().toImage();
    ASSERT_EQ(shown.zoom->percent(), 100);

    shown.press(Qt::Key_Plus);
    shown.press(Qt::Key_Plus);
    EXPECT_EQ(shown.zoom->percent(), 150);
    EXPECT_EQ(shown.content(), QSize(300, 150)) << "the whole content, in proportion";
    // Looks for one text among those collected, since the step through 125 % may be told as well.
    EXPECT_TRUE(spy.texts().contains(QStringLiteral("Zoom 150 %")));
    shown.press(Qt::Key_Minus);
    EXPECT_EQ(shown.zoom->percent(), 125);
    // Read while the form is still open: the step itself stores the zoom, not the closing of the
    // form.
    EXPECT_EQ(QSettings().value(key).toInt(), 125);

    shown.press(Qt::Key_0);
    EXPECT_EQ(shown.zoom->percent(), 100);
    EXPECT_EQ(shown.form.centralWidget(), shown.form.client());
    EXPECT_TRUE(shown.form.grab().toImage() == plain) << "pixel for pixel as before";
    shown.press(Qt::Key_Minus);
    EXPECT_EQ(shown.zoom->percent(), 100) << "never below 100 %";
}

TEST_F(WindowZoomTest, TheNextStartHasTheZoomOfTheLastAndNoMoreThanTheScreenHolds)
{
    {
        ZoomedForm first;
        // Twenty presses run into the upper end. Where that lies depends on the screen, so the
        // test checks bounds and no fixed percent.
        for (int i = 0; i < 20; ++i)
            first.press(Qt::Key_Plus);
        EXPECT_LE(first.zoom->percent(), platform::WindowZoom::most);
        EXPECT_GT(first.zoom->percent(), 100);
        const QRect screen = first.form.screen()->availableGeometry();
        EXPECT_LE(first.form.frameGeometry().height(), screen.height());
    }
    // The first form is destroyed by now, so this is what a new start finds.
    const int remembered = QSettings().value(key).toInt();
    ZoomedForm next;
    // Polls, because the remembered zoom need not be in force as soon as the form is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.zoom->percent() == remembered; }));
    EXPECT_EQ(next.content(), QSize(200 * remembered / 100, 100 * remembered / 100));
}

TEST_F(WindowZoomTest, AWindowOfTextsScalesEveryFontAndFixedSize)
{
    // The fixture clears its own key and not this one, so the test removes it at both ends.
    const QString textKey = QStringLiteral("Zoom/TestText");
    QSettings().remove(textKey);
    QWidget window;
    auto *heading = new QLabel(QStringLiteral("Zähler"), &window);
    QFont font = heading->font();
    // QFont::pixelSize() gives -1 for a font sized in points, so a pixel size is set to have a
    // number to compare.
    font.setPixelSize(12);
    heading->setFont(font);
    auto *value = new QLabel(QStringLiteral("0"), &window);
    value->setFixedSize(40, 16);
    window.resize(200, 100);
    new platform::TextZoom(&window, textKey);
    window.show();
    (void)QTest::qWaitFor([&] { return window.isActiveWindow(); });

    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    // Two steps make 150 %: 12 becomes 18, 40 x 16 becomes 60 x 24.
    EXPECT_EQ(heading->font().pixelSize(), 18);
    EXPECT_EQ(value->size(), QSize(60, 24));
    EXPECT_EQ(window.size(), QSize(300, 150));
    EXPECT_EQ(QSettings().value(textKey).toInt(), 150);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(heading->font().pixelSize(), 12);
    EXPECT_EQ(value->size(), QSize(40, 16));
    QSettings().remove(textKey);
}

TEST_F(WindowZoomTest, ARememberedZoomThatIsNoneOfOursKeeps100)
{
    // 137 lies between the neighbouring steps 125 and 150, and 99999999999 does not fit a 32-bit
    // int.
    for (const char *stored : {"abc", "-50", "0", "137", "325", "99999999999", ""}) {
        SCOPED_TRACE(stored);
        QSettings().setValue(key, QString::fromLatin1(stored));
        EXPECT_EQ(platform::WindowZoom::remembered(key), 100);
    }
    // The counter-check: a real step is taken over, so the 100 above does come from refusing the
    // values.
    QSettings().setValue(key, QStringLiteral("150"));
    EXPECT_EQ(platform::WindowZoom::remembered(key), 150);
}
