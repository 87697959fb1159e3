// Kachelgang in long use: a hundred windows made, walked and destroyed in one process keep no
// memory.
#include "kachelgang/uKachelgang.h"
#include "platform/controls/label.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/processMemory.h"
#include "platform/testing/testClock.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

TEST(LongUse, AHundredWalksInOneProcessKeepNoMemory)
{
    // Qt's style keeps pictures of drawn buttons in a cache of its own, bounded at some megabytes,
    // under keys that include the palette of each new window, so that every window would add
    // entries up to the bound. The cache is turned off to measure only what the program keeps.
    QPixmapCache::setCacheLimit(0);
    TestClock clock;
    qint64 afterFirst = 0;
    for (int launch = 1; launch <= 100; ++launch) {
        auto window = std::make_unique<TfrmBacktr>();
        window->show();
        QCoreApplication::processEvents();
        ClickWhenShown weiter(window->btnWeiter);
        const int pausesBefore = clock.idleCount();
        userActions::click(window->btnStart);
        ASSERT_EQ(clock.idleCount() - pausesBefore, 234) << "launch " << launch;
        ASSERT_EQ(weiter.clicks(), 1) << "launch " << launch;
        ASSERT_EQ(window->Anzeigefeld->caption(), QStringLiteral("Durchlauf beendet"));
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (launch == 1)
            afterFirst = memoryUse().resident;
    }
    const qint64 growth = memoryUse().resident - afterFirst;
    RecordProperty("residentGrowthKiB", int(growth / 1024));
    // Under AddressSanitizer freed memory waits in a quarantine, so that resident memory grows
    // without a leak; there LeakSanitizer looks for leaks when the process ends.
    if (!underAddressSanitizer) {
        EXPECT_LT(growth, qint64(2) << 20) << "resident memory grew by " << growth / 1024 << " kB";
    }
}
