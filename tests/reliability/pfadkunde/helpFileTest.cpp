// Pfadkunde's help file missing or broken: the help window says so in German, and the maze run
// goes on.
#include "platform/help/helpViewer.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"
#include "tests/support/workFolder.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <ostream>

namespace {

const QString helpName = QStringLiteral("Torvelin.HLP");

struct BrokenHelp
{
    const char *name;
    std::function<void(WorkFolder &)> breakIt;
    const char *notice;
};

void PrintTo(const BrokenHelp &broken, std::ostream *out)
{
    *out << broken.name;
}

const BrokenHelp brokenHelp[] = {
    {"Missing", [](WorkFolder &f) { f.remove(helpName); },
     "Die Hilfedatei »Torvelin.HLP« wurde nicht gefunden."},
    {"Empty", [](WorkFolder &f) { f.write(helpName, {}); },
     "Die Hilfedatei »Torvelin.HLP« ist leer."},
    {"Garbage", [](WorkFolder &f) { f.write(helpName, noise(8192)); },
     "Die Hilfedatei »Torvelin.HLP« ist beschädigt oder keine Hilfedatei."},
    {"Huge", [](WorkFolder &f) { f.makeSparse(helpName, qint64(2) << 30); },
     "Die Hilfedatei »Torvelin.HLP« ist zu groß."},
};

} // namespace

class BrokenHelpFile : public PfadkundeProgram, public testing::WithParamInterface<BrokenHelp>
{
protected:
    // Presses the help button as the user does and looks at what the help window shows.
    void pressHelp()
    {
        QElapsedTimer wall;
        wall.start();
        userActions::click(window->btnHelp);
        ++helpPresses;
        EXPECT_LT(wall.elapsed(), 2000) << "the program does not wait for the help";
        platform::HelpViewer *viewer = platform::helpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_FALSE(viewer->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(viewer->notice(), QString::fromUtf8(GetParam().notice));
        EXPECT_TRUE(viewer->shownText().contains(QStringLiteral("Hilfe nicht verfügbar")));
        EXPECT_TRUE(viewer->topic().isEmpty());
        EXPECT_EQ(userActions::openMessageBox(), nullptr) << "the program shows nothing itself";
    }

    int helpPresses = 0;
};

TEST_P(BrokenHelpFile, HelpWindowSaysSoInGermanWhileTheMazeRunGoesOn)
{
    // Without the sounds the run is silent; the help alone is what this test is about.
    WorkFolder folder({helpName});
    GetParam().breakIt(folder);
    folder.enter();

    TestClock clock;
    start();
    choose(window->HM11);
    // Once in a step pause, and once while the run waits at the second exit.
    clock.onIdle = [&] {
        if (clock.idleCount() == 30)
            pressHelp();
    };
    ClickWhenShown gate(window->panTor, [&] {
        if (gate.clicks() == 1)
            pressHelp();
    });
    userActions::click(window->btnGreen);

    EXPECT_EQ(helpPresses, 2);
    EXPECT_EQ(gate.clicks(), 4) << "every exit still stopped the run";
    EXPECT_EQ(clock.idleCount(), 217) << "every pause of the run was made";
    EXPECT_EQ(state(), states::mazeFinished);
    EXPECT_TRUE(window->CellIs(6, 8, ckDone));
    ASSERT_NE(platform::helpViewer(), nullptr);
    EXPECT_TRUE(platform::helpViewer()->isVisible()) << "the help stays open beside the program";
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, BrokenHelpFile, testing::ValuesIn(brokenHelp),
                         [](const testing::TestParamInfo<BrokenHelp> &param) {
                             return std::string(param.param.name);
                         });
