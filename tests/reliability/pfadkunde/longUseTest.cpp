// Pfadkunde in long use: a hundred maze runs and a hundred queens runs for every number of queens
// in one process keep no memory.
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/processMemory.h"
#include "platform/testing/testClock.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"
#include "tests/support/workFolder.h"

namespace {

struct QueensChoice
{
    int index; // entry of DamenAuswahl
    int solutions;
};

constexpr QueensChoice queensChoices[] = {{0, 92}, {1, 40}, {2, 4}, {3, 10}, {4, 2}};

} // namespace

using LongUse = PfadkundeProgram;

TEST_F(LongUse, AHundredRunsOfEachKindKeepNoMemory)
{
    // Without sound files the runs are silent and take no real time; the pauses pass on the clock.
    WorkFolder folder;
    folder.enter();
    TestClock clock;
    start();
    ClickWhenShown gate(window->panTor);

    qint64 afterFirst = 0;
    for (int round = 1; round <= 100; ++round) {
        SCOPED_TRACE(round);
        choose(window->HM11);
        int gatesBefore = gate.clicks();
        userActions::click(window->btnGreen);
        ASSERT_EQ(gate.clicks() - gatesBefore, 4);
        ASSERT_EQ(state(), states::mazeFinished);
        userActions::click(window->btnRed);
        ASSERT_EQ(state(), states::title);

        for (const QueensChoice &queens : queensChoices) {
            choose(window->HM12);
            pickQueens(queens.index);
            gatesBefore = gate.clicks();
            userActions::click(window->btnGreen);
            ASSERT_EQ(gate.clicks() - gatesBefore, queens.solutions);
            ASSERT_EQ(state(), states::queensFinished);
            userActions::click(window->btnRed);
            ASSERT_EQ(state(), states::title);
        }
        if (round == 1)
            afterFirst = memoryUse().resident;
    }
    EXPECT_EQ(clock.idleCount(), 100 * 217);
    const qint64 growth = memoryUse().resident - afterFirst;
    RecordProperty("residentGrowthKiB", int(growth / 1024));
    // Under AddressSanitizer freed memory waits in a quarantine, so that resident memory grows
    // without a leak; there LeakSanitizer looks for leaks when the process ends.
    if (!underAddressSanitizer) {
        EXPECT_LT(growth, qint64(2) << 20) << "resident memory grew by " << growth / 1024 << " kB";
    }
}
