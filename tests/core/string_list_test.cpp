// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Exceptions.h"
#include "core/StringList.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"
#include "support/Unprivileged.h"
#include "support/UnusualFiles.h"

#include "core/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One row of the line-splitting table: a name for the row, the raw file bytes, and the lines
// expected from them.
struct Lines {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// CR LF, LF alone and CR alone each end one line, but LF then CR counts as two ends, which leaves
// an empty line between them. A final line end adds no empty line after it, while a second one
// does. Nothing after a NUL byte is read, blanks stay as they are, and each byte is taken as one
// Latin-1 character.
const Lines lineCases[] = {
    {"CarriageReturnLineFeed", "a\r\nb\r\n", {"a", "b"}},
    {"LineFeedAndNoneAtTheEnd", "a\nb", {"a", "b"}},
    {"CarriageReturn", "a\rb\r", {"a", "b"}},
    {"LineFeedThenCarriageReturnAreTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"EmptyLastLine", "a\r\n\r\n", {"a", ""}},
    {"OneEmptyLine", "\r\n", {""}},
    {"Empty", "", {}},
    {"UpToANul", QByteArray("a\0b\nc", 5), {"a"}},
    {"BlanksKept", " ColorA= FF \r\n", {" ColorA= FF "}},
    {"Latin1", "\xe9t\xe9\n", {QString::fromLatin1("\xe9t\xe9")}},
};

class ColorFileBytes : public ::testing::TestWithParam<Lines> {};

TEST_P(ColorFileBytes, SplitAtEveryKindOfLineEndUpToANul)
{
    EXPECT_EQ(splitTextLines(GetParam().bytes), GetParam().lines) << GetParam().bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ColorFileLines, ColorFileBytes, ::testing::ValuesIn(lineCases), RowName());

// The 20 lines of 15 bytes each (13 characters plus CR LF) make 300 bytes against a limit of 32.
// The save must throw "Stream write error", leave the old bytes in place, and leave no temporary
// file behind, hidden ones included.
TEST(ColorFileWrite, ShortWriteKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scheme.clr"));
    writeFile(path, "ColorA=FFFFFF\r\n");
    TStringList list;
    for (int i = 0; i < 20; ++i)
        list.add(QStringLiteral("ColorB=123456"));
    EXPECT_TRUE(failsWithFileSizeLimit(
        32, [&] { list.SaveToFile(path); }, QStringLiteral("Stream write error")));
    EXPECT_EQ(readFile(path), QByteArray("ColorA=FFFFFF\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"scheme.clr"});
}

TEST(ColorFileWrite, ReadOnlyFileIsNotReplaced)
{
    QTemporaryDir folder;
    openToNobody(folder.path());
    const QString path = folder.filePath(QStringLiteral("scheme.clr"));
    writeFile(path, "ColorA=FFFFFF\r\n");
    const QByteArray name = QFile::encodeName(path);
    // The file belongs to nobody, and the save runs as nobody, so it is the file's own owner who
    // finds it read-only.
    ASSERT_EQ(::chown(name.constData(), nobodyId, nobodyId), 0);
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);

    // The lambda passes only if the save throws with "Cannot create file" and the path; a save
    // that returns, or throws some other error, fails it.
    EXPECT_TRUE(runsAsNobody([&] {
        const TStringList list{QStringLiteral("ColorA=000000")};
        try {
            list.SaveToFile(path);
        } catch (const Exception& error) {
            return error.message() == QStringLiteral("Cannot create file ") + path;
        }
        return false;
    }));
    EXPECT_EQ(readFile(path), QByteArray("ColorA=FFFFFF\r\n"));
    struct stat info {};
    ::stat(name.constData(), &info);
    // Masking with 07777 drops the file-type bits, so only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0444));
    // No temporary may be left beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"scheme.clr"});
}

// Each parameter is one kind of unusual file: its make step builds it at a path with the given
// content, and its regular flag marks a regular file that is too large.
class UnusualColourFile : public ::testing::TestWithParam<UnusualFile> {};

// Anything but a regular file of a sane size cannot be opened, at once and
// within little memory; Save does not write over it either.
TEST_P(UnusualColourFile, CannotBeOpenedAndIsNotWrittenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odd.clr"));
    GetParam().make(path, "ColorA=123456\r\n");
    const std::string before = fileIdentity(path);
    // A failed load must throw "Cannot open file" with the path and leave the list's earlier line
    // "kept" untouched.
    EXPECT_TRUE(runsWithin(10, 64 * 1024 * 1024, [&] {
        TStringList list{QStringLiteral("kept")};
        try {
            list.LoadFromFile(path);
            return false;
        } catch (const Exception& error) {
            if (error.message() != QStringLiteral("Cannot open file ") + path || list.lines() != QStringList{"kept"})
                return false;
        }
        // The big file stays as big as it is: it was not chosen to be
        // written over, and a FIFO or a device is no file to save in.
        if (GetParam().regular)
            return true;
        try {
            list.SaveToFile(path);
        } catch (const Exception& error) {
            return error.message() == QStringLiteral("Cannot create file ") + path;
        }
        return false;
    }));
    // fileIdentity must be unchanged after the load, and after the save for the kinds that try it.
    EXPECT_EQ(fileIdentity(path), before);
}

INSTANTIATE_TEST_SUITE_P(ColorFileRead, UnusualColourFile, ::testing::ValuesIn(unusualFiles()), RowName());

TEST(ColorFileRead, FileOfExactlyTheLargestSizeLoadsWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.clr"));
    const QByteArray line = "ColorA=123456\r\n";
    // Whole 15-byte lines, then 'x' bytes up to exactly largestFileSize. The expected count of
    // full lines plus one line of x's holds only when largestFileSize is not a multiple of 15;
    // otherwise no x line would remain.
    QByteArray bytes = line.repeated(largestFileSize / line.size());
    bytes += QByteArray(largestFileSize - bytes.size(), 'x');
    writeFile(path, bytes);
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.count(), largestFileSize / line.size() + 1);
    EXPECT_EQ(list[list.count() - 1], QString(largestFileSize % line.size(), u'x'));
}

// One row of the in-place table: a row name and the mode given to the shared folder.
struct InPlaceCase {
    std::string name;
    mode_t folderMode;
};

// A colour file in a shared folder: the folder is root's (0755) or open to
// all but sticky (1777), the file root's and writable by all (0666). No
// temporary can replace it, so it is written in place.
const InPlaceCase inPlaceCases[] = {{"ReadOnlyFolder", 0755}, {"StickyFolder", 01777}};

class ColourFileInPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(ColourFileInPlace, FileTheUserMayWriteInAFolderTheyMayNotIsWrittenInPlace)
{
    QTemporaryDir shared;
    QTemporaryDir other;
    const QString path = shared.filePath(QStringLiteral("team.clr"));
    const QString link = other.filePath(QStringLiteral("also-team.clr"));
    const QByteArray name = QFile::encodeName(path);
    writeFile(path, "ColorA=FFFFFF\r\nColorB=000000\r\n");
    // Mode 0666 lets nobody write the file, while the folder mode set below keeps nobody from
    // adding or renaming entries in it.
    ASSERT_EQ(::chmod(name.constData(), 0666), 0);
    // The hard link in another folder shares the file's inode, so it only shows the new bytes if
    // the save writes into the same inode.
    ASSERT_EQ(::link(name.constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), GetParam().folderMode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);

    EXPECT_TRUE(runsAsNobody([&] {
        TStringList{QStringLiteral("ColorA=0000FF")}.SaveToFile(path);
        return true;
    }));
    EXPECT_EQ(readFile(path), QByteArray("ColorA=0000FF\r\n"));
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    // The same inode, mode, owner and group, and still two links, show the file was rewritten in
    // place rather than replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_nlink, nlink_t(2));
    EXPECT_EQ(readFile(link), readFile(path));
    // No temporary may be left in the shared folder.
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"team.clr"});
    ::chmod(QFile::encodeName(shared.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(ColorFileWrite, ColourFileInPlace, ::testing::ValuesIn(inPlaceCases), RowName());

// Written in place, a save that fails part way (a full disk) says so and
// puts the old bytes back.
TEST(ColorFileWrite, InPlaceShortWritePutsTheOldBytesBack)
{
    QTemporaryDir shared;
    const QString path = shared.filePath(QStringLiteral("team.clr"));
    const QByteArray old = "ColorA=FFFFFF\r\n";
    writeFile(path, old);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0755), 0);
    EXPECT_TRUE(runsAsNobody([&] {
        // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of ending
        // the process; both settings are made inside the lambda, so only that code runs under the
        // 32-byte limit.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{32, 32};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TStringList list;
        for (int i = 0; i < 20; ++i)
            list.add(QStringLiteral("ColorB=123456"));
        try {
            list.SaveToFile(path);
        } catch (const Exception& error) {
            return error.message() == QStringLiteral("Stream write error");
        }
        return false;
    }));
    // The old bytes must be back after the save has failed part way.
    EXPECT_EQ(readFile(path), old);
    ::chmod(QFile::encodeName(shared.path()).constData(), 0700);
}

} // namespace
