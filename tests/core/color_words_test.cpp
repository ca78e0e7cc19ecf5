// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorWords.h"
#include "support/ColorCases.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

using words::colorInWords;

// A colour and the words colorInWords must give for it.
struct Said {
    TColor color;
    const char* said;
};

// Each family appears plain and, where the table has them, in its dark or light form; the greys
// run from black to white.
const Said colours[] = {
    {rgbColor(0, 0, 0), "black"},
    {rgbColor(255, 255, 255), "white"},
    {rgbColor(0x80, 0x80, 0x80), "grey"},
    {rgbColor(0xC0, 0xC0, 0xC0), "light grey"},
    {rgbColor(0x30, 0x30, 0x30), "dark grey"},
    // Not quite neutral is still heard as a grey.
    {rgbColor(0x80, 0x80, 0x98), "grey"},
    {rgbColor(255, 0, 0), "red"},
    {rgbColor(0x80, 0, 0), "dark red"},
    {rgbColor(255, 0xA5, 0), "orange"},
    {rgbColor(0x8B, 0x45, 0x13), "brown"},
    {rgbColor(255, 255, 0), "yellow"},
    {rgbColor(0, 255, 0), "green"},
    {rgbColor(0, 0x80, 0), "dark green"},
    {rgbColor(0xC0, 0xFF, 0xC0), "light green"},
    {rgbColor(0, 255, 255), "cyan"},
    {rgbColor(0, 0x80, 0x80), "dark cyan"},
    {rgbColor(0, 0, 255), "blue"},
    {rgbColor(0, 0, 0x80), "dark blue"},
    {rgbColor(0x80, 0, 255), "purple"},
    {rgbColor(255, 0, 255), "magenta"},
    {rgbColor(0x80, 0, 0x80), "dark magenta"},
    {rgbColor(255, 0, 0x60), "pink"},
    // Hue 350, past pink: red again.
    {rgbColor(255, 0, 0x2A), "red"},
};

class ColourInWords : public ::testing::TestWithParam<Said> {};

TEST_P(ColourInWords, NameTheFamilyAndLightnessOfAColour)
{
    // On failure the message adds the colour's hex value.
    EXPECT_EQ(colorInWords(GetParam().color), QLatin1String(GetParam().said))
        << words::hexValue(GetParam().color).toStdString();
}

// The words and the value: "DarkRed_800000".
INSTANTIATE_TEST_SUITE_P(
    ColorWords, ColourInWords, ::testing::ValuesIn(colours), [](const ::testing::TestParamInfo<Said>& info) {
        // "grey" and "red" each appear twice in the table, so the hex part is what keeps the
        // generated test names distinct.
        return phraseName(info.param.said) + '_' + colorHex(info.param.color)->toStdString();
    });

TEST(ColorWords, HexValueIsSixUpperCaseDigitsInPageOrder)
{
    // Red comes first even though it is the lowest byte of the packed value, and leading zeros
    // stay.
    EXPECT_EQ(words::hexValue(rgbColor(0x0A, 0xBC, 0x01)), QStringLiteral("#0ABC01"));
    EXPECT_EQ(words::hexValue(0), QStringLiteral("#000000"));
}

TEST(ColorWords, SchemeIsOneSentenceInAttributeOrder)
{
    // The four colours go in background, text, link, visited link order, and each is said as words
    // followed by its hex value.
    const SchemeColors colors = {
        rgbColor(0, 0, 0), rgbColor(255, 255, 255), rgbColor(0, 0x80, 0x80), rgbColor(0, 255, 255)};
    EXPECT_EQ(words::schemeInWords(colors),
        QStringLiteral("Background black #000000, text white #FFFFFF, link dark cyan #008080, "
                       "visited link cyan #00FFFF."));
}

} // namespace
