// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CustomColors.h"
#include "core/Exceptions.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected "name=value" lines for boxes from `from` up to customColorCount, in box
// order. These are the lines rewriteList appends for boxes the list does not name.
QStringList entries(int from, const char* value)
{
    QStringList lines;
    for (int box = from; box < customColorCount; ++box)
        lines << customColorName(box) + u'=' + QLatin1String(value);
    return lines;
}

TEST(CustomColorList, StartupLinesNameNoEntryAndStayAtTheHead)
{
    // Lines starting with $ are not entries, so every box reads -1. Rewriting keeps these lines at
    // the head and appends one line per box, where -1 is written as the 32-bit pattern FFFFFFFF.
    TStringList list{QStringLiteral("$FFFFFF"), QStringLiteral("$FF00FF"), QStringLiteral("$00FF00")};
    const CustomColorBoxes boxes = boxesFromList(list);
    for (TColor box : boxes)
        EXPECT_EQ(box, -1);
    rewriteList(list, boxes);
    const QStringList expected =
        QStringList{QStringLiteral("$FFFFFF"), QStringLiteral("$FF00FF"), QStringLiteral("$00FF00")}
        + entries(0, "FFFFFFFF");
    EXPECT_EQ(list.lines(), expected);
}

// A table row holds the input lines, what box 0 reads as, and the whole list after rewriting.
struct Entries {
    const char* name;
    QStringList lines;
    TColor firstBox;
    QStringList rewritten; // with box 1 left as read
};

// Worked cases: "colora=ff" matches box 0 regardless of case and reads 255, and is rewritten as
// ColorA=0000FF. Of two lines naming a box, only the first is read or rewritten. FFFFFFFF reads
// back as -1.
const Entries entryCases[] = {
    {"lower-case name and short value", {"colora=ff"}, 255, QStringList{"ColorA=0000FF"} + entries(1, "FFFFFFFF")},
    {"empty value counts as missing and is filled in at its place", {"x", "ColorA=", "y"}, -1,
        QStringList{"x", "ColorA=FFFFFFFF", "y"} + entries(1, "FFFFFFFF")},
    {"only the first of two lines is used", {"ColorA=000001", "COLORA=000002"}, 1,
        QStringList{"ColorA=000001", "COLORA=000002"} + entries(1, "FFFFFFFF")},
    {"eight digits are a 32-bit pattern", {"ColorA=FFFFFFFF"}, -1,
        QStringList{"ColorA=FFFFFFFF"} + entries(1, "FFFFFFFF")},
    {"other names and lines without = ride along", {"ColorQ=12", "Color", "=5", "ColorA=a0b0c0"}, 0xA0B0C0,
        QStringList{"ColorQ=12", "Color", "=5", "ColorA=A0B0C0"} + entries(1, "FFFFFFFF")},
};

class ColorFileEntries : public ::testing::TestWithParam<Entries> {};

TEST_P(ColorFileEntries, EntriesAreReadAndRewrittenInPlace)
{
    TStringList list;
    for (const QString& line : GetParam().lines)
        list.add(line);
    CustomColorBoxes boxes = boxesFromList(list);
    EXPECT_EQ(boxes[0], GetParam().firstBox);
    rewriteList(list, boxes);
    EXPECT_EQ(list.lines(), GetParam().rewritten);
}

INSTANTIATE_TEST_SUITE_P(
    CustomColorList, ColorFileEntries, ::testing::ValuesIn(entryCases), FieldPhraseName<&Entries::name>());

TEST(CustomColorList, LaterBoxesKeepTheirOrderAndUpperCaseNames)
{
    TStringList list{QStringLiteral("colorp=1"), QStringLiteral("ColorC=00FF00")};
    CustomColorBoxes boxes = boxesFromList(list);
    // colorp reads into box 15 and ColorC into box 2. Rewriting changes the named lines where they
    // stand, with the name in its canonical case. It then appends the other 14 boxes in order, A,
    // B, D and on, which makes 16 lines.
    EXPECT_EQ(boxes[15], 1);
    EXPECT_EQ(boxes[2], 0x00FF00);
    boxes[15] = 0x123456;
    rewriteList(list, boxes);
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list[0], QStringLiteral("ColorP=123456"));
    EXPECT_EQ(list[1], QStringLiteral("ColorC=00FF00"));
    EXPECT_EQ(list[2], QStringLiteral("ColorA=FFFFFFFF"));
    EXPECT_EQ(list[3], QStringLiteral("ColorB=FFFFFFFF"));
    EXPECT_EQ(list[4], QStringLiteral("ColorD=FFFFFFFF"));
}

// These values cover a non-hex word, a leading blank, nine digits, a sign, an inner blank and a 0x
// prefix.
const char* const badEntryValues[] = {"XYZ", " FFFFFF", "123456789", "-1", "+1", "FF FF", "0x12"};

class BadEntryValue : public ::testing::TestWithParam<const char*> {};

TEST_P(BadEntryValue, ValueThatIsNotOneToEightHexDigitsStopsTheFilling)
{
    const char* value = GetParam();
    TStringList list{QStringLiteral("ColorA=") + QLatin1String(value)};
    try {
        boxesFromList(list);
        // Reaching this line means boxesFromList took the value without throwing.
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        // The message quotes the raw value with a $ in front of it.
        EXPECT_EQ(error.message(), QStringLiteral("'$%1' is not a valid integer value").arg(QLatin1String(value)));
    }
}

INSTANTIATE_TEST_SUITE_P(CustomColorList, BadEntryValue, ::testing::ValuesIn(badEntryValues), ValueName());

} // namespace
