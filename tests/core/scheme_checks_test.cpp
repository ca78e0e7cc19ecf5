// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SchemeChecks.h"

#include "core/VisionChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace repair;

// The strtol value's bits 16–23, 8–15 and 0–7 become red, green and blue.
TColor fromHex(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 16);
    return rgbColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// Black background, white text, teal link and aqua visited link: a scheme that fails AA on two
// checks.
const SchemeColors startScheme = {clBlack, clWhite, clTeal, clAqua};

TEST(SchemeChecks, AgreeWithAnIndependentImplementation)
{
    // Made by tests/data/make_scheme_checks.py with python3-wcag-contrast-ratio;
    // half the schemes sit within a hair of 4.5:1 or 3:1.
    std::ifstream table(HUEWISE_TEST_DATA "/scheme_checks.txt");
    ASSERT_TRUE(table.is_open());
    int compared = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string b, t, l, v, verdicts;
        // Four hex colours in attribute order, then one P or F per check, with letter i standing
        // for check index i.
        fields >> b >> t >> l >> v >> verdicts;
        ASSERT_EQ(verdicts.size(), 5u) << line;
        const SchemeColors scheme = {fromHex(b), fromHex(t), fromHex(l), fromHex(v)};
        // Starts as all passing and marks each reported check index F, so the string compares
        // letter by letter with the table's verdict.
        std::string ours = "PPPPP";
        for (const FailedCheck& failed : failedChecks(scheme, Goal::AA))
            ours[failed.check] = 'F';
        EXPECT_EQ(ours, verdicts) << line;
        // passes must agree with an empty failure list.
        EXPECT_EQ(passes(scheme, Goal::AA), verdicts == "PPPPP") << line;
        ++compared;
    }
    // The count catches a short or unopened table.
    EXPECT_EQ(compared, 200);
}

TEST(SchemeChecks, TheStartSchemeFailsTwoChecksAndMoreForTheDichromacies)
{
    // AA failures come in check order: links on background before visited links against text.
    const std::vector<FailedCheck> aa = failedChecks(startScheme, Goal::AA);
    ASSERT_EQ(aa.size(), 2u);
    EXPECT_EQ(failedCheckInWords(aa[0]), QStringLiteral("links on background 4.39:1, needs 4.5:1"));
    EXPECT_EQ(failedCheckInWords(aa[1]), QStringLiteral("visited links against text 1.25:1, needs 3:1"));

    // The same checks as the Contrast window's vision tiles, in their order.
    const std::vector<FailedCheck> every = failedChecks(startScheme, Goal::EveryVision);
    // Rebuilds the expected list vision by vision in checkVisions order and, within each vision,
    // check by check, adding every ratio below its check's need; index walks the real list in
    // step.
    int index = 0;
    for (const VisionCheck& check : checkVisions(startScheme)) {
        const double ratios[] = {check.textOnBackground, check.linkOnBackground, check.visitedOnBackground,
            check.linkAgainstText, check.visitedAgainstText};
        for (int i = 0; i < checkCount; ++i) {
            if (ratios[i] >= checks()[i].needed)
                continue;
            ASSERT_LT(index, int(every.size()));
            EXPECT_EQ(every[index], (FailedCheck{check.vision, i, ratios[i]}));
            ++index;
        }
    }
    // Nothing may follow the failures that were rebuilt.
    EXPECT_EQ(index, int(every.size()));
    // Outside plain AA the wording names the vision type after the check.
    EXPECT_EQ(failedCheckInWords(every[3]), QStringLiteral("links on background for deuteranopia 4.12:1, needs 4.5:1"));
}

TEST(SchemeChecks, ChangesAreSaidAttributeByAttribute)
{
    const SchemeColors repaired = {clBlack, clWhite, rgbColor(0x00, 0x82, 0x81), rgbColor(0x05, 0xA5, 0xAE)};
    // Only changed attributes are listed, in attribute order, each with its label and the old and
    // new colour in upper-case hex.
    EXPECT_EQ(changesInWords(startScheme, repaired),
        (QStringList{
            QStringLiteral("Link #008080 \u2192 #008281"), QStringLiteral("Visited link #00FFFF \u2192 #05A5AE")}));
    // An unchanged scheme gives an empty list.
    EXPECT_TRUE(changesInWords(startScheme, startScheme).isEmpty());
    EXPECT_EQ(changesInWords(startScheme, {clWhite, clBlack, clTeal, clAqua}),
        (QStringList{
            QStringLiteral("Background #000000 \u2192 #FFFFFF"), QStringLiteral("Text #FFFFFF \u2192 #000000")}));
}

} // namespace
