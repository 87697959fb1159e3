// The main of every test program: offscreen windows, silent audio, one application object.
#include "platform/testing/offscreenApplication.h"
#include "tests/support/userActions.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pending user actions belong to the test that caused them.
class CancelPendingActions : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &) override { userActions::cancelPending(); }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto app = offscreenApplication(argc, argv);
    // The cases of one program run side by side, each in a process of its own: each keeps its
    // settings apart, so that none reads what another has just stored.
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    testing::UnitTest::GetInstance()->listeners().Append(new CancelPendingActions);
    return RUN_ALL_TESTS();
}
