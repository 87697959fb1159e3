// The program's end belongs to its main window and to the run of the main loop that it ends.
#include "platform/core/application.h"
#include "platform/controls/form.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

TEST(Application, AnEndEndsOneMainLoopAndANewMainWindowStartsWithoutIt)
{
    auto first = std::make_unique<platform::Form>();
    ASSERT_EQ(platform::Form::mainForm(), first.get());
    QTimer::singleShot(0, first.get(), [] { platform::Application::terminate(); });
    EXPECT_EQ(userActions::runMainLoop(3000, 99), 0) << "the end ended the main loop";
    EXPECT_TRUE(platform::Application::terminated());

    // The next run of the main loop is not ended by the end that is over. The timer goes with
    // the test: an exit outside the loop would end every later loop at once.
    QTimer later;
    later.setSingleShot(true);
    later.callOnTimeout([] { QCoreApplication::exit(7); });
    later.start(50);
    EXPECT_EQ(userActions::runMainLoop(3000, 99), 7);
    EXPECT_TRUE(platform::Application::terminated()) << "still the same main window";

    first.reset();
    platform::Form second;
    EXPECT_FALSE(platform::Application::terminated());
}
