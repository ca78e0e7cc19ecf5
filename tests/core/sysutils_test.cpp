// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Exceptions.h"
#include "core/SysUtils.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

// One row of the integer table: a text and the value StrToInt must give for it.
struct Integer {
    const char* text;
    int value;
};

// Decimal text may have leading blanks and a sign. After "$" comes hex in either case, with up to
// eight digits read as 32 bits, so "$FFFFFFFF" is −1 and "$080CF0" is 8 × 65536 + 0xCF0 = 527600.
// The int range holds exactly at both ends.
const Integer integers[] = {
    {"0", 0},
    {"255", 255},
    {"  42", 42},
    {"+7", 7},
    {"-5", -5},
    {"$FF", 255},
    {"$ff", 255},
    {"$080CF0", 527600},
    {"$00FFFF00", 0xFFFF00},
    {"$FFFFFFFF", -1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
};

// Refused: an empty text, a blank or a sign alone, trailing blanks or characters, exponents, nine
// hex digits, values one past the int range, and the 0x form.
const char* const notIntegers[] = {
    "", " ", "-", "$", "12 ", "1e3", "abc", "$G1", "$123456789", "2147483648", "-2147483649", "0x10", "12-"};

class StrToIntOfInteger : public ::testing::TestWithParam<Integer> {};
class StrToIntOfOtherText : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntOfInteger, AcceptsDecimalAndDollarHex)
{
    EXPECT_EQ(StrToInt(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(StrToInt, StrToIntOfInteger, ::testing::ValuesIn(integers), FieldValueName<&Integer::text>());

// Each refusal must throw EConvertError, with the text quoted in its message.
TEST_P(StrToIntOfOtherText, RejectsWhatIsNotAnInteger)
{
    const char* text = GetParam();
    try {
        StrToInt(QString::fromLatin1(text));
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
    }
}

INSTANTIATE_TEST_SUITE_P(StrToInt, StrToIntOfOtherText, ::testing::ValuesIn(notIntegers), ValueName());

// Digits are upper case and padded with zeros to the count given, but never cut, so 0x1000000
// keeps all seven digits.
TEST(IntToHex, PadsToTheDigitsButKeepsLargerValuesWhole)
{
    EXPECT_EQ(IntToHex(0x80FF, 6), QStringLiteral("0080FF"));
    EXPECT_EQ(IntToHex(0, 2), QStringLiteral("00"));
    EXPECT_EQ(IntToHex(0xab, 2), QStringLiteral("AB"));
    EXPECT_EQ(IntToHex(0x1000000, 6), QStringLiteral("1000000"));
}

} // namespace
