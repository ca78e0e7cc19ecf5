// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssColor.h"

#include "support/ColorCases.h"
#include "support/RowNames.h"

namespace {

// Named colours and hex from python3-webcolors, rgb() levels from it, and
// hsl() from Python's colorsys, made by tests/data/make_css_colors.py.
TEST(CssColor, ReadsEachValueAsThePythonLibrariesDo)
{
    const std::vector<ColorCase> cases = readColorCases(QStringLiteral("css_colors.txt"));
    // Requiring more than 400 cases catches an empty or truncated data file.
    ASSERT_GT(cases.size(), 400u);
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << escaped(c.value) << '"');
        // colorHex gives RRGGBB text, or nullopt when the value is refused.
        EXPECT_EQ(colorHex(parseCssColor(c.value)), c.expected);
    }
}

// A CSS value and the RRGGBB text it must read as.
struct CssValue {
    const char* value;
    const char* expected;
};

// Percentages scale 255 and then round: 10% 30% 70% gives 25.5, 76.5, 178.5, which round to 26,
// 77, 179, or 1A4DB3. Alpha is dropped, so #11223344 gives 112233; huge levels clamp to 00 or FF;
// a hue of -120 wraps to 240, which is blue.
const CssValue browsersSyntax[] = {
    // Halves round up, as browsers show them.
    {"rgb(50%, 0%, 100%)", "8000FF"},
    {"rgb(10% 30% 70%)", "1A4DB3"},
    {"rgb(127.5, 0, 0)", "800000"},
    {"hsl(240, 100%, 25%)", "000080"},
    {"hsl(120 100 25)", "008000"},
    {"rebeccapurple", "663399"},
    {"REBECCAPURPLE", "663399"},
    {"#f00f", "FF0000"},
    {"#11223344", "112233"},
    {"rgb(1e2, 0, 0)", "640000"},
    {"rgb(+5 .5 -1)", "050100"},
    {"rgb(1E2 0 0)", "640000"},
    {"rgb(none 255 none)", "00FF00"},
    {"rgb(0 0 255 / none)", "0000FF"},
    {"rgb(100% 0 50%)", "FF0080"},
    {"rgba(0, 0, 0, 0)", "000000"},
    {"hsl(none 100% 50%)", "FF0000"},
    {"hsl(200grad 100% 50%)", "00FFFF"},
    {"hsl(3.14159265rad 100% 50%)", "00FFFF"},
    {"HSL(1TURN, 100%, 50%)", "FF0000"},
    {"hsl(-120, 100%, 50%)", "0000FF"},
    {"hsl(0 200% -5%)", "000000"},
    {"rgb(1e999, -1e999, 0)", "FF0000"},
    // CSS closes a function the text leaves open.
    {"rgb(255 0 0", "FF0000"},
    {" RGB( 0 , 0 , 255 ) ", "0000FF"},
};

// Texts refused outright: keywords and var() that name no fixed colour, mixed comma and space
// syntax, wrong argument counts, units or number forms, stray text around a value, and empty text.
const char* const noColours[] = {
    "",
    "#",
    "#12345",
    "#ggg",
    "transparent",
    "currentColor",
    "inherit",
    "var(--text)",
    "rgb(255, 0)",
    "rgb(255 0 0 0)",
    "rgb(100%, 0, 0)",
    "rgb(255, 0, 0 / 1)",
    "rgb(255 0, 0)",
    "rgb(none, 0, 0)",
    "rgb(10px 0 0)",
    "rgb(1., 0, 0)",
    "rgb(1e, 0, 0)",
    "rgb (0, 0, 0)",
    "rgb(0, 0, 0) red",
    "rgb(0, 0, 0))",
    "rgb(calc(255) 0 0)",
    "rgb(from red r g b)",
    "hsl(120, 100, 50)",
    "hsl(10%, 50%, 50%)",
    "hsl(10px 50% 50%)",
    "hwb(0 0% 0%)",
    "red blue",
};

// One fixture runs the accepted values and the other the refused texts, each row as a separate
// test.
class CssValueText : public ::testing::TestWithParam<CssValue> {};
class NoCssColourText : public ::testing::TestWithParam<const char*> {};

TEST_P(CssValueText, ReadsTheSyntaxBrowsersAccept)
{
    // The value is streamed on failure so the failing row can be found.
    EXPECT_EQ(colorHex(parseCssColor(QString::fromLatin1(GetParam().value))), QString::fromLatin1(GetParam().expected))
        << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    CssColor, CssValueText, ::testing::ValuesIn(browsersSyntax), FieldValueName<&CssValue::value>());

TEST_P(NoCssColourText, RefusesWhatNamesNoColourByItself)
{
    // A refused value must come back as nullopt, not as any colour.
    EXPECT_EQ(colorHex(parseCssColor(QString::fromLatin1(GetParam()))), std::nullopt) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(CssColor, NoCssColourText, ::testing::ValuesIn(noColours), ValueName());

} // namespace
