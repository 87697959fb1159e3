// The main of every test program: offscreen windows, silent audio, one application object.
#include "application.h"
#include "userActions.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Pending user actions and an ended program belong to the test that caused them.
class CancelPendingActions : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &) override
    {
        userActions::cancelPending();
        // A test that ended the program leaves the next one a program that has not ended.
        platform::Application::forgetTermination();
    }
};

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::Application::prepare();
    testing::UnitTest::GetInstance()->listeners().Append(new CancelPendingActions);
    return RUN_ALL_TESTS();
}
