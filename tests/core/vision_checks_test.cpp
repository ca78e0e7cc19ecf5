// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contrast.h"
#include "core/VisionChecks.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// As the page shows it: #000000, #FFFFFF, #008080, #00FFFF.
const SchemeColors defaultScheme = {
    rgbColor(0x00, 0x00, 0x00), rgbColor(0xFF, 0xFF, 0xFF), rgbColor(0x00, 0x80, 0x80), rgbColor(0x00, 0xFF, 0xFF)};
// Red text with yellow-green links on black: over 3:1 apart except for deuteranopia.
const SchemeColors redGreenScheme = {
    rgbColor(0x00, 0x00, 0x00), rgbColor(0xFF, 0x00, 0x00), rgbColor(0xCC, 0xFF, 0x33), rgbColor(0xFF, 0xFF, 0xFF)};

// Searches the list linearly; an empty list gives false, so a table row with no entries leaves
// every vision type on the "stays apart" side.
bool among(Vision vision, const std::vector<Vision>& visions)
{
    return std::find(visions.begin(), visions.end(), vision) != visions.end();
}

// Each of the five ratios that checkVisions reports must equal contrast::ratio taken on the
// colours simulateScheme returns. Slot 0 is the background, 1 the text, 2 the link and 3 the
// visited link, as the comparisons below pair them.
TEST(VisionChecks, RatiosAreThoseOfTheSimulatedColours)
{
    for (const SchemeColors& scheme : {defaultScheme, redGreenScheme}) {
        const VisionChecks checks = checkVisions(scheme);
        // The loop relies on checks[i] lining up with visionTypes[i]; the EXPECT_EQ on vision
        // catches a check list in another order.
        for (std::size_t i = 0; i < visionTypes.size(); ++i) {
            const VisionCheck& check = checks[i];
            EXPECT_EQ(check.vision, visionTypes[i]);
            const SchemeColors seen = simulateScheme(check.vision, scheme);
            // EXPECT_DOUBLE_EQ allows only about four units in the last place, so the reported
            // ratios must agree to rounding, not merely to a shown precision.
            EXPECT_DOUBLE_EQ(check.textOnBackground, contrast::ratio(seen[1], seen[0]));
            EXPECT_DOUBLE_EQ(check.linkOnBackground, contrast::ratio(seen[2], seen[0]));
            EXPECT_DOUBLE_EQ(check.visitedOnBackground, contrast::ratio(seen[3], seen[0]));
            EXPECT_DOUBLE_EQ(check.linkAgainstText, contrast::ratio(seen[2], seen[1]));
            EXPECT_DOUBLE_EQ(check.visitedAgainstText, contrast::ratio(seen[3], seen[1]));
        }
    }
}

// In the default scheme, teal links stay apart from white text under every simulation. Aqua
// visited links fall below the threshold under all of them, so the sentence speaks of every vision
// type.
TEST(VisionChecks, DefaultSchemeLosesOnlyTheVisitedLinks)
{
    const VisionChecks checks = checkVisions(defaultScheme);
    for (const VisionCheck& check : checks) {
        SCOPED_TRACE(visionName(check.vision).toStdString());
        // The model keeps black and white, so white text on black stays 21:1.
        EXPECT_NEAR(check.textOnBackground, 21.0, 1e-9);
        // The streamed ratio is printed only on failure, next to the vision name from
        // SCOPED_TRACE.
        EXPECT_TRUE(check.linkStaysApart()) << check.linkAgainstText;
        EXPECT_FALSE(check.visitedStaysApart()) << check.visitedAgainstText;
    }
    // These compare the first check with the unsimulated colours, which holds only while the first
    // entry of visionTypes leaves colours as they are.
    EXPECT_DOUBLE_EQ(checks[0].linkOnBackground, contrast::ratio(clTeal, clBlack));
    EXPECT_DOUBLE_EQ(checks[0].visitedAgainstText, contrast::ratio(clAqua, clWhite));
    EXPECT_EQ(linkBlendSentence(checks), QStringLiteral("Visited links blend into the text for every vision type"));
}

// Red text against yellow-green links drops below the link threshold only under deuteranopia.
// White visited links stay apart from red text under every vision type.
TEST(VisionChecks, RedGreenSchemeLosesTheLinksForDeuteranopia)
{
    const VisionChecks checks = checkVisions(redGreenScheme);
    for (const VisionCheck& check : checks) {
        SCOPED_TRACE(visionName(check.vision).toStdString());
        // The expectation flips per vision type: apart everywhere except deuteranopia.
        EXPECT_EQ(check.linkStaysApart(), check.vision != Vision::Deuteranopia) << check.linkAgainstText;
        EXPECT_TRUE(check.visitedStaysApart()) << check.visitedAgainstText;
    }
    EXPECT_EQ(linkBlendSentence(checks), QStringLiteral("Links blend into the text for deuteranopia"));
}

// Pins the link comparison as inclusive: a ratio of exactly contrast::linkFromText counts as
// apart. A visited ratio one step below that value must count as blended.
TEST(VisionChecks, ExactlyTheLinkRatioStaysApart)
{
    VisionCheck check;
    check.linkAgainstText = contrast::linkFromText;
    // nextafter toward 0 gives the largest double below linkFromText, the smallest possible step
    // under it.
    check.visitedAgainstText = std::nextafter(contrast::linkFromText, 0.0);
    EXPECT_TRUE(check.linkStaysApart());
    EXPECT_FALSE(check.visitedStaysApart());
}

using V = Vision;

// One table row: the vision types whose link and visited ratios are to be put on the blending
// side, and the sentence linkBlendSentence must then return. The name field labels the generated
// test.
struct Blend {
    const char* name;
    std::vector<Vision> linksBlend;
    std::vector<Vision> visitedBlend;
    const char* sentence;
};

// Rows cover no blending, links blending for one to all four types, visited links alone, both for
// the same types, and different sets. In the expected sentences, lists join with commas and a
// final "and", all four types read "every vision type", and differing sets are split by a
// semicolon.
const Blend blends[] = {
    {"NoneBlend", {}, {}, "Links and visited links stay apart from the text for every vision type"},
    {"LinksForOne", {V::Deuteranopia}, {}, "Links blend into the text for deuteranopia"},
    {"LinksForTwo", {V::Protanopia, V::Deuteranopia}, {}, "Links blend into the text for protanopia and deuteranopia"},
    {"LinksForThree", {V::Protanopia, V::Deuteranopia, V::Tritanopia}, {},
        "Links blend into the text for protanopia, deuteranopia and tritanopia"},
    {"LinksForEvery", {V::Typical, V::Protanopia, V::Deuteranopia, V::Tritanopia}, {},
        "Links blend into the text for every vision type"},
    {"VisitedForOne", {}, {V::Tritanopia}, "Visited links blend into the text for tritanopia"},
    {"BothForTheSameTwo", {V::Protanopia, V::Deuteranopia}, {V::Protanopia, V::Deuteranopia},
        "Links and visited links blend into the text for protanopia and deuteranopia"},
    {"LinksForOneVisitedForThree", {V::Deuteranopia}, {V::Protanopia, V::Deuteranopia, V::Tritanopia},
        "Links blend into the text for deuteranopia; visited links for protanopia, deuteranopia and tritanopia"},
    {"LinksForTypicalAndOneVisitedForAnother", {V::Typical, V::Protanopia}, {V::Tritanopia},
        "Links blend into the text for typical vision and protanopia; visited links for tritanopia"},
};

class BlendSentence : public ::testing::TestWithParam<Blend> {};

TEST_P(BlendSentence, SentenceNamesTheVisionTypesThatLoseTheLinks)
{
    // Only vision, linkAgainstText and visitedAgainstText are filled in, so the sentence may
    // depend on no other field.
    VisionChecks checks;
    for (std::size_t i = 0; i < visionTypes.size(); ++i) {
        checks[i].vision = visionTypes[i];
        // 1.2 and 4.5 lie on the two sides of the link test. 2.9 and 3.0 are one tenth apart, so
        // every row also requires a visited ratio of 3.0 to count as apart.
        checks[i].linkAgainstText = among(visionTypes[i], GetParam().linksBlend) ? 1.2 : 4.5;
        checks[i].visitedAgainstText = among(visionTypes[i], GetParam().visitedBlend) ? 2.9 : 3.0;
    }
    EXPECT_EQ(linkBlendSentence(checks), QString::fromUtf8(GetParam().sentence));
}

// Each Blend row becomes its own test case.
INSTANTIATE_TEST_SUITE_P(VisionChecks, BlendSentence, ::testing::ValuesIn(blends), RowName());

} // namespace
