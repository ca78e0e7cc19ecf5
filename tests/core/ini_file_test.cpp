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

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    TemporaryConfig config;
    TIniFile ini{QStringLiteral("Huewise.ini")};
};

struct StoredInteger {
    const char* text;
    std::optional<int> value;
};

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
    writeFile(settingsPath(), QByteArray("[Options]\nHints=") + GetParam().stored + '\n');
    EXPECT_EQ(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("Hints"), true), GetParam().value)
        << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(IniFileTest, IniBool, ::testing::ValuesIn(storedBools), FieldValueName<&StoredBool::stored>());

TEST_F(IniFileTest, WritesKeepEverythingElseWhereItStands)
{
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
    EXPECT_EQ(ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString()).size(), 1023);
}

TEST_F(IniFileTest, FolderThatCannotBeMadeFailsTheWrite)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString blocker = QString::fromLocal8Bit(saved) + QStringLiteral("/not-a-folder");
    writeFile(blocker, "a regular file");
    qputenv("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());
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
    return info.st_mode & 07777;
}

// The user's own file, which the user may not read (0000) or not write
// (0444), in a folder the user may write: the file stays as it is.
TEST_F(IniFileTest, FileTheUserMayNotReadOrWriteIsNeverWritten)
{
    openToNobody(config.path());
    const QByteArray old = "[Colors]\nBGCOLOR=123456\n[Mine]\nkept=1\n";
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
        QFile::remove(settingsPath());
    }
}

TEST_F(IniFileTest, FileTheUserMayNotReadGivesTheDefaults)
{
    openToNobody(config.path());
    writeFile(settingsPath(), "[Colors]\nBGCOLOR=123456\n");
    ASSERT_EQ(::chmod(QFile::encodeName(settingsPath()).constData(), 0), 0);
    EXPECT_TRUE(runsAsNobody([] {
        const TIniFile ini(QStringLiteral("Huewise.ini"));
        return ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("000000"))
            == QStringLiteral("000000");
    }));
}

} // namespace
