// An own search: the student's file, run by "Start" in place of the built-in search, gives the
// built-in run event by event, and opening a file runs nothing.
#include "tests/pfadkunde/ownSearchRunFixture.h"

TEST_F(OwnSearchRun, TheModelSolutionAndALoopOverFourDirectionsGiveTheBuiltInMazeRun)
{
    for (const QString &file : {mazeModel(), mazeLoop()}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_FALSE(file.isEmpty());
        source.text = file;
        const auto [builtIn, own] = builtInAndOwn(false);
        EXPECT_EQ(own, builtIn);
        EXPECT_EQ(own.treeCalls, 433);
        EXPECT_EQ(own.stops, 4);
        EXPECT_EQ(own.log.back(), states::finished);
        EXPECT_EQ(source.line, -1) << "no problem shown";
    }
}

TEST_F(OwnSearchRun, TheQueensModelSolutionGivesTheBuiltInRunWith92Solutions)
{
    source.text = queensModel();
    ASSERT_FALSE(source.text.isEmpty());
    const auto [builtIn, own] = builtInAndOwn(true);
    EXPECT_EQ(own, builtIn);
    EXPECT_EQ(own.stops, 92);
    EXPECT_EQ(SolutionCount, 92);
}

TEST_F(OwnSearchRun, OpeningRunsNothingUntilStart)
{
    source.text = QStringLiteral("markieren(6, 8)\n");
    chooseMode(false);
    ASSERT_NO_FATAL_FAILURE(openView());
    chooseMode(false);
    EXPECT_EQ(window->Ablauf->model().phase(), runview::Phase::noRun);
    EXPECT_NE(kindAt(6, 8), ckMark);
    const RunSeen seen = runSeen();
    EXPECT_EQ(seen.log.back(), states::finished);
}
