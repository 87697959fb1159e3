// A run on an own maze of open area practically never ends: Esc ends it at once, also at pause 0,
// and a close answered Yes ends the program within a second.
#include "tests/desktop/support/desktopWaits.h"
#include "tests/desktop/support/pfadkundeUser.h"

#include <X11/keysym.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>

namespace {

constexpr int stopSeenMs = 500;
constexpr int endedMs = 1000;

// A field of 10 x 20 free cells with its start in a corner and no exit.
QString writeField(const QTemporaryDir &folder)
{
    QByteArray text = "Torvelin-Labyrinth 1\n" + QByteArray(24, '#') + '\n';
    for (int row = 1; row <= 10; ++row)
        text += "##" + QByteArray(row == 1 ? "S" : ".") + QByteArray(19, '.') + "##\n";
    const QString path = folder.filePath(QStringLiteral("feld.labyrinth"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

} // namespace

class OwnMazeRunStop : public DesktopTest
{
protected:
    // Starts Pfadkunde with the field and its run at pause 0; the run is under way on return.
    void startRun(std::unique_ptr<RunningProgram> &program, std::unique_ptr<PfadkundeUser> &user)
    {
        ASSERT_TRUE(folder.isValid());
        program = start("pfadkunde/Pfadkunde", {writeField(folder)});
        user = std::make_unique<PfadkundeUser>(session(), *program);
        ASSERT_TRUE(user->started());
        // Once the About box has closed, the field named at the start stands ready.
        ASSERT_NO_FATAL_FAILURE(user->closeAbout());
        user->setPause(false);
        const QRect board(12, 28 + session().geometry(user->mainWindow()).height() - 478, 605, 355);
        const QImage ready = settledImage(session(), user->mainWindow(), board);
        user->start();
        sleepMs(1000);
        ASSERT_NE(session().image(user->mainWindow(), board), ready) << "no run on the board";
        ASSERT_FALSE(program->waitForEnd(0).has_value());
        ASSERT_FALSE(user->messageShown()) << "the run ended by itself";
    }

    QTemporaryDir folder;
};

TEST_F(OwnMazeRunStop, EscapeEndsTheRunAtOnce)
{
    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<PfadkundeUser> user;
    ASSERT_NO_FATAL_FAILURE(startRun(program, user));
    session().focus(user->mainWindow());
    session().chord({XK_Escape});
    ASSERT_TRUE(waitUntil([&] { return user->messageShown(); }, stopSeenMs))
        << "still running " << stopSeenMs << " ms after Esc";
}

TEST_F(OwnMazeRunStop, ACloseAnsweredYesEndsTheProgramWithinASecond)
{
    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<PfadkundeUser> user;
    ASSERT_NO_FATAL_FAILURE(startRun(program, user));
    session().requestClose(user->mainWindow());
    const XWindow question = windowTitled(*program, QStringLiteral(" Programm beenden"));
    ASSERT_NE(question, 0u);
    session().focus(question);
    sleepMs(50);
    session().chord({XK_Return});
    const std::optional<int> status = program->waitForEnd(endedMs);
    ASSERT_TRUE(status.has_value()) << "still running " << endedMs << " ms after the Yes";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}
