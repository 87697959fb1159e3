// A close request to Pfadkunde's main window while the modal About box is open: the question is
// asked over the box, No leaves the box open, Yes ends the program.
#include "platform/core/application.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <ostream>

namespace {

struct AboutCase
{
    const char *name;
    bool fromInfo; // the box shown by Info, else the one at start-up
    bool yes;
};

void PrintTo(const AboutCase &c, std::ostream *out)
{
    *out << c.name;
}

const AboutCase aboutCases[] = {
    {"AtStartUpNo", false, false},
    {"AtStartUpYes", false, true},
    {"FromInfoNo", true, false},
    {"FromInfoYes", true, true},
};

constexpr int programGoesOn = 2;
constexpr int failsafeMs = 20000;

} // namespace

class CloseWhileAboutBoxIsOpen : public PfadkundeProgram,
                                 public testing::WithParamInterface<AboutCase>
{
};

TEST_P(CloseWhileAboutBoxIsOpen, AsksOverTheBoxAndYesEndsTheProgram)
{
    const AboutCase &c = GetParam();
    if (c.fromInfo)
        start();
    const int showsBefore = aboutShows();

    int asked = 0;
    bool boxOpenWhileAsked = false;
    QElapsedTimer sinceAnswer;
    userActions::repeatUntil([&] {
        if (!about->isVisible())
            return false;
        userActions::answerMessageBox(c.yes ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                      [&](QMessageBox *box) {
                                          ++asked;
                                          boxOpenWhileAsked = about->isVisible();
                                          EXPECT_EQ(box->text(),
                                                    QStringLiteral("  Mit <Ja> können Sie das "
                                                                   "Programm beenden ...  "));
                                          sinceAnswer.start();
                                      });
        // A close request that reaches the main window. Qt itself holds back a close from the
        // window manager for a window behind a modal box, as a desktop disables such a window.
        window->windowHandle()->close();
        if (!c.yes) {
            EXPECT_TRUE(about->isVisible()) << "No leaves the box open";
            EXPECT_EQ(QApplication::activeModalWidget(), about.get());
            EXPECT_FALSE(platform::Application::terminated());
            userActions::click(about->OKButton);
        }
        return true;
    });
    QTimer::singleShot(0, window.get(), [&] {
        if (c.fromInfo)
            choose(window->HM20);
        else
            window->show();
    });
    // Once the box has been closed and the title is back, the program has gone on; after a Yes
    // its own quit ends the loop, which a later exit here would overrule.
    userActions::repeatUntil([&] {
        if (c.yes && platform::Application::terminated())
            return true;
        if (aboutShows() == showsBefore || about->isVisible() || !titleVisible())
            return false;
        QCoreApplication::exit(programGoesOn);
        return true;
    });
    const int code = userActions::runMainLoop(failsafeMs);

    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxOpenWhileAsked);
    EXPECT_EQ(aboutShows(), showsBefore + 1);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(userActions::openMessageBox(), nullptr);
    if (c.yes) {
        EXPECT_EQ(code, 0) << "the program ended, not the failsafe";
        EXPECT_LT(sinceAnswer.elapsed(), 1000) << "and at once";
        EXPECT_TRUE(platform::Application::terminated());
    } else {
        EXPECT_EQ(code, programGoesOn);
        EXPECT_FALSE(platform::Application::terminated());
        EXPECT_TRUE(titleVisible()) << "OK still leads to the title screen";
        EXPECT_EQ(state(), states::title);
    }
}

INSTANTIATE_TEST_SUITE_P(Pfadkunde, CloseWhileAboutBoxIsOpen, testing::ValuesIn(aboutCases),
                         [](const testing::TestParamInfo<AboutCase> &param) {
                             return std::string(param.param.name);
                         });
