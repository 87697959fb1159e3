// What the platform tells screen readers by itself: each new text of a status line, and the
// texts of a box as it opens; never a change to see or a move of the focus.
#include "platform/access/announcer.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "tests/support/announcementSpy.h"
#include "tests/support/userActions.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Announcement, StatusLinesTellEachNewTextAndOtherLinesStaySilent)
{
    platform::Form window;
    auto *messageLine = new platform::Panel(window.client());
    messageLine->setAccessibleRole(QAccessible::StatusBar);
    auto *statusLabel = new platform::Label(window.client());
    statusLabel->setAccessibleRole(QAccessible::StatusBar);
    auto *plainLabel = new platform::Label(window.client());
    auto *hiddenLine = new platform::Panel(window.client());
    hiddenLine->setAccessibleRole(QAccessible::StatusBar);
    hiddenLine->hide();
    auto *button = new QPushButton(QStringLiteral("Weiter"), window.client());
    window.show();
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));

    AnnouncementSpy spy;
    messageLine->setCaption(QStringLiteral("Ausgang wurde gefunden."));
    messageLine->setCaption(QString()); // cleared: nothing to say
    statusLabel->setCaption(QStringLiteral("Ausgang gefunden"));
    statusLabel->setCaption(QStringLiteral("Ausgang gefunden")); // no new text
    plainLabel->setCaption(QStringLiteral("1/100"));
    hiddenLine->setCaption(QStringLiteral("verborgen"));
    messageLine->setCaption(QStringLiteral("Ausgang wurde gefunden.")); // the same stop once more

    EXPECT_EQ(
        spy.texts(),
        (QStringList {QStringLiteral("Ausgang wurde gefunden."), QStringLiteral("Ausgang gefunden"),
                      QStringLiteral("Ausgang wurde gefunden.")}));
    ASSERT_EQ(spy.told().size(), 3);
    EXPECT_EQ(spy.told()[0].source, messageLine);
    EXPECT_EQ(spy.told()[1].source, statusLabel);
    EXPECT_TRUE(button->hasFocus());

    // A screen reader reads a notification of the line, which a walk of the tree does not meet.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(messageLine);
    EXPECT_EQ(line->childCount(), 0);
    auto *announcement = messageLine->findChild<platform::Announcement *>();
    ASSERT_NE(announcement, nullptr);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcement);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Ausgang wurde gefunden."));
    EXPECT_EQ(notification->parent()->object(), messageLine);
}

TEST(Announcement, ABoxThatOpensTellsItsTextsInReadingOrderOnceItIsActive)
{
    platform::Form owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }));
    platform::Form box(&owner);
    box.setClientSize(332, 245);
    auto *frame = new platform::Panel(box.client());
    frame->setGeometry(24, 8, 281, 185);
    const auto label = [&](QWidget *parent, QPoint at, const char *text) {
        auto *l = new platform::Label(parent);
        l->move(at);
        l->setCaption(QString::fromUtf8(text));
        return l;
    };
    // Inside the frame, given in another order than they read.
    label(frame, {16, 152}, "Version 1.0");
    label(frame, {128, 152}, "© die Autoren");
    label(frame, {48, 80}, "Demonstrationsprogramm\rzu Tutorial");
    label(frame, {96, 24}, " TORVELIN ");
    label(frame, {96, 100}, "verborgen")->hide();
    auto *symbol = new platform::Panel(box.client());
    symbol->setCaptionFont(QStringLiteral("Wingdings"), 27, 0, Qt::white);
    symbol->setCaption(QString(QChar(232)));
    auto *ok = new QPushButton(QStringLiteral("OK"), box.client());
    ok->setFocus();

    AnnouncementSpy spy;
    QElapsedTimer shown;
    shown.start();
    // Closed once told, or after a while in any case, so that a box that tells nothing fails.
    userActions::repeatUntil([&] {
        if (spy.told().isEmpty() && shown.elapsed() < 3000)
            return false;
        box.setModalResult(platform::mrOk);
        return true;
    });
    box.showModal();

    ASSERT_EQ(spy.told().size(), 1);
    const AnnouncementSpy::Told told = spy.told().first();
    EXPECT_EQ(told.text,
              QStringLiteral("TORVELIN. Demonstrationsprogramm zu Tutorial. "
                             "Version 1.0. © die Autoren."));
    EXPECT_EQ(told.source, &box);
    // Told after the box became active, so that what is said of the box and its button comes
    // first instead of cutting the texts off.
    EXPECT_TRUE(told.sourceWindowIsActive);
}
