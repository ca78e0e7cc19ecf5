// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssRules.h"

#include "core/CssColor.h"
#include "support/ColorCases.h"
#include "support/RowNames.h"

#include <QRegularExpression>

namespace {

using Colors = std::array<const char*, 4>; // RRGGBB, or nullptr where none

// A named sheet and the colours it must give in slot order: background, text, link, visited link,
// as the first row shows.
struct Sheet {
    const char* name;
    const char* sheet;
    Colors expected;
};

// Specificity outranks order: a:link beats a wherever it stands, so the link slot takes green
// while visited, matched only by a, takes blue, and !important on a overrides both. Nesting makes
// the inner rule "body a", which matches both link states, so red fills slots 2 and 3 while body's
// own blue sets the text. A value the reader cannot resolve, such as transparent or var(), still
// wins the cascade and leaves the slot empty instead of falling back to red.
const Sheet sheets[] = {
    {"AsTheProgramCopiesIt",
        "body { background-color: #000000; color: #FFFFFF; }\na:link { color: #008080; }\n"
        "a:visited { color: #00FFFF; }\n",
        {"000000", "FFFFFF", "008080", "00FFFF"}},
    {"GroupedSelectorsAndShorthand",
        "body, html { background: url(bg.png) #FFF no-repeat; color: rgb(0, 0, 128) } a { color: red }",
        {"FFFFFF", "000080", "FF0000", "FF0000"}},
    // "a" is every link, visited or not; a:link only the unvisited ones.
    {"LinkRuleOverA", "a { color: blue } a:link { color: green }", {nullptr, nullptr, "008000", "0000FF"}},
    {"LinkRuleBeforeAStillWins", "a:link { color: green } a { color: blue }", {nullptr, nullptr, "008000", "0000FF"}},
    {"ImportantAOverLink", "a:link { color: green } a { color: blue !important }",
        {nullptr, nullptr, "0000FF", "0000FF"}},
    {"LaterDeclarationWins", "body { color: red; color: blue }", {nullptr, "0000FF", nullptr, nullptr}},
    {"ImportantDeclarationWins", "body { color: red !important; color: blue }", {nullptr, "FF0000", nullptr, nullptr}},
    {"LaterImportantRuleWins", "body { color: red !important } body { color: blue ! IMPORTANT }",
        {nullptr, "0000FF", nullptr, nullptr}},
    {"LaterRuleWins", "body { color: red } body { color: blue }", {nullptr, "0000FF", nullptr, nullptr}},
    // A valid value the sheet does not resolve still wins; one that is no
    // CSS is dropped, as browsers drop it.
    {"Transparent", "body { color: red; color: transparent }", {nullptr, nullptr, nullptr, nullptr}},
    {"Var", "body { color: red; color: var(--text) }", {nullptr, nullptr, nullptr, nullptr}},
    {"CurrentColor", "body { color: red; color: currentColor }", {nullptr, nullptr, nullptr, nullptr}},
    {"Inherit", "body { color: red; color: inherit }", {nullptr, nullptr, nullptr, nullptr}},
    {"NotAColourIsDropped", "body { color: red; color: notacolor }", {nullptr, "FF0000", nullptr, nullptr}},
    {"ShortRgbIsDropped", "body { color: red; color: rgb(1, 2) }", {nullptr, "FF0000", nullptr, nullptr}},
    {"EmptyValueIsDropped", "body { color: red; color: }", {nullptr, "FF0000", nullptr, nullptr}},
    // The shorthand sets the background colour too, transparent when it
    // names none.
    {"ShorthandWithoutAColour", "body { background-color: white; background: url(x.png) repeat-x }",
        {nullptr, nullptr, nullptr, nullptr}},
    {"LonghandAfterShorthand", "body { background: white; background-color: #123 }",
        {"112233", nullptr, nullptr, nullptr}},
    {"ShorthandLayers", "body { background: url(a.png), url(b.png) navy }", {"000080", nullptr, nullptr, nullptr}},
    {"ShorthandWithTwoColoursIsDropped", "body { background-color: lime; background: red blue }",
        {"00FF00", nullptr, nullptr, nullptr}},
    {"ShorthandColourInAnEarlierLayerIsDropped", "body { background-color: lime; background: red, url(b.png) }",
        {"00FF00", nullptr, nullptr, nullptr}},
    {"ShorthandWithQuotedUrl", "body { background: url(\"a b.png\") hsl(120 100% 25%) }",
        {"008000", nullptr, nullptr, nullptr}},
    // Comments, blanks and case.
    {"CommentedOutRule", "/* body { color: red } */ body { color: #0f0 }", {nullptr, "00FF00", nullptr, nullptr}},
    {"CommentsEverywhere", "body/* x */{ color /* y */ : /* z */ rgb(0,/**/0,255) /* w */ }",
        {nullptr, "0000FF", nullptr, nullptr}},
    {"UpperCase", "BODY { COLOR: RED } A:VISITED { COLOR: #ABC }", {nullptr, "FF0000", nullptr, "AABBCC"}},
    {"NoBlanks", "body{color:red;background-color:blue}", {"0000FF", "FF0000", nullptr, nullptr}},
    {"HtmlCommentMarks", "<!-- body { color: red } -->", {nullptr, "FF0000", nullptr, nullptr}},
    // Only the selectors that hold for every page.
    // "html body" and ":link" hold for every page, "body.dark" does not.
    {"SelectorsThatHoldForSomePagesOnly", "body.dark { color: white } html body { color: red } :link { color: blue }",
        {nullptr, "FF0000", "0000FF", nullptr}},
    {"LinkAndVisitedTogether", "a:link, a:visited { color: #663399 }", {nullptr, nullptr, "663399", "663399"}},
    {"MediaRuleSkipped", "@media print { body { color: black } } body { color: white }",
        {nullptr, "FFFFFF", nullptr, nullptr}},
    {"ImportSkipped", "@import url(x.css); body { color: white }", {nullptr, "FFFFFF", nullptr, nullptr}},
    // Nesting: the inner rule is "body a".
    {"NestedRule", "body { a { color: red } color: blue }", {nullptr, "0000FF", "FF0000", "FF0000"}},
    {"SemicolonInsideUrl", "body { background: url(data:x;y) red; color: navy }",
        {"FF0000", "000080", nullptr, nullptr}},
    {"BraceInsideString", "body { content: \"}\"; color: navy }", {nullptr, "000080", nullptr, nullptr}},
    {"BrokenSelectorDropsTheRule", "a; body { color: red }", {nullptr, nullptr, nullptr, nullptr}},
    // A sheet cut short still counts, as far as it goes.
    {"SheetCutShort", "body { color: red", {nullptr, "FF0000", nullptr, nullptr}},
    {"SheetCutShortAfterABrace", "a{", {nullptr, nullptr, nullptr, nullptr}},
};

class StyleSheet : public ::testing::TestWithParam<Sheet> {};

// The trace prints the sheet so a failing slot shows which row it came from.
TEST_P(StyleSheet, SettleTheColoursAsTheCascadeDoes)
{
    SCOPED_TRACE(GetParam().sheet);
    // The sheet is kept as a QString because the spans are offsets into it.
    const QString sheet = QString::fromLatin1(GetParam().sheet);
    // The result is an optional holding four optional slots; the outer one is set when the text
    // holds rules at all.
    const auto colors = readCssSchemeColors(sheet);
    // Every sheet here has at least one rule, so the outer value is set even where all four slots
    // are empty, as with "a{".
    ASSERT_TRUE(colors.has_value());
    for (std::size_t slot = 0; slot < 4; ++slot) {
        // colors is dereferenced only after the ASSERT above has confirmed it holds a value.
        const auto& color = (*colors)[slot];
        // A null expectation means the slot must stay empty.
        if (!GetParam().expected[slot]) {
            EXPECT_FALSE(color.has_value()) << "attribute " << slot;
            continue;
        }
        ASSERT_TRUE(color.has_value()) << "attribute " << slot;
        // Each slot holds the colour together with the span of sheet text it came from.
        EXPECT_EQ(colorHex(color->color), QString::fromLatin1(GetParam().expected[slot])) << "attribute " << slot;
        // The span is the colour's own text in the sheet, comments and all.
        const QString text = sheet.mid(color->span.offset, color->span.length)
                                 .replace(QRegularExpression(QStringLiteral(R"(/\*.*?\*/)")), QStringLiteral(" "));
        EXPECT_EQ(colorHex(parseCssColor(text)), colorHex(color->color)) << text.toStdString();
    }
}

// Rows are named from their name field, so those names must stay distinct.
INSTANTIATE_TEST_SUITE_P(CssRules, StyleSheet, ::testing::ValuesIn(sheets), RowName());

// A named text that must yield no rules at all.
struct NoRules {
    const char* name;
    const char* text;
};

// Texts with no rule in them: empty text, text without braces, a bare declaration, a block with no
// selector, and a rule hidden in a comment; each must give no result, not four empty slots.
const NoRules textsWithoutRules[] = {
    {"Empty", ""},
    {"StartupText", "BGCOLOR#000000TEXT#FFFFFF"},
    {"DeclarationAlone", "color: red;"},
    {"BlockWithoutSelector", "{ color: red }"},
    {"RuleInsideAComment", "  /* a { */ "},
};

class TextWithoutRules : public ::testing::TestWithParam<NoRules> {};

TEST_P(TextWithoutRules, FindNoneInTextWithoutRules)
{
    // has_value being false is what separates these from a sheet whose rules give no colour.
    EXPECT_FALSE(readCssSchemeColors(QString::fromLatin1(GetParam().text)).has_value()) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(CssRules, TextWithoutRules, ::testing::ValuesIn(textsWithoutRules), RowName());

} // namespace
