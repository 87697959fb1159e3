// The programs started from outside on a virtual display of the test suite's own; skipped where
// Xvfb is missing.
#pragma once

#include "tests/desktop/support/runningProgram.h"
#include "tests/desktop/support/xSession.h"

#include <gtest/gtest.h>

#include <memory>

class DesktopTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_session = std::make_unique<XSession>(); }
    static void TearDownTestSuite() { s_session.reset(); }

    void SetUp() override
    {
        if (!s_session->isUp())
            GTEST_SKIP() << "Xvfb is missing or did not start";
    }

public:
    static XSession &session() { return *s_session; }

    // Starts a program of the build's run folder ("pfadkunde/Pfadkunde"), with `arguments` on
    // its command line.
    static std::unique_ptr<RunningProgram> start(const char *program,
                                                 const QStringList &arguments = {})
    {
        return std::make_unique<RunningProgram>(QStringLiteral(TORVELIN_RUN_DIR "/")
                                                    + QLatin1String(program),
                                                s_session->displayName(), arguments);
    }

    // The program's mapped window with exactly this title.
    static XWindow windowTitled(const RunningProgram &program, const QString &title,
                                int timeoutMs = 10000)
    {
        return s_session->waitForWindow(
            program.pid(), [&](XWindow w) { return s_session->title(w) == title; }, timeoutMs);
    }

    static inline std::unique_ptr<XSession> s_session;
};
