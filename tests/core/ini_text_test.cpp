// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/IniText.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

// A row holds the value written, the line expected in the file, and the value read back.
struct StoredValue {
    const char* name;
    const char* value;
    const char* line; // as it stands in the file
    const char* readBack;
};

// A value with leading or trailing blanks, outer quotes or an ending CR is wrapped in double
// quotes, and one outer pair is stripped on reading. For example, "1234" in quotes is written as
// ""1234"" and reads back with one pair of quotes. A lone quote, or one only at the end, stays
// bare.
const StoredValue storedValues[] = {
    {"Colour", "123456", "BGCOLOR=123456", "123456"},
    {"Empty", "", "BGCOLOR=", ""},
    {"BlanksAround", " 1234 ", "BGCOLOR=\" 1234 \"", " 1234 "},
    {"DoubleQuotesAround", "\"1234\"", "BGCOLOR=\"\"1234\"\"", "\"1234\""},
    {"SingleQuotesAround", "'x'", "BGCOLOR=\"'x'\"", "'x'"},
    {"DoubleQuoteAlone", "\"", "BGCOLOR=\"", "\""},
    {"DoubleQuoteAtTheEnd", "12\"", "BGCOLOR=12\"", "12\""},
    {"CarriageReturnAtTheEnd", "ab\r", "BGCOLOR=\"ab\r\"", "ab\r"},
    // An LF would end the line and start another.
    {"LineFeedAndASection", "12\n[X]", "BGCOLOR=12 [X]", "12 [X]"},
    {"LineFeedAlone", "\n", "BGCOLOR=\" \"", " "},
};

class IniValue : public ::testing::TestWithParam<StoredValue> {};

TEST_P(IniValue, EveryValueReadsBackAsItWasWritten)
{
    const StoredValue& c = GetParam();
    // With empty text, iniWithValue creates the section header and the line with LF endings. The
    // lookup with lower-case names must find it, and iniStoredValue must give the same read-back
    // directly.
    const QString text =
        iniWithValue(QString(), QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString::fromLatin1(c.value));
    EXPECT_EQ(text, QStringLiteral("[Colors]\n") + QString::fromLatin1(c.line) + u'\n');
    EXPECT_EQ(iniLookUp(iniLines(text), QStringLiteral("colors"), QStringLiteral("bgcolor")),
        QString::fromLatin1(c.readBack));
    EXPECT_EQ(iniStoredValue(QString::fromLatin1(c.value)), QString::fromLatin1(c.readBack));
}

INSTANTIATE_TEST_SUITE_P(IniText, IniValue, ::testing::ValuesIn(storedValues), RowName());

TEST(IniText, EntriesAreTheKeyLinesInsideSections)
{
    // Not entries: a key before any section, the unclosed "[Colors", the commented header, lines
    // without =, and ; comments. "[ Colors ] trailing" opens Colors. Keys and values are trimmed
    // and single quotes stripped, and an empty key is kept.
    const QString text = QStringLiteral("A=before any section\r\n"
                                        "[Colors\r\n"
                                        "; [Colors]\r\n"
                                        "[ Colors ] trailing\r\n"
                                        "  BGCOLOR = ' 1 '  \r\n"
                                        "no equals sign\r\n"
                                        ";TEXT=commented out\r\n"
                                        "=empty key\r\n"
                                        "[Other]\n"
                                        "BGCOLOR=other section\n"
                                        "[colors]\n"
                                        "bgcolor=second of its name\n"
                                        "TEXT=from the second\n");
    const QList<IniEntry> entries = iniEntries(iniLines(text));
    const QStringList expected = {"Colors|BGCOLOR| 1 ", "Colors||empty key", "Other|BGCOLOR|other section",
        "colors|bgcolor|second of its name", "colors|TEXT|from the second"};
    QStringList seen;
    for (const IniEntry& entry : entries)
        seen << entry.section + u'|' + entry.key + u'|' + entry.value;
    EXPECT_EQ(seen, expected);

    const QStringList lines = iniLines(text);
    // The lookup ignores case, and the first duplicated section wins: BGCOLOR gives " 1 ". A key
    // found only in the second copy, TEXT, is still found, while A before any section is not.
    EXPECT_EQ(iniLookUp(lines, QStringLiteral("COLORS"), QStringLiteral("bgcolor")), QStringLiteral(" 1 "));
    EXPECT_EQ(iniLookUp(lines, QStringLiteral("Colors"), QStringLiteral("TEXT")), QStringLiteral("from the second"));
    EXPECT_EQ(iniLookUp(lines, QStringLiteral("Colors"), QStringLiteral("A")), std::nullopt);
}

TEST(IniText, SettingAKeyInADuplicatedSectionGoesToTheFirstWhereReadersLookFirst)
{
    const QString text = QStringLiteral("[Colors]\nBGCOLOR=1\n[Other]\nX=2\n[colors]\nTEXT=3\n");
    // The new key goes to the end of the first matching section, where the lookup searches first,
    // so the stale TEXT=3 later on no longer wins.
    const QString changed = iniWithValue(text, QStringLiteral("Colors"), QStringLiteral("TEXT"), QStringLiteral("4"));
    EXPECT_EQ(changed, QStringLiteral("[Colors]\nBGCOLOR=1\nTEXT=4\n[Other]\nX=2\n[colors]\nTEXT=3\n"));
    EXPECT_EQ(iniLookUp(iniLines(changed), QStringLiteral("Colors"), QStringLiteral("TEXT")), QStringLiteral("4"));
}

} // namespace
