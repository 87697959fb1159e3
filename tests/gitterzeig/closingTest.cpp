// Beenden, the close box and the system menu end the program at once, before or after the output.
#include "tests/gitterzeig/shownWindow.h"

#include "platform/core/application.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

struct CloseCase
{
    const char *name;
    bool afterOutput;
    bool byButton; // otherwise the window system's close, which the close box and system menu send
};

class Closing : public ::testing::TestWithParam<CloseCase>
{
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<CloseCase> &param)
{
    return param.param.name;
}

} // namespace

TEST_P(Closing, EndsTheProgramWithoutAQuestion)
{
    const CloseCase c = GetParam();
    int argc = 1;
    char name[] = "Gitterzeig";
    char *argv[] = {name, nullptr};
    // Started the way the program starts, so that the main loop itself has to end.
    platform::Application app(argc, argv);
    TfrmDemo1 frmDemo1;
    bool endedAtOnce = false;
    userActions::repeatUntil([&] {
        if (!frmDemo1.isActiveWindow())
            return false;
        if (c.afterOutput)
            userActions::click(frmDemo1.btnAusgeben);
        if (c.byButton)
            userActions::click(frmDemo1.btnBeenden);
        else
            frmDemo1.windowHandle()->close();
        endedAtOnce = platform::Application::terminated() && !QApplication::activeModalWidget();
        return true;
    });
    QTimer failsafe;
    failsafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failsafe.start(5000);

    EXPECT_EQ(app.run(&frmDemo1), 0) << "the main loop ended by the close, not by the failsafe";
    EXPECT_TRUE(endedAtOnce);
    EXPECT_EQ(frmDemo1.Ausgabefeld->cell(0, 1).isEmpty(), !c.afterOutput);
}

INSTANTIATE_TEST_SUITE_P(Gitterzeig, Closing,
                         ::testing::Values(CloseCase {"BeendenAtTheStart", false, true},
                                           CloseCase {"BeendenAfterTheOutput", true, true},
                                           CloseCase {"CloseBoxAtTheStart", false, false},
                                           CloseCase {"CloseBoxAfterTheOutput", true, false}),
                         caseName);
