// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TypedValue.h"
#include "support/QtPrinters.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

using namespace typed;

// One row of a level table: a text and the level expected from it, or none.
struct Level {
    const char* text;
    std::optional<int> level;
};

// One row of the whole-colour table: a text and the six upper-case digits expected from it, or
// none.
struct WholeColour {
    const char* text;
    std::optional<QString> color;
};

// One or two hex digits in either case, with no sign, hash or blank; three digits are refused even
// when, like "100", they would fit in a byte when read.
const Level hexLevels[] = {
    {"0", 0},
    {"F", 15},
    {"7f", 127},
    {"FF", 255},
    {"00", 0},
    {"", std::nullopt},
    {"100", std::nullopt},
    {"G", std::nullopt},
    {"#F", std::nullopt},
    {"-1", std::nullopt},
    {" F", std::nullopt},
};

// Up to three decimal digits and at most 255, leading zeros allowed within those three, so "007"
// is taken but "0255" is not; no sign, exponent or hex.
const Level decimalLevels[] = {
    {"0", 0},
    {"7", 7},
    {"007", 7},
    {"255", 255},
    {"256", std::nullopt},
    {"999", std::nullopt},
    {"0255", std::nullopt},
    {"", std::nullopt},
    {"+1", std::nullopt},
    {"1e2", std::nullopt},
    {"FF", std::nullopt},
};

// Six digits with or without a hash, or three only after a hash, each digit doubled: "#fA0" gives
// FFAA00. The result is always upper case.
const WholeColour wholeColours[] = {
    {"#336699", QStringLiteral("336699")},
    {"336699", QStringLiteral("336699")},
    {"#aaff7f", QStringLiteral("AAFF7F")},
    {"#369", QStringLiteral("336699")},
    {"#fA0", QStringLiteral("FFAA00")},
    {"369", std::nullopt},
    {"#3366", std::nullopt},
    {"#3366990", std::nullopt},
    {"##336699", std::nullopt},
    {"33669G", std::nullopt},
    {"#", std::nullopt},
    {"", std::nullopt},
};

// Texts that more typing could still turn into a whole colour: an optional leading hash, then at
// most six hex digits; the empty text and a lone hash count.
const char* const hexEntryPrefixes[] = {"", "#", "3", "#33", "3366", "33669", "#336699", "abcdef"};
// Refused: non-hex letters, seven digits, a second hash or a hash after a digit, blanks, and
// signs.
const char* const notHexEntryPrefixes[] = {"g", "#g", "3366990", "##", "3#", "33 66", "-1"};

class HexBoxText : public ::testing::TestWithParam<Level> {};
class DecimalBoxText : public ::testing::TestWithParam<Level> {};
class WholeColourText : public ::testing::TestWithParam<WholeColour> {};
class HexEntryPrefix : public ::testing::TestWithParam<const char*> {};
class NoHexEntryPrefix : public ::testing::TestWithParam<const char*> {};

TEST_P(HexBoxText, HexLevelIsOneOrTwoDigitsInEitherCase)
{
    EXPECT_EQ(hexLevel(QString::fromLatin1(GetParam().text)), GetParam().level) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(TypedValue, HexBoxText, ::testing::ValuesIn(hexLevels), FieldValueName<&Level::text>());

TEST(TypedValue, HexLevelTakesNoOtherScriptsDigits)
{
    // Full-width and Arabic-Indic digits are digits to Unicode, not to us.
    EXPECT_EQ(hexLevel(QStringLiteral("\uFF11")), std::nullopt);
    EXPECT_EQ(hexLevel(QStringLiteral("\u0661")), std::nullopt);
}

TEST_P(DecimalBoxText, DecimalLevelStopsAt255)
{
    EXPECT_EQ(decimalLevel(QString::fromLatin1(GetParam().text)), GetParam().level) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    TypedValue, DecimalBoxText, ::testing::ValuesIn(decimalLevels), FieldValueName<&Level::text>());

TEST(TypedValue, DecimalLevelTakesNoOtherScriptsDigits)
{
    // The check applies to each character, so two Arabic-Indic digits are refused as a whole.
    EXPECT_EQ(decimalLevel(QStringLiteral("\u0661\u0662")), std::nullopt);
}

TEST_P(WholeColourText, WholeColourInItsThreeSpellings)
{
    EXPECT_EQ(wholeColor(QString::fromLatin1(GetParam().text)), GetParam().color) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    TypedValue, WholeColourText, ::testing::ValuesIn(wholeColours), FieldValueName<&WholeColour::text>());

TEST_P(HexEntryPrefix, HexEntryPrefixIsAHashAndUpToSixDigits)
{
    EXPECT_TRUE(hexEntryPrefix(QString::fromLatin1(GetParam()))) << GetParam();
}

TEST_P(NoHexEntryPrefix, HexEntryPrefixIsAHashAndUpToSixDigits)
{
    EXPECT_FALSE(hexEntryPrefix(QString::fromLatin1(GetParam()))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(TypedValue, HexEntryPrefix, ::testing::ValuesIn(hexEntryPrefixes), ValueName());
INSTANTIATE_TEST_SUITE_P(TypedValue, NoHexEntryPrefix, ::testing::ValuesIn(notHexEntryPrefixes), ValueName());

// A hex box also takes any single colour value the paste reads, and lets
// a person type towards one; blanks count only inside a CSS value.
TEST(TypedValue, HexBoxTakesLevelsWholeColoursAndCssColourValues)
{
    // Complete means the text is a value the box takes, Partial that it is not one yet but could
    // become one with more typing, and Refused that no further typing can make it one. "#3366"
    // counts as complete here even though wholeColor refuses it; "#3366990" is partial and
    // "#336699001" refused.
    const struct {
        const char* text;
        Entry entry;
    } cases[] = {
        {"7f", Entry::Complete},
        {"#336699", Entry::Complete},
        {"33 66 99", Entry::Complete},
        {"steelblue", Entry::Complete},
        {"SteelBlue", Entry::Complete},
        {"rgb(58 110 165)", Entry::Complete},
        {"oklch(0.6 0.1 250)", Entry::Complete},
        {"color-mix(in oklab, red, white)", Entry::Complete},
        {"#33669980", Entry::Complete},
        {"", Entry::Partial},
        {"#", Entry::Partial},
        {"#3366", Entry::Complete},
        {"#33", Entry::Partial},
        {"#3366990", Entry::Partial},
        {"stee", Entry::Partial},
        {"g", Entry::Partial},
        {"okl", Entry::Partial},
        {"oklch(0.6 0.1", Entry::Partial},
        {"rgb(58 110 165", Entry::Complete}, // CSS closes what is left open
        {"rgb(", Entry::Partial},
        {"currentcolor", Entry::Refused},
        {"q", Entry::Refused},
        {"3x", Entry::Refused},
        {"33#", Entry::Refused},
        {"#336699001", Entry::Refused},
        {"steelbluex", Entry::Refused},
        {"foo(1 2 3)", Entry::Refused},
        {"rgb(\u00e9)", Entry::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts are read as UTF-8, so the é in the last case arrives as a single character.
        EXPECT_EQ(hexBoxEntry(QString::fromUtf8(c.text)), c.entry);
    }
}

} // namespace
