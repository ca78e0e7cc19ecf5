// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/UnusualFiles.h"

#include "core/Exceptions.h"
#include "core/RegularFile.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// truncate here only extends the size: the tail reads as zero bytes without ever being written.
void growTo(const QString& path, qint64 size)
{
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0) << path.toStdString();
}

// ru_maxrss is the peak resident size in kilobytes on Linux, so it never falls; runsWithin takes
// it before and after `body` and keeps the difference.
long long maxResidentBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

} // namespace

const std::vector<UnusualFile>& unusualFiles()
{
    // Built once, on the first call, and shared by reference. Each `make` records a failure in the
    // calling test when it cannot create its file.
    static const std::vector<UnusualFile> files = {
        {"Fifo", false,
            [](const QString& path, const QByteArray&) {
                // Opening a FIFO for reading waits until a writer opens it, so a reader without a
                // timeout hangs.
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            }},
        {"LinkToDevZero", false,
            [](const QString& path, const QByteArray&) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        {"Folder", false, [](const QString& path, const QByteArray&) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"TwoHundredMebibytes", true,
            [](const QString& path, const QByteArray& content) {
                writeFile(path, content);
                growTo(path, 200 * MiB);
            }},
        {"OneByteOverTheLimit", true,
            [](const QString& path, const QByteArray& content) {
                // What would read well, then blanks up to the limit and one more.
                writeFile(path, content + QByteArray(largestFileSize + 1 - content.size(), ' '));
            }},
    };
    return files;
}

std::vector<UnusualFile> notRegularFiles()
{
    std::vector<UnusualFile> files;
    for (const UnusualFile& file : unusualFiles()) {
        if (!file.regular)
            files.push_back(file);
    }
    return files;
}

std::string fileIdentity(const QString& path)
{
    struct stat info {};
    // lstat describes a link itself rather than what it points to. A path that does not exist, or
    // cannot be examined, gives "nothing".
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "nothing";
    std::ostringstream identity;
    // The mode prints in octal, as 100644 for a regular rw-r--r-- file. The modification time goes
    // to the nanosecond, so a rewrite within the same second still differs.
    identity << "mode " << std::oct << info.st_mode << std::dec << ", size " << info.st_size << ", inode "
             << info.st_ino << ", links " << info.st_nlink << ", changed " << info.st_mtim.tv_sec << '.'
             << info.st_mtim.tv_nsec;
    if (S_ISLNK(info.st_mode))
        identity << ", to " << QFile::symLinkTarget(path).toStdString();
    return identity.str();
}

::testing::AssertionResult runsWithin(int seconds, long long bytes, const std::function<bool()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "fork failed";
    // In the child, the alarm comes first: left at its default action, SIGALRM ends the child
    // after `seconds`, and the parent tells it from other signals by WTERMSIG.
    if (child == 0) {
        ::alarm(static_cast<unsigned>(seconds));
        const long long before = maxResidentBytes();
        bool passed = false;
        try {
            passed = body();
        } catch (const Exception& error) {
            std::fprintf(stderr, "raised: %s\n", qPrintable(error.message()));
            ::_exit(3);
        } catch (...) {
            ::_exit(4);
        }
        // The growth is checked even when `body` failed, and before its result, so too much memory
        // outranks a failed check. The limit is exclusive: with `bytes` at 64 MiB, growth of
        // exactly 64 MiB fails.
        const long long grown = maxResidentBytes() - before;
        if (grown >= bytes) {
            std::fprintf(stderr, "resident memory grew by %lld bytes\n", grown);
            ::_exit(5);
        }
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return ::testing::AssertionFailure() << "lost the child";
    // waitpid without options returns only once the child has ended, so the status is either
    // signalled or exited.
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure()
            << (WTERMSIG(status) == SIGALRM ? "still running after the time allowed" : "ended by a signal");
    // Code 4, an exception of another kind, has no case of its own and is reported as "exit status
    // 4".
    switch (WEXITSTATUS(status)) {
    case 0: return ::testing::AssertionSuccess();
    case 1: return ::testing::AssertionFailure() << "the check failed";
    case 3: return ::testing::AssertionFailure() << "an unexpected error was raised";
    case 5: return ::testing::AssertionFailure() << "took more memory than allowed";
    default: return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
    }
}
