// Python comes into Pfadkunde with the first own search, not with the program: not even a search
// named on the command line, loaded and ticked, brings it before "Start".
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/pfadkundeUser.h"

#include <QFile>

namespace {

bool pythonMapped(const RunningProgram &program)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.pid()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpython");
}

} // namespace

class PythonLoad : public DesktopTest
{
};

TEST_F(PythonLoad, ComesWithTheFirstOwnSearchNotWithTheStart)
{
    const auto program = start("pfadkunde/Pfadkunde", {QStringLiteral("Suchen/musterloesung.py")});
    PfadkundeUser user(session(), *program);
    ASSERT_TRUE(user.started());
    EXPECT_FALSE(pythonMapped(*program)) << "at the start";
    ASSERT_NO_FATAL_FAILURE(user.closeAbout());
    ASSERT_TRUE(waitUntil([&] { return user.startEnabled(); })) << "the file chose no maze";
    EXPECT_FALSE(pythonMapped(*program)) << "with the search loaded";
    user.start();
    EXPECT_TRUE(waitUntil([&] { return pythonMapped(*program); })) << "Start loaded no Python";
}
