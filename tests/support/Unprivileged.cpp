// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Unprivileged.h"

#include "core/Exceptions.h"

#include <QFile>

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit codes of the child, read back by the parent's switch; any other exit code is reported by
// its number.
enum ChildStatus { Passed = 0, BodyFailed = 1, NotDropped = 2, Raised = 3 };

bool dropToNobody()
{
    // Groups come before ids, because once the uid is dropped the process may no longer change its
    // groups. setgroups(0) also clears the supplementary groups root had, and the last two checks
    // confirm that the effective ids really changed.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobodyId, nobodyId, nobodyId) == 0
        && ::setresuid(nobodyId, nobodyId, nobodyId) == 0 && ::geteuid() == nobodyId && ::getegid() == nobodyId;
}

} // namespace

::testing::AssertionResult runsAsNobody(const std::function<bool()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (child == 0) {
        if (!dropToNobody())
            ::_exit(NotDropped);
        try {
            ::_exit(body() ? Passed : BodyFailed);
        } catch (const Exception& error) {
            // An exit code carries no text, so the message goes to stderr, which the test run
            // shows.
            std::fprintf(stderr, "raised: %s\n", qPrintable(error.message()));
            ::_exit(Raised);
        }
    }
    int status = 0;
    // A child that died by a signal, a crash in `body` included, never exited normally.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ::testing::AssertionFailure() << "the child did not exit (status " << status << ")";
    switch (WEXITSTATUS(status)) {
    case Passed: return ::testing::AssertionSuccess();
    case BodyFailed: return ::testing::AssertionFailure() << "the check failed as uid " << nobodyId;
    case NotDropped: return ::testing::AssertionFailure() << "could not drop to uid " << nobodyId;
    case Raised: return ::testing::AssertionFailure() << "an unexpected error was raised as uid " << nobodyId;
    default: return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
    }
}

void openToNobody(const QString& folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0777);
}
