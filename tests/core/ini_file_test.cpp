// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"
#include "support/TemporaryConfig.h"
#include "support/Unprivileged.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Members are built in declaration order, so the TemporaryConfig is in place before ini is
// constructed. Each test starts from a fresh one.
class IniFileTest : public ::testing::Test {
protected:
    TemporaryConfig config;
    TIniFile ini{QStringLiteral("Huewise.ini")};
};

struct StoredInteger {
    const char* text;
    std::optional<int> value;
};

// The accepted forms are decimal, $ hex and 0x or 0X hex, with leading blanks and a plus sign
// allowed. $FFFFFFFF reads as -1, a 32-bit pattern. Rejected, giving nullopt: words, empty text,
// fractions, anything past the int range, more than eight hex digits, a sign before $, a bare
// prefix, and a trailing blank.
const StoredInteger storedIntegers[] = {
    {"0", 0},
    {"$0", 0},
    {"0x0", 0},
    {"1", 1},
    {"2", 2},
    {"-1", -1},
    {"0x1", 1},
    {"0x10", 16},
    {"$10", 16},
    {"0X1f", 31},
    {"  42", 42},
    {"+7", 7},
    {"-40", -40},
    {"$FFFFFFFF", -1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"true", {}},
    {"false", {}},
    {"yes", {}},
    {"", {}},
    {"12abc", {}},
    {"1.5", {}},
    {"2147483648", {}},
    {"$123456789", {}},
    {"-$10", {}},
    {"$", {}},
    {"0x", {}},
    {"12 ", {}},
};

struct StoredBool {
    const char* stored;
    bool value;
};

// An integer 0 reads false and any other integer reads true. Text that is not an integer gives the
// default, which is true in the test, so "false" and "" read true.
const StoredBool storedBools[] = {{"0", false}, {"$0", false}, {"0x0", false}, {"1", true}, {"2", true}, {"-1", true},
    {"0x1", true}, {"true", true}, {"false", true}, {"yes", true}, {"", true}};

class IniIntegerText : public ::testing::TestWithParam<StoredInteger> {};

TEST_P(IniIntegerText, ReadsTheStoredIntegerForms)
{
    EXPECT_EQ(iniInteger(QLatin1String(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    IniInteger, IniIntegerText, ::testing::ValuesIn(storedIntegers), FieldValueName<&StoredInteger::text>());

class IniBool : public IniFileTest, public ::testing::WithParamInterface<StoredBool> {};

TEST_P(IniBool, BooleansAreIntegersThatAreNotZeroWithTheDefaultForTheRest)
{
    // The value goes under [Options] in the file before the read, so the read parses the stored
    // text.
    writeFile(settingsPath(), QByteArray("[Options]\nHints=") + GetParam().stored + '\n');
    EXPECT_EQ(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Hints"), true), GetParam().value)
        << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(IniFileTest, IniBool, ::testing::ValuesIn(storedBools), FieldValueName<&StoredBool::stored>());

TEST_F(IniFileTest, WritesKeepEverythingElseWhereItStands)
{
    // The file has a comment, a lower-case section name, blanks around the key and value, and CRLF
    // endings. Reads match regardless of case and trim the blanks. A write replaces the old line
    // with KEY=value in the caller's case. A new key goes at the end of its section, before the
    // blank line. A new section is appended at the end, and new lines keep CRLF.
    writeFile(settingsPath(), "; my colours\r\n[colors]\r\nbgcolor = 123456 \r\nOther=keep\r\n\r\n[Mine]\r\nA=1\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString()), QStringLiteral("123456"));
    ini.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("ABCDEF"));
    ini.WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
    ini.WriteInteger(QStringLiteral("General"), QStringLiteral("X"), -40);
    EXPECT_EQ(readFile(settingsPath()),
        QByteArray("; my colours\r\n[colors]\r\nBGCOLOR=ABCDEF\r\nOther=keep\r\nTEXT=FFFFFF\r\n\r\n[Mine]\r\nA=1\r\n"
                   "[General]\r\nX=-40\r\n"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("general"), QStringLiteral("x"), 0), -40);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Colors"), QStringLiteral("LINK"), QStringLiteral("dflt")),
        QStringLiteral("dflt"));
}

TEST_F(IniFileTest, LongValuesAreReadThroughA1024ByteBuffer)
{
    ini.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString(2000, u'A'));
    // The stored value has 2000 characters, but the read gives only 1023 of them.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString()).size(), 1023);
}

TEST_F(IniFileTest, FolderThatCannotBeMadeFailsTheWrite)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // A regular file stands where the config folder's parent would have to be, so the folder
    // cannot be made. The environment is restored afterwards.
    const QString blocker = QString::fromLocal8Bit(saved) + QStringLiteral("/not-a-folder");
    writeFile(blocker, "a regular file");
    qputenv("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());
    // Built after the variable changes, unlike the fixture's ini.
    TIniFile blocked(QStringLiteral("Huewise.ini"));
    try {
        blocked.WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
        ADD_FAILURE() << "the write succeeded";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unable to write to Huewise.ini"));
    }
    qputenv("XDG_CONFIG_HOME", saved);
    QFile::remove(blocker);
}

TEST_F(IniFileTest, ShortWriteLeavesTheOldFileWhole)
{
    const QByteArray old = "[Colors]\nBGCOLOR=123456\n";
    writeFile(settingsPath(), old);
    // Under a 64-byte file-size limit the write fails with the usual message. The old file must
    // stay whole, and no temporary file may remain beside it.
    EXPECT_TRUE(failsWithFileSizeLimit(
        64,
        [] {
            TIniFile(QStringLiteral("Huewise.ini"))
                .WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QString(500, u'F'));
        },
        QStringLiteral("Unable to write to Huewise.ini")));
    EXPECT_EQ(readFile(settingsPath()), old);
    const QStringList leftovers = QDir(QFileInfo(settingsPath()).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(leftovers, QStringList{QStringLiteral("Huewise.ini")}) << "a temporary file was left behind";
}

TEST_F(IniFileTest, SymbolicLinkKeepsPointingAtTheFileItNames)
{
    const QString real = QFileInfo(settingsPath()).absolutePath() + QStringLiteral("/kept-elsewhere.ini");
    writeFile(real, "[Colors]\n");
    // settingsPath becomes a link to a file elsewhere. The write must go to that target and leave
    // the link a link.
    ASSERT_TRUE(QFile::link(real, settingsPath()));
    ini.WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
    EXPECT_TRUE(QFileInfo(settingsPath()).isSymLink());
    EXPECT_EQ(readFile(real), QByteArray("[Colors]\nTEXT=FFFFFF\n"));
    QFile::remove(real);
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // Keeps only the permission, set-id and sticky bits. If stat fails, info stays zeroed and the
    // result is 0.
    return info.st_mode & 07777;
}

// The user's own file, which the user may not read (0000) or not write
// (0444), in a folder the user may write: the file stays as it is.
TEST_F(IniFileTest, FileTheUserMayNotReadOrWriteIsNeverWritten)
{
    openToNobody(config.path());
    const QByteArray old = "[Colors]\nBGCOLOR=123456\n[Mine]\nkept=1\n";
    // For each mode the file belongs to nobody. A write made as nobody must throw, and the
    // content, the mode and the folder listing, hidden files included, must all be unchanged.
    for (mode_t mode : {mode_t(0000), mode_t(0444)}) {
        SCOPED_TRACE(mode);
        writeFile(settingsPath(), old);
        const QByteArray path = QFile::encodeName(settingsPath());
        ASSERT_EQ(::chown(path.constData(), nobodyId, nobodyId), 0);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);

        EXPECT_TRUE(runsAsNobody([] {
            try {
                TIniFile(QStringLiteral("Huewise.ini"))
                    .WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
            } catch (const Exception& error) {
                return error.message() == QStringLiteral("Unable to write to Huewise.ini");
            }
            return false;
        }));
        EXPECT_EQ(readFile(settingsPath()), old);
        EXPECT_EQ(modeOf(settingsPath()), mode);
        EXPECT_EQ(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Huewise.ini"});
        // Removing the file lets the next mode start from a fresh file.
        QFile::remove(settingsPath());
    }
}

TEST_F(IniFileTest, FileTheUserMayNotReadGivesTheDefaults)
{
    openToNobody(config.path());
    writeFile(settingsPath(), "[Colors]\nBGCOLOR=123456\n");
    ASSERT_EQ(::chmod(QFile::encodeName(settingsPath()).constData(), 0), 0);
    // An unreadable file reads as if absent, so the default comes back.
    EXPECT_TRUE(runsAsNobody([] {
        const TIniFile ini(QStringLiteral("Huewise.ini"));
        return ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("000000"))
            == QStringLiteral("000000");
    }));
}

// Collected writes change the text exactly as the same writes one by one
// would, and the file only once, at the end.
TEST_F(IniFileTest, CollectedWritesReachTheFileTogetherAsTheyWouldOneByOne)
{
    const QByteArray old = "; my colours\r\n[colors]\r\nbgcolor = 123456 \r\nOther=keep\r\n\r\n[Mine]\r\nA=1\r\n";
    const auto writeAll = [](TIniFile& file) {
        file.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("ABCDEF"));
        file.WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
        file.WriteInteger(QStringLiteral("General"), QStringLiteral("X"), -40);
        file.WriteBool(QStringLiteral("Options"), QStringLiteral("Hints"), false);
    };
    writeFile(settingsPath(), old);
    // The one-by-one pass through the fixture's ini gives the reference bytes.
    writeAll(ini);
    const QByteArray oneByOne = readFile(settingsPath());

    writeFile(settingsPath(), old);
    TIniFile collecting(QStringLiteral("Huewise.ini"));
    // From here, writes change only the in-memory text until UpdateFile. Reads in between already
    // see them, as ReadInteger shows.
    collecting.CollectWrites();
    writeAll(collecting);
    EXPECT_EQ(readFile(settingsPath()), old) << "a write reached the file before UpdateFile";
    EXPECT_EQ(collecting.ReadInteger(QStringLiteral("General"), QStringLiteral("X"), 0), -40)
        << "a read meanwhile does not see the writes";
    collecting.UpdateFile();
    EXPECT_EQ(readFile(settingsPath()), oneByOne);
    // After UpdateFile each write goes to the file again.
    collecting.WriteString(QStringLiteral("Colors"), QStringLiteral("LINK"), QStringLiteral("008080"));
    // Once UpdateFile has run, collecting stops and a single write reaches the file at once.
    EXPECT_TRUE(readFile(settingsPath()).contains("LINK=008080\r\n"));
}

struct InPlaceCase {
    std::string name;
    mode_t folderMode;
    uid_t fileOwner;
};

// A folder the user may not write (root's 0755) or a shared one (1777,
// where only a file's owner may replace it), with a file there the user may
// write (0666): no temporary can replace it, so it is written in place.
const InPlaceCase inPlaceCases[] = {
    {"ReadOnlyFolder", 0755, 0},
    {"StickyFolderAnotherUsersFile", 01777, 0},
};

class SettingsInPlace : public IniFileTest, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(SettingsInPlace, FileTheUserMayWriteInAFolderTheyMayNotIsWrittenInPlace)
{
    const QByteArray path = QFile::encodeName(settingsPath());
    const QTemporaryDir other;
    const QString elsewhere = other.filePath(QStringLiteral("second-link.ini"));
    writeFile(settingsPath(), "; kept\n[Colors]\nBGCOLOR=123456\n");
    ASSERT_EQ(::chown(path.constData(), GetParam().fileOwner, GetParam().fileOwner), 0);
    ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    // The hard link is a second name for the file. Replacing the file with a new one would break
    // the link, leave the count at 1 and leave the old bytes under this name. The checks after the
    // write catch that.
    ASSERT_EQ(::link(path.constData(), QFile::encodeName(elsewhere).constData()), 0);
    // The folder's mode is set last, after the file and link are made. A root-owned 0755 folder
    // bars nobody from writing it, and 01777 bars nobody from replacing root's file.
    ASSERT_EQ(::chmod(QFile::encodeName(config.path()).constData(), GetParam().folderMode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);

    EXPECT_TRUE(runsAsNobody([] {
        TIniFile settings(QStringLiteral("Huewise.ini"));
        settings.CollectWrites();
        settings.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("ABCDEF"));
        settings.WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("FFFFFF"));
        settings.UpdateFile();
        return true;
    }));
    EXPECT_EQ(readFile(settingsPath()), QByteArray("; kept\n[Colors]\nBGCOLOR=ABCDEF\nTEXT=FFFFFF\n"));
    struct stat after {};
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_nlink, nlink_t(2));
    EXPECT_EQ(readFile(elsewhere), readFile(settingsPath()));
    EXPECT_EQ(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Huewise.ini"});
    ::chmod(QFile::encodeName(config.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(IniFileTest, SettingsInPlace, ::testing::ValuesIn(inPlaceCases), RowName());

// Written in place, a write that fails part way puts the old bytes back.
TEST_F(IniFileTest, InPlaceWriteThatFailsPutsTheOldBytesBack)
{
    const QByteArray old = "[Colors]\nBGCOLOR=123456\n";
    writeFile(settingsPath(), old);
    const QByteArray path = QFile::encodeName(settingsPath());
    ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    // The 0755 folder forces an in-place write.
    ASSERT_EQ(::chmod(QFile::encodeName(config.path()).constData(), 0755), 0);
    EXPECT_TRUE(runsAsNobody([] {
        // By default SIGXFSZ ends the process. Ignoring it makes the oversized write return an
        // error instead, so the recovery path runs.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            TIniFile(QStringLiteral("Huewise.ini"))
                .WriteString(QStringLiteral("Colors"), QStringLiteral("TEXT"), QString(500, u'F'));
        } catch (const Exception& error) {
            return error.message() == QStringLiteral("Unable to write to Huewise.ini");
        }
        return false;
    }));
    EXPECT_EQ(readFile(settingsPath()), old);
    ::chmod(QFile::encodeName(config.path()).constData(), 0700);
}

class UnusualSettingsFile : public IniFileTest, public ::testing::WithParamInterface<UnusualFile> {};

// Anything but a regular file of a sane size reads as no file, at once and
// within little memory, and is never written over.
TEST_P(UnusualSettingsFile, ReadsAsTheDefaultsAndIsNeverWrittenOver)
{
    // The parameter makes the unusual kind of file at settingsPath. fileIdentity records it so the
    // check below can tell that nothing replaced it.
    GetParam().make(settingsPath(), "[Colors]\nBGCOLOR=123456\n");
    const std::string before = fileIdentity(settingsPath());
    // The read must give the default and the collected write must throw the usual message. Any
    // other outcome, or going past runsWithin's limits, fails.
    EXPECT_TRUE(runsWithin(10, 64 * 1024 * 1024, [] {
        TIniFile settings(QStringLiteral("Huewise.ini"));
        if (settings.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("000000"))
            != QStringLiteral("000000"))
            return false;
        try {
            settings.CollectWrites();
            settings.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("ABCDEF"));
            settings.UpdateFile();
        } catch (const Exception& error) {
            return error.message() == QStringLiteral("Unable to write to Huewise.ini");
        }
        return false;
    }));
    EXPECT_EQ(fileIdentity(settingsPath()), before);
    // The entry may be a folder or a file, so both removals are tried.
    QDir(settingsPath()).removeRecursively();
    QFile::remove(settingsPath());
}

INSTANTIATE_TEST_SUITE_P(IniFileTest, UnusualSettingsFile, ::testing::ValuesIn(unusualFiles()), RowName());

} // namespace
