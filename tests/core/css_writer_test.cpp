// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssWriter.h"

#include "core/AsciiText.h"
#include "core/ColorNotation.h"
#include "core/CssColorReader.h"
#include "core/SchemeText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::array notations = {CssNotation::Hex, CssNotation::Rgb, CssNotation::Hsl, CssNotation::Oklch};

TEST(CssWriter, WritesEachNotation)
{
    // The expected strings show each form's rules: hex is upper case, rgb is space-separated whole
    // levels, and hsl and oklch drop trailing zeros. Hsl lightness for (58, 110, 165) is (165 +
    // 58) / 2 / 255 = 43.73%. Grey 128 gives 50.196%, which is written 50.2%. A colour with no
    // saturation or chroma writes its hue as 0.
    const TColor steel = rgbColor(58, 110, 165);
    EXPECT_EQ(cssColorText(steel, CssNotation::Hex), QStringLiteral("#3A6EA5"));
    EXPECT_EQ(cssColorText(steel, CssNotation::Rgb), QStringLiteral("rgb(58 110 165)"));
    EXPECT_EQ(cssColorText(steel, CssNotation::Hsl), QStringLiteral("hsl(210.84 47.98% 43.73%)"));
    EXPECT_EQ(cssColorText(steel, CssNotation::Oklch), QStringLiteral("oklch(52.8% 0.10358 251.54)"));
    EXPECT_EQ(cssColorText(rgbColor(128, 128, 128), CssNotation::Hsl), QStringLiteral("hsl(0 0% 50.2%)"));
    EXPECT_EQ(cssColorText(clWhite, CssNotation::Oklch), QStringLiteral("oklch(100% 0 0)"));
}

// Every colour written in every notation reads back as the same levels: a
// grid through the whole cube and a spread of others.
TEST(CssWriter, EveryNotationReadsBackAsTheSameColour)
{
    // The grid takes 16 red, 18 green and 52 blue steps, 14976 colours in all. Each channel
    // includes both 0 and 255, since 255 divides evenly by 17, 15 and 5.
    std::vector<TColor> colors;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 5)
                colors.push_back(rgbColor(r, g, b));
    // A fixed seed makes a failing colour show up again on the next run. The mask keeps only the
    // low three bytes of each draw.
    std::mt19937 random(20261213);
    for (int i = 0; i < 5000; ++i)
        colors.push_back(static_cast<TColor>(random() & 0xFFFFFF));
    for (CssNotation notation : notations) {
        SCOPED_TRACE(cssNotationName(notation).toStdString());
        for (TColor color : colors) {
            const QString text = cssColorText(color, notation);
            const CssColorRead read = readCssColor(text);
            // ASSERT stops at the first colour that fails and prints its text, so one bad notation
            // does not bury the output in thousands of failures.
            ASSERT_EQ(read.status, CssColorRead::Status::Color) << text.toStdString();
            // Equality is exact, so each written form must carry enough digits for reading to land
            // back on the same levels.
            ASSERT_EQ(screenColor(read.color), color) << text.toStdString();
        }
    }
}

TEST(CssWriter, HexWithoutPropertiesIsTheStyleSheetTheProgramAlwaysWrote)
{
    const SchemeValues values = {"000000", "FFFFFF", "008080", "00FFFF"};
    // With no colours and a default CssFormat, the text must match the one-argument overload byte
    // for byte.
    EXPECT_EQ(cssText(values, {}, CssFormat{}), cssText(values));
    // The labels go out as they read, even text a failed paste left.
    EXPECT_TRUE(cssText({"12345G", "FFFFFF", "008080", "00FFFF"}, {}, CssFormat{}).contains(u"#12345G;"));
}

TEST(CssWriter, CustomPropertiesComeFirstAndTheRulesUseThem)
{
    // Only the colours are given here; the labels stay empty. With properties on, each colour is
    // written once under :root, and the rules refer to it by var(), in the order page background,
    // page text, link, visited link.
    const SchemeColors colors = {
        rgbColor(255, 255, 255), rgbColor(34, 34, 34), rgbColor(0, 102, 204), rgbColor(102, 51, 153)};
    EXPECT_EQ(cssText({}, colors, {CssNotation::Rgb, true}),
        QStringLiteral(
            ":root { --page-background: rgb(255 255 255); --page-text: rgb(34 34 34); --link: rgb(0 102 204); "
            "--visited-link: rgb(102 51 153); }\n"
            "body { background-color: var(--page-background); color: var(--page-text); }\n"
            "a:link { color: var(--link); }\na:visited { color: var(--visited-link); }\n"));
}

// Every form, pasted back as the paste hands it over, gives the four colours.
TEST(CssWriter, EveryFormPastesBackToTheSameFourColours)
{
    // The schemes include black and white, near-extreme levels and a mid grey.
    const SchemeColors schemes[] = {
        {rgbColor(0, 0, 0), rgbColor(255, 255, 255), rgbColor(0, 128, 128), rgbColor(0, 255, 255)},
        {rgbColor(250, 248, 240), rgbColor(17, 17, 17), rgbColor(0, 102, 204), rgbColor(102, 51, 153)},
        {rgbColor(1, 2, 3), rgbColor(254, 253, 252), rgbColor(128, 128, 128), rgbColor(200, 10, 90)},
    };
    for (const SchemeColors& colors : schemes) {
        SchemeValues values;
        for (std::size_t slot = 0; slot < 4; ++slot)
            values[slot] = notation::schemeValue(colors[slot]);
        for (CssNotation notation : notations) {
            for (bool properties : {false, true}) {
                const QString text = cssText(values, colors, {notation, properties});
                SCOPED_TRACE(text.toStdString());
                // findSchemeValues gets an upper-cased copy next to the original text. Every
                // notation, with and without properties, must yield all four slots.
                const FoundValues found = findSchemeValues(upperCaseAscii(text), text);
                for (std::size_t slot = 0; slot < 4; ++slot) {
                    ASSERT_TRUE(found[slot].has_value()) << "attribute " << slot;
                    EXPECT_EQ(found[slot]->value, values[slot]) << "attribute " << slot;
                }
            }
        }
    }
}

TEST(CssWriter, NotationNamesAreKeptAndReadBack)
{
    for (CssNotation notation : notations)
        EXPECT_EQ(cssNotationNamed(cssNotationName(notation)), notation);
    // A name is matched without regard to case. An unknown name or an empty one gives nullopt.
    EXPECT_EQ(cssNotationNamed(QStringLiteral("OKLCH")), CssNotation::Oklch);
    EXPECT_EQ(cssNotationNamed(QStringLiteral("lab")), std::nullopt);
    EXPECT_EQ(cssNotationNamed(QString()), std::nullopt);
}

} // namespace
