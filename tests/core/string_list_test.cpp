// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Exceptions.h"
#include "core/StringList.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Lines {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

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
    ASSERT_EQ(::chown(name.constData(), nobodyId, nobodyId), 0);
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);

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
    EXPECT_EQ(info.st_mode & 07777, mode_t(0444));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"scheme.clr"});
}

} // namespace
