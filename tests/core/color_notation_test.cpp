// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorNotation.h"
#include "core/Exceptions.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

using namespace notation;

namespace {

// One colour written in each notation the test checks: its three levels, the packed TColor, that
// value's own six digits, the RRGGBB scheme text, and each level as hex and as decimal box text,
// in red, green, blue order.
struct Levels {
    int red, green, blue;
    TColor color;
    const char* colorText;
    const char* scheme;
    const char* hex[3];
    const char* dec[3];
};

// Red 255, green 128, blue 0 packs as 0x000080FF with red in the lowest byte, so the packed digits
// read 0080FF while the scheme text reads FF8000; the rows also cover the all-zero and all-255
// edges.
const Levels levelCases[] = {
    {255, 128, 0, 0x000080FF, "0080FF", "FF8000", {"FF", "80", "00"}, {"255", "128", "0"}},
    {1, 2, 3, 0x00030201, "030201", "010203", {"01", "02", "03"}, {"1", "2", "3"}},
    {0, 0, 0, 0x00000000, "000000", "000000", {"00", "00", "00"}, {"0", "0", "0"}},
    {255, 255, 255, 0x00FFFFFF, "FFFFFF", "FFFFFF", {"FF", "FF", "FF"}, {"255", "255", "255"}},
};

} // namespace

class LevelsOfAColour : public ::testing::TestWithParam<Levels> {};

TEST_P(LevelsOfAColour, LevelsConvertThroughEveryNotation)
{
    const Levels& c = GetParam();
    const TColor color = rgbColor(c.red, c.green, c.blue);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(colorValueText(color), QLatin1String(c.colorText));
    EXPECT_EQ(schemeValue(color), QLatin1String(c.scheme));
    // colorValue reads scheme text back, which closes the round trip through schemeValue.
    EXPECT_EQ(colorValue(QLatin1String(c.scheme)), c.color);
    EXPECT_EQ(redOf(color), c.red);
    EXPECT_EQ(greenOf(color), c.green);
    EXPECT_EQ(blueOf(color), c.blue);

    const int levels[] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i) {
        // Hex box text keeps two digits ("00", "01") while decimal text has no padding ("0", "1").
        EXPECT_EQ(hexBoxText(levels[i]), QLatin1String(c.hex[i]));
        EXPECT_EQ(decimalBoxText(levels[i]), QLatin1String(c.dec[i]));
    }
    // Joining the three hex box texts must rebuild the same scheme text.
    EXPECT_EQ(workingColor(hexBoxText(c.red), hexBoxText(c.green), hexBoxText(c.blue)), QLatin1String(c.scheme));
}

INSTANTIATE_TEST_SUITE_P(
    ColorNotation, LevelsOfAColour, ::testing::ValuesIn(levelCases), FieldValueName<&Levels::scheme>());

TEST(ColorNotation, DesignColoursGiveTheDefaultSchemeValues)
{
    EXPECT_EQ(schemeValue(clTeal), QStringLiteral("008080"));
    EXPECT_EQ(schemeValue(clAqua), QStringLiteral("00FFFF"));
    EXPECT_EQ(schemeValue(clBlack), QStringLiteral("000000"));
    EXPECT_EQ(schemeValue(clWhite), QStringLiteral("FFFFFF"));
}

TEST(ColorNotation, LowerCaseSchemeValueReadsLikeUpperCaseAndComesBackUpper)
{
    const TColor lower = colorValue(QStringLiteral("a0b1c2"));
    EXPECT_EQ(lower, colorValue(QStringLiteral("A0B1C2")));
    EXPECT_EQ(lower, 0x00C2B1A0);
    EXPECT_EQ(schemeValue(lower), QStringLiteral("A0B1C2"));
}

TEST(ColorNotation, PairSwapIsItsOwnInverse)
{
    for (const char* text : {"0080FF", "123456", "abcdef", "000000"}) {
        SCOPED_TRACE(text);
        const QString original = QLatin1String(text);
        // swapPairs reverses the order of the three two-character pairs, so applying it twice
        // restores the text, and lower-case letters keep their case.
        EXPECT_EQ(swapPairs(original), original.mid(4, 2) + original.mid(2, 2) + original.mid(0, 2));
        EXPECT_EQ(swapPairs(swapPairs(original)), original);
    }
}

TEST(ColorNotation, ShortTextSwapsWithoutReadingPastItsEnd)
{
    // With four characters the two pairs trade places; a lone character or empty text comes back
    // as it is.
    EXPECT_EQ(swapPairs(QStringLiteral("ABCD")), QStringLiteral("CDAB"));
    EXPECT_EQ(swapPairs(QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(swapPairs(QString()), QString());
}

TEST(ColorNotation, SchemeValueThatIsNotHexRaisesConvertError)
{
    EXPECT_THROW(colorValue(QStringLiteral("00GG00")), EConvertError);
    EXPECT_THROW(colorValue(QStringLiteral("")), EConvertError);
    try {
        colorValue(QStringLiteral("12345Z"));
        FAIL();
    } catch (const EConvertError& error) {
        // The message quotes the text with its pairs swapped and a '$' in front: "12345Z" appears
        // as "5Z3412".
        EXPECT_EQ(error.message(), QStringLiteral("'$5Z3412' is not a valid integer value"));
    }
}
