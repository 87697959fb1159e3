// Start-up through the real windows: the About box first, then the title screen; the box's layout.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "pfadkunde/programPicture.h"
#include "platform/boxes/messageBox.h"
#include "platform/controls/colors.h"
#include "platform/controls/image.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using Startup = PfadkundeProgram;

TEST_F(Startup, AboutBoxComesFirstCentredOverTheWindowWithoutTitle)
{
    // Set inside the callback and awaited below, so the test cannot pass with the box's checks
    // never having run.
    bool looked = false;
    // The callback is registered before show(), since the box comes up as part of the start-up
    // that show() sets off.
    answerAbout([&] {
        looked = true;
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(titleHidden());
        EXPECT_FALSE(window->Anzeigefeld->isVisible());
        EXPECT_FALSE(window->btnGreen->isEnabled());
        EXPECT_FALSE(window->btnRed->isEnabled());
        EXPECT_EQ(QApplication::activeModalWidget(), about.get());
        // Activation arrives from the window system with a delay, and the focus check below
        // depends on it. A failed ASSERT leaves only this callback, not the whole test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return about->isActiveWindow(); }));
        EXPECT_EQ(QApplication::focusWidget(), about->OKButton);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The horizontal and vertical offsets are added, so 2 + 2 pixels still passes. The
        // reference is the centre of the available screen area, which leaves out task bars.
        EXPECT_LE((about->geometry().center() - screenCentre).manhattanLength(), 4);
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked && titleVisible(); }));
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(state(), states::title);

    // Nothing brings the box back by itself: time, a close question, another window, the help.
    QTest::qWait(300);
    // The answer is prepared first because close() brings up a question that waits for it. "Nein"
    // keeps the program open, in the title state.
    userActions::answerMessageBox(QStringLiteral("Nein"));
    window->close();
    userActions::click(window->btnHelp);
    window->activateWindow();
    QTest::qWait(300);
    // This counts every showing since start-up, so a box that came back and vanished again during
    // the waits would be noticed too.
    EXPECT_EQ(aboutShows(), 1);
    EXPECT_EQ(state(), states::title);
}

TEST_F(Startup, EnterClosesTheBoxAndEscapeDoesNothing)
{
    int step = 0;
    userActions::repeatUntil([&] {
        // The keys go to QApplication::focusWidget(), so nothing may be sent before the box is
        // active.
        if (!about->isActiveWindow())
            return false;
        // Esc must come first: the box has to be still visible after it for Return to be the key
        // that closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ++step;
        EXPECT_TRUE(about->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return true;
    });
    window->show();
    // step is 1 only if Esc was really tried on the box, so a title screen reached some other way
    // does not pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return step == 1 && titleVisible(); }));
    EXPECT_FALSE(about->isVisible());
}

TEST_F(Startup, ASystemCloseOfTheBoxActsLikeOk)
{
    userActions::repeatUntil([&] {
        if (!about->isVisible())
            return false;
        // Closing through the window handle takes the path of a close from the window system
        // rather than a click on OK.
        about->windowHandle()->close();
        return true;
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return titleVisible(); }));
    EXPECT_FALSE(about->isVisible());
    // The close question belongs to the main window, so closing the box must have opened no
    // message box.
    EXPECT_EQ(userActions::openMessageBox(), nullptr) << "only the main window asks";
}

TEST_F(Startup, InfoShowsTheBoxWhereTheUserLeftIt)
{
    QPoint dragged;
    answerAbout([&] {
        // The offset is relative to where the box came up: from (400, 300) it would go to (250,
        // 390), well away from the centred place.
        dragged = about->pos() + QPoint(-150, 90);
        about->move(dragged);
    });
    window->show();
    // The first showing must be over, with the title visible, before the next callback is
    // registered for the second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return titleVisible() && aboutShows() == 1; }));

    QPoint shownAt;
    answerAbout([&] { shownAt = about->pos(); });
    choose(window->HM20);
    // A box centred anew on each showing would fail here, as the drag moved it off the centre.
    EXPECT_EQ(shownAt, dragged);
    // One showing comes from start-up and one from the Info entry.
    EXPECT_EQ(aboutShows(), 2);
}

TEST_F(Startup, AboutBoxLayoutAndTexts)
{
    // The box is examined after start-up has finished, as its layout does not depend on being
    // shown.
    start();
    EXPECT_EQ(about->clientSize(), QSize(332, 245));
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" "));
    EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(about->client()->palette().color(QPalette::Window), QColor(242, 128, 13));
    EXPECT_EQ(about->Panel1->color(), platform::colors::maroon);

    struct Placed
    {
        QWidget *control;
        QRect at;
        bool sized; // the size is fixed, not taken from the text
    };
    // Places are relative to each control's own parent. Where sized is false the 0, 0 is only a
    // filler, and just the top left corner is compared, because the width and height follow the
    // font.
    const Placed controls[] = {
        {about->Panel1, {24, 8, 281, 185}, true},    {about->ProgramIcon, {8, 8, 65, 57}, true},
        {about->ProductName, {96, 24, 0, 0}, false}, {about->Version, {16, 152, 0, 0}, false},
        {about->Copyright, {128, 152, 0, 0}, false}, {about->Comments, {48, 80, 193, 57}, true},
        {about->OKButton, {132, 212, 75, 25}, true},
    };
    for (const Placed &p : controls) {
        if (p.sized)
            EXPECT_EQ(p.control->geometry(), p.at) << p.control->metaObject()->className();
        else
            EXPECT_EQ(p.control->pos(), p.at.topLeft()) << p.control->metaObject()->className();
    }
    EXPECT_EQ(about->ProductName->caption(), QStringLiteral(" TORVELIN "));
    EXPECT_EQ(about->Version->caption(), QStringLiteral("Version 1.0"));
    // Only the presence of a text is required, so its wording can change without touching this
    // test.
    EXPECT_FALSE(about->Copyright->caption().isEmpty());
    // The comparison goes line by line, so a text broken at another place fails even if its words
    // are the same.
    EXPECT_EQ(about->Comments->displayedLines(),
              (QStringList {QStringLiteral("Demonstrationsprogramm"), QStringLiteral("zu Tutorial"),
                            QStringLiteral("\"Wege aus dem Torvelin\"")}));
    EXPECT_EQ(about->OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(about->OKButton->isDefault());
    // This is the picture itself, which is smaller than the 65 by 57 control that holds it.
    EXPECT_EQ(about->ProgramIcon->picture().size(), QSize(32, 32));
}

TEST_F(Startup, MainWindowLayoutAndTexts)
{
    start();
    EXPECT_EQ(
        window->windowTitle(),
        QStringLiteral("         Tutorial »Wege aus dem Torvelin«    *    Demonstrationsprogramm"));
    EXPECT_EQ(window->clientSize(), QSize(632, 478));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // The window's icon is the torch of the title screen.
    EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              pfadkunde::programPicture().convertToFormat(QImage::Format_RGB32));

    // The two bottom strips fit together: the message panel ends at 422 + 26 = 448, where the
    // button bar begins, and that one ends at 448 + 30 = 478, the client height. Changing one of
    // these numbers means changing the others.
    const std::pair<QWidget *, QRect> controls[] = {
        {window->TitelIcon, {56, 64, 120, 120}},     {window->Schaltleiste, {0, 448, 632, 30}},
        {window->btnGreen, {40, 3, 25, 25}},         {window->btnRed, {70, 3, 25, 25}},
        {window->btnHelp, {140, 3, 25, 25}},         {window->labPause, {350, 6, 100, 20}},
        {window->panTor, {460, 3, 120, 25}},         {window->Pausenanzeige, {180, 4, 160, 45}},
        {window->panMeldung, {0, 422, 632, 26}},     {window->Kopfleiste, {0, 0, 632, 24}},
        {window->DamenAuswahl, {416, 394, 169, 25}}, {window->Titelfeld1, {184, 144, 417, 137}},
        {window->Anzeigefeld, {12, 28, 605, 355}},   {window->panDamenauswahl, {72, 396, 321, 23}},
    };
    for (const auto &[control, at] : controls)
        EXPECT_EQ(control->geometry(), at) << control->metaObject()->className();
    // For these two labels the position alone is fixed, as with the unsized labels of the About
    // box.
    EXPECT_EQ(window->Titelfeld2->pos(), QPoint(230, 304));
    EXPECT_EQ(window->labCopyright->pos(), QPoint(48, 360));

    EXPECT_EQ(window->Titelfeld1->displayedLines(),
              (QStringList {QStringLiteral("\"WEGE AUS DEM "), QStringLiteral("TORVELIN\"")}));
    EXPECT_EQ(window->Titelfeld2->caption(), QStringLiteral("Ein Demonstrationsprogramm"));
    EXPECT_FALSE(window->labCopyright->caption().isEmpty());
    // The order matters, since entries are picked by index: 0 is eight queens and 4 is four
    // queens. The leading blanks are part of the texts.
    const QStringList entries = {QStringLiteral(" Acht Damen"), QStringLiteral(" Sieben Damen"),
                                 QStringLiteral(" Sechs Damen"), QStringLiteral(" Fünf Damen"),
                                 QStringLiteral(" Vier Damen")};
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(window->DamenAuswahl->item(i)->text(), entries[i]);
    EXPECT_EQ(window->DamenAuswahl->toolTip(), QStringLiteral(" Anzahl der Damen auswählen "));
    EXPECT_EQ(window->btnHelp->toolTip(),
              QStringLiteral(" Hilfe im Dokumentationsfenster aufrufen "));
    EXPECT_TRUE(window->btnHelp->isEnabled());
}
