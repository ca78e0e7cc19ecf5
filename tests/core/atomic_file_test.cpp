// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AtomicFile.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "core/RegularFile.h"
#include "core/StringList.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"
#include "support/TemporaryConfig.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One kind of file the program writes, in two versions large enough that a
// write takes a while.
struct Writer {
    QString path;
    std::function<void(int version)> write; // as the program writes it
    QByteArray versions[2]; // what each write leaves on disk
};

struct Rounds {
    int killedInsideAWrite = 0;
    int leftATemporary = 0;
};

QStringList temporariesIn(const QDir& folder)
{
    return folder.entryList({QStringLiteral(".huewise-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Whether the stopped process `pid` holds a file of `folder` open other than
// `target`: its temporary file, named or not, so it is inside a write.
bool holdsATemporary(pid_t pid, const QString& folder, const QString& target)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : descriptors.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString file = QFile::symLinkTarget(descriptors.filePath(fd));
        if (file.startsWith(folder + u'/') && file != target)
            return true;
    }
    return false;
}

// A child writes the two versions in turn, forever. The parent stops it at
// a random moment inside a write, kills it and looks at the folder, round
// after round.
Rounds killWhileWriting(const Writer& writer, int rounds)
{
    Rounds seen;
    writer.write(0);
    EXPECT_TRUE(readFile(writer.path) == writer.versions[0]) << "the first version was not written as expected";
    const QFileInfo target(writer.path);
    const QDir folder = target.dir();
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayUs(0, 2000);

    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        if (::pipe(ready) != 0) {
            ADD_FAILURE() << "no pipe";
            break;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            break;
        }
        if (child == 0) {
            ::close(ready[0]);
            try {
                writer.write(1);
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1)
                    _exit(3);
                for (int version = 0;; version = 1 - version)
                    writer.write(version);
            } catch (...) {
                _exit(4);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // Most of a round goes into reading and building the text: stop the
        // child at random moments until one falls inside the write itself.
        int status = 0;
        bool stopped = false;
        bool inside = false;
        for (int attempt = 0; started && !inside && attempt < 500; ++attempt) {
            if (stopped)
                ::kill(child, SIGCONT);
            ::usleep(static_cast<useconds_t>(delayUs(random)));
            ::kill(child, SIGSTOP);
            stopped = ::waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status);
            if (!stopped)
                break;
            inside = holdsATemporary(child, folder.absolutePath(), target.absoluteFilePath());
        }
        ::kill(child, SIGKILL);
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(started && stopped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child stopped writing by itself, status " << status;

        const QByteArray onDisk = readFile(writer.path);
        EXPECT_TRUE(onDisk == writer.versions[0] || onDisk == writer.versions[1])
            << "round " << round << ": " << onDisk.size() << " bytes on disk, neither version whole";
        const QStringList temporaries = temporariesIn(folder);
        if (inside) {
            ++seen.killedInsideAWrite;
            if (!temporaries.isEmpty())
                ++seen.leftATemporary;
        }
        // What the instant between naming and renaming may leave; the sweep
        // before a later write removes it once it is old.
        for (const QString& name : temporaries)
            QDir(folder).remove(name);
    }
    return seen;
}

// The temporary file has no name while it is written: only a kill in the
// instant it is named, just before the rename, can leave one behind.
void expectKillsLeaveNoTemporary(const Rounds& seen)
{
    EXPECT_GT(seen.killedInsideAWrite, 0) << "no kill came inside a write, so nothing was shown";
    EXPECT_LE(seen.leftATemporary * 4, seen.killedInsideAWrite)
        << seen.leftATemporary << " of " << seen.killedInsideAWrite << " kills inside a write left a temporary file";
}

TEST(AtomicWrite, KilledSettingsWriteLeavesTheOldOrTheNewFileWhole)
{
    const TemporaryConfig config;
    TIniFile ini(QStringLiteral("Huewise.ini"));
    // As large as a settings file may be, so a write takes a while.
    const qsizetype sizes[2] = {largestFileSize - 64, largestFileSize / 2};
    const char letters[2] = {'a', 'b'};
    Writer writer;
    writer.path = ini.path();
    writer.write = [&](int version) {
        TIniFile(QStringLiteral("Huewise.ini"))
            .WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"),
                QString(sizes[version], QChar::fromLatin1(letters[version])));
    };
    for (int version = 0; version < 2; ++version)
        writer.versions[version] = "[Colors]\nBGCOLOR=" + QByteArray(sizes[version], letters[version]) + '\n';

    expectKillsLeaveNoTemporary(killWhileWriting(writer, 20));
}

TEST(AtomicWrite, KilledColourFileWriteLeavesTheOldOrTheNewFileWhole)
{
    QTemporaryDir folder;
    // Long lines, so the time goes into writing rather than into joining them.
    const QString lines[2] = {QStringLiteral("ColorB=") + QString(1024 * 1024, u'c'), QString(1024 * 1024, u'd')};
    const int counts[2] = {4, 3};
    Writer writer;
    writer.path = folder.filePath(QStringLiteral("scheme.clr"));
    TStringList lists[2];
    for (int version = 0; version < 2; ++version) {
        for (int i = 0; i < counts[version]; ++i)
            lists[version].add(lines[version]);
        writer.versions[version] = (lines[version].toLatin1() + "\r\n").repeated(counts[version]);
    }
    writer.write = [&](int version) { lists[version].SaveToFile(writer.path); };

    expectKillsLeaveNoTemporary(killWhileWriting(writer, 20));
}

QString kindName(TTemporaryFile kind)
{
    return kind == TTemporaryFile::Unnamed ? QStringLiteral("unnamed") : QStringLiteral("named");
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

const TTemporaryFile kinds[] = {TTemporaryFile::Unnamed, TTemporaryFile::Named};

TEST(AtomicWrite, BothTemporaryKindsKeepModeAndLinkAndLeaveNothing)
{
    for (TTemporaryFile kind : kinds) {
        SCOPED_TRACE(kindName(kind).toStdString());
        QTemporaryDir folder;
        const QDir dir(folder.path());
        const QString fresh = dir.filePath(QStringLiteral("fresh.clr"));
        const QString kept = dir.filePath(QStringLiteral("kept.clr"));
        const QString link = dir.filePath(QStringLiteral("link.clr"));
        writeFile(kept, "old");
        ::chmod(QFile::encodeName(kept).constData(), 0640);
        ASSERT_TRUE(QFile::link(kept, link));

        EXPECT_EQ(writeFileAtomically(fresh, "new", kind), TAtomicWrite::Written);
        EXPECT_EQ(readFile(fresh), QByteArray("new"));
        EXPECT_EQ(modeOf(fresh), mode_t(0644));
        EXPECT_EQ(writeFileAtomically(link, "through the link", kind), TAtomicWrite::Written);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(readFile(kept), QByteArray("through the link"));
        EXPECT_EQ(modeOf(kept), mode_t(0640));
        EXPECT_EQ(temporariesIn(dir), QStringList());
    }
}

TEST(AtomicWrite, BothTemporaryKindsKeepTheOldFileOnAShortWrite)
{
    for (TTemporaryFile kind : kinds) {
        SCOPED_TRACE(kindName(kind).toStdString());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scheme.clr"));
        writeFile(path, "old");
        EXPECT_TRUE(failsWithFileSizeLimit(
            16,
            [&] {
                if (writeFileAtomically(path, QByteArray(100, 'x'), kind) == TAtomicWrite::ShortWrite)
                    throw Exception(QStringLiteral("short"));
            },
            QStringLiteral("short")));
        EXPECT_EQ(readFile(path), QByteArray("old"));
        EXPECT_EQ(temporariesIn(QDir(folder.path())), QStringList());
    }
}

TEST(AtomicWrite, OurStaleTemporariesBesideTheTargetGoBeforeAWrite)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto age = [&](const QString& name, int seconds) {
        timeval times[2] = {};
        ::gettimeofday(&times[0], nullptr);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        ::lutimes(QFile::encodeName(dir.filePath(name)).constData(), times);
    };
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {".huewise-a1B2c3", 120, true},
        {".huewise-Zz9yY8", 0, true}, // just left by a kill: no write holds it
        {".huewise-abc", 120, false}, // not a name of ours
        {".huewise-abcdefg", 120, false},
        {"huewise-abcdef", 120, false},
        {".huewise-notes!", 120, false},
    };
    for (const auto& c : cases) {
        writeFile(dir.filePath(QString::fromLatin1(c.name)), "left");
        age(QString::fromLatin1(c.name), c.ageSeconds);
    }
    // Only regular files of this user: not a folder, a link, or another's file.
    ASSERT_TRUE(dir.mkdir(QStringLiteral(".huewise-folder")));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("scheme.clr")), dir.filePath(QStringLiteral(".huewise-Link01"))));
    age(QStringLiteral(".huewise-Link01"), 120);
    writeFile(dir.filePath(QStringLiteral(".huewise-other1")), "another user's");
    ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(QStringLiteral(".huewise-other1"))).constData(), 65534, 65534), 0);
    age(QStringLiteral(".huewise-other1"), 120);
    // Another copy's write in flight holds its temporary locked, however old.
    writeFile(dir.filePath(QStringLiteral(".huewise-held01")), "in flight");
    age(QStringLiteral(".huewise-held01"), 120);
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral(".huewise-held01"))).constData(), O_RDWR);
        const char locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
        [[maybe_unused]] auto written = ::write(held[1], &locked, 1);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(held[0], &locked, 1), 1);
    ASSERT_EQ(locked, 1);

    EXPECT_EQ(writeFileAtomically(dir.filePath(QStringLiteral("scheme.clr")), "new"), TAtomicWrite::Written);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(held[0]);
    ::close(held[1]);
    for (const auto& c : cases)
        EXPECT_EQ(dir.exists(QString::fromLatin1(c.name)), !c.removed) << c.name;
    for (const char* kept : {".huewise-folder", ".huewise-Link01", ".huewise-other1", ".huewise-held01"})
        EXPECT_TRUE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System).contains(QString::fromLatin1(kept)))
            << kept;
}

struct Umask {
    std::string name;
    mode_t umask;
    mode_t mode;
};

const Umask umasks[] = {
    {"Private077", 077, 0600},
    {"Usual022", 022, 0644},
    {"Group002", 002, 0664},
};

class NewFileMode : public ::testing::TestWithParam<Umask> {};

// A new file gets what the umask leaves of 0666, as open() would give it; an
// existing one keeps its own mode whatever the umask.
TEST_P(NewFileMode, NewFilesHonourTheUmaskAndOldOnesKeepTheirMode)
{
    const mode_t saved = ::umask(GetParam().umask);
    for (TTemporaryFile kind : kinds) {
        SCOPED_TRACE(kindName(kind).toStdString());
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QStringLiteral("fresh.clr"));
        const QString kept = folder.filePath(QStringLiteral("kept.clr"));
        writeFile(kept, "old");
        ::chmod(QFile::encodeName(kept).constData(), 0604);
        EXPECT_EQ(writeFileAtomically(fresh, "new", kind), TAtomicWrite::Written);
        EXPECT_EQ(writeFileAtomically(kept, "new", kind), TAtomicWrite::Written);
        EXPECT_EQ(modeOf(fresh), GetParam().mode);
        EXPECT_EQ(modeOf(kept), mode_t(0604));
    }
    ::umask(saved);
}

INSTANTIATE_TEST_SUITE_P(AtomicWrite, NewFileMode, ::testing::ValuesIn(umasks), RowName());

class NotARegularFile : public ::testing::TestWithParam<UnusualFile> {};

// Only a regular file is replaced: a FIFO, a device or a folder in the
// target's place stays as it was.
TEST_P(NotARegularFile, IsNeverReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odd.clr"));
    GetParam().make(path, {});
    const std::string before = fileIdentity(path);
    EXPECT_EQ(writeFileAtomically(path, "new"), TAtomicWrite::CannotCreate);
    EXPECT_EQ(fileIdentity(path), before);
    EXPECT_EQ(temporariesIn(QDir(folder.path())), QStringList());
}

INSTANTIATE_TEST_SUITE_P(AtomicWrite, NotARegularFile, ::testing::ValuesIn(notRegularFiles()), RowName());

} // namespace
