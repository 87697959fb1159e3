// The walk ahead of the questions is the live walk's own recursion on a copy: it records exactly
// the events the live walk records.
#include "kachelgang/uKachelgang.h"
#include "platform/testing/clickWhenShown.h"
#include "runview/window/runView.h"
#include "tests/runview/liveAndAhead.h"
#include "tests/support/testClock.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(WalkLookAhead, TheWalkAheadIsTheLiveWalk)
{
    std::memcpy(Board, StoredBoard, sizeof(Board));
    auto window = std::make_unique<TfrmBacktr>();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    TestClock clock;
    {
        const ClickWhenShown weiter(window->btnWeiter);
        window->btnStart->click();
    }
    const runview::RunModel &model = window->Ablauf->model();
    ASSERT_EQ(model.phase(), runview::Phase::finished);
    const std::vector<std::string> live = liveAndAhead::live(model);
    EXPECT_GT(live.size(), 100u);
    EXPECT_EQ(live, liveAndAhead::ahead(window->Ablauf->predictions()));
}
