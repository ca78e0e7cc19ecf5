// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SchemeRepair.h"

#include "core/Oklab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace repair;
using Outcome = Suggestion::Outcome;

// The strtol value's bits 16–23, 8–15 and 0–7 become red, green and blue.
TColor fromHex(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 16);
    return rgbColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// One row of repair_optima.txt: a scheme, what it keeps, and the true
// optimum over all 8-bit colours.
struct OptimumRow {
    std::string name;
    SchemeColors scheme{};
    // True for each attribute, in scheme order, that a repair must leave as it is.
    Locks locks{};
    // Zero stands for a scheme that already passes under its locks, as the tests treat it.
    std::optional<double> optimum; // none: no scheme passes
};

// A table that fails to open yields no rows, so no Optimum cases run; TheTableIsThere reports
// that.
std::vector<OptimumRow> optimumRows()
{
    std::vector<OptimumRow> rows;
    std::ifstream table(HUEWISE_TEST_DATA "/repair_optima.txt");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string b, t, l, v, kept, optimum;
        fields >> b >> t >> l >> v >> kept >> optimum;
        OptimumRow row;
        row.scheme = {fromHex(b), fromHex(t), fromHex(l), fromHex(v)};
        std::string keptName;
        // Each of the four kept characters locks its attribute unless it is "-". The name uses "x"
        // for a free attribute because test names may hold only letters, digits and underscores,
        // so "K--K" becomes "KxxK". kept.at throws if the field is shorter than four characters.
        for (int i = 0; i < 4; ++i) {
            row.locks[i] = kept.at(i) != '-';
            keptName += row.locks[i] ? kept[i] : 'x';
        }
        if (optimum != "none")
            row.optimum = std::stod(optimum);
        // The row index keeps names unique when two rows share colours and locks.
        row.name = "Row" + std::to_string(rows.size()) + "_" + b + t + l + v + "_" + keptName;
        rows.push_back(row);
    }
    return rows;
}

class Optimum : public ::testing::TestWithParam<OptimumRow> {};

// Made by tests/data/make_repair_optima.py: an exhaustive search over all
// 2^24 colours with numpy.
TEST_P(Optimum, IsMetWithinOnePercentAndEveryCheckPasses)
{
    const OptimumRow& row = GetParam();
    const Suggestion suggestion = suggestRepair(row.scheme, row.locks, Goal::AA);
    // With no optimum, the repair must give up with a reason and hand back the scheme unchanged.
    if (!row.optimum) {
        EXPECT_EQ(suggestion.outcome, Outcome::Impossible);
        EXPECT_FALSE(suggestion.reason.isEmpty());
        EXPECT_EQ(suggestion.colors, row.scheme);
        return;
    }
    // An optimum of zero means the scheme already passes, so it must come back as it was.
    if (*row.optimum == 0) {
        EXPECT_EQ(suggestion.outcome, Outcome::Passes);
        EXPECT_EQ(suggestion.colors, row.scheme);
        return;
    }
    // ASSERT stops the test here, so the checks below never run on a failed repair; the repair's
    // reason is printed.
    ASSERT_EQ(suggestion.outcome, Outcome::Repaired) << suggestion.reason.toStdString();
    // Checked with the very ratio the window shows: never a rounding miss.
    EXPECT_TRUE(failedChecks(suggestion.colors, Goal::AA).empty());
    for (int i = 0; i < 4; ++i) {
        if (row.locks[i]) {
            EXPECT_EQ(suggestion.colors[i], row.scheme[i]) << "kept attribute " << i << " changed";
        }
    }
    // The reported distance must be the same sum that schemeDistance computes.
    EXPECT_NEAR(suggestion.distance, schemeDistance(row.scheme, suggestion.colors), 1e-12);
    EXPECT_GE(suggestion.distance, *row.optimum - 1e-9) << "better than the optimum: the table is wrong";
    // The result must lie within 1% of the optimum plus 0.002, and the fixed part covers small
    // optima: an optimum of 0.1 allows up to 0.103.
    EXPECT_LE(suggestion.distance, *row.optimum * 1.01 + 0.002);
}

// The same schemes for every vision type: harder, so never nearer than the
// AA optimum, and passing every check of all four.
TEST_P(Optimum, EveryVisionTypePassesAndCostsAtLeastAA)
{
    const OptimumRow& row = GetParam();
    const Suggestion suggestion = suggestRepair(row.scheme, row.locks, Goal::EveryVision);
    // If no scheme passes AA, none can pass the harder goal either.
    if (!row.optimum) {
        EXPECT_EQ(suggestion.outcome, Outcome::Impossible);
        return;
    }
    // EveryVision may fail where AA succeeded; then only a reason is required.
    if (suggestion.outcome == Outcome::Impossible) {
        EXPECT_FALSE(suggestion.reason.isEmpty());
        return;
    }
    EXPECT_TRUE(failedChecks(suggestion.colors, Goal::EveryVision).empty());
    // Its cost can never beat the AA optimum, beyond floating-point slack.
    EXPECT_GE(suggestion.distance, *row.optimum - 1e-9);
    for (int i = 0; i < 4; ++i) {
        if (row.locks[i]) {
            EXPECT_EQ(suggestion.colors[i], row.scheme[i]);
        }
    }
}

// Rows are read once, when the suite is instantiated, and each is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Table, Optimum, ::testing::ValuesIn(optimumRows()), [](const auto& info) { return info.param.name; });

TEST(Optimum, TheTableIsThere)
{
    // Demanding at least 30 rows makes a missing or emptied table fail here rather than pass with
    // no cases.
    EXPECT_GE(optimumRows().size(), 30u);
}

TEST(SchemeRepair, TheStartSchemeGetsTheLinksOfTheDescription)
{
    const SchemeColors start = {clBlack, clWhite, clTeal, clAqua};
    // Only the link and visited link change, and changesInWords reports exactly those two.
    const Suggestion suggestion = suggestRepair(start, defaultLocks, Goal::AA);
    ASSERT_EQ(suggestion.outcome, Outcome::Repaired);
    EXPECT_EQ(
        suggestion.colors, (SchemeColors{clBlack, clWhite, rgbColor(0x00, 0x82, 0x81), rgbColor(0x05, 0xA5, 0xAE)}));
    EXPECT_EQ(changesInWords(start, suggestion.colors),
        (QStringList{
            QStringLiteral("Link #008080 \u2192 #008281"), QStringLiteral("Visited link #00FFFF \u2192 #05A5AE")}));
}

TEST(SchemeRepair, APassingSchemeIsLeftAlone)
{
    const SchemeColors passing = {clBlack, clWhite, rgbColor(0x00, 0x82, 0x81), rgbColor(0x05, 0xA5, 0xAE)};
    for (Goal goal : {Goal::AA, Goal::EveryVision}) {
        const Suggestion suggestion = suggestRepair(passing, {}, goal);
        // A scheme that passes AA may still fail for some vision type; in that case a repair, not
        // Passes, is expected.
        if (goal == Goal::EveryVision && !passes(passing, goal)) {
            EXPECT_EQ(suggestion.outcome, Outcome::Repaired);
            continue;
        }
        // When the scheme passes, nothing changes and the distance is exactly zero.
        EXPECT_EQ(suggestion.outcome, Outcome::Passes);
        EXPECT_EQ(suggestion.colors, passing);
        EXPECT_EQ(suggestion.distance, 0.0);
    }
}

struct ReasonCase {
    const char* name;
    SchemeColors scheme;
    Locks locks;
    Goal goal;
    const char* reason;
};

class ImpossibleReason : public ::testing::TestWithParam<ReasonCase> {};

// Each case must end Impossible, with its exact reason and the colours untouched.
TEST_P(ImpossibleReason, SaysWhichCheckCannotBeMetAndWhatToUnlock)
{
    const ReasonCase& c = GetParam();
    const Suggestion suggestion = suggestRepair(c.scheme, c.locks, c.goal);
    EXPECT_EQ(suggestion.outcome, Outcome::Impossible);
    EXPECT_EQ(suggestion.reason, QString::fromUtf8(c.reason));
    EXPECT_EQ(suggestion.colors, c.scheme);
}

const SchemeColors start = {clBlack, clWhite, clTeal, clAqua};
// A dark grey page with light grey text: per the note below, no link luminance meets both needs.
const SchemeColors dimText = {rgbColor(0x2A, 0x2A, 0x2A), rgbColor(0xE0, 0xE0, 0xE0), clTeal, clAqua};
const SchemeColors greyPage = {rgbColor(0x80, 0x80, 0x80), clWhite, clBlack, rgbColor(0xFF, 0xFF, 0x00)};

// The reason names the failing check and its ratio when two kept colours fail it, or else the
// colours that leave no room, and in each case the locks to release.
INSTANTIATE_TEST_SUITE_P(Cases, ImpossibleReason,
    ::testing::Values(
        ReasonCase{"TwoKeptColoursFail", start, {true, false, true, false}, Goal::AA,
            "Links on background reach only 4.39:1, not 4.5:1, while both colours are kept; unlock Background or "
            "Link"},
        ReasonCase{"EveryColourKept", start, {true, true, true, true}, Goal::EveryVision,
            "Links on background reach only 4.39:1, not 4.5:1, while both colours are kept; unlock Background or "
            "Link"},
        // #2A2A2A needs links of at least 0.279 luminance, #E0E0E0 text at
        // most 0.215: a black page or white text would each leave room.
        ReasonCase{"NoLinkBetweenTheKeptOnes", dimText, {true, true, false, false}, Goal::AA,
            "No link colour reaches 4.5:1 on this background and 3:1 against the text; unlock Background or Text"},
        ReasonCase{"NoLinkForEveryVisionType", dimText, {true, true, false, false}, Goal::EveryVision,
            "No link colour reaches 4.5:1 on this background and 3:1 against the text for every vision type; "
            "unlock Background or Text"},
        ReasonCase{"AGreyPageLeavesNoRoom", greyPage, defaultLocks, Goal::AA,
            "No text, link and visited link colours pass every check together on this background; unlock "
            "Background"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SchemeRepair, UnlockingWhatTheReasonNamesFindsAScheme)
{
    // Freeing the background, as the reason for dimText suggests, keeps the text but finds a
    // passing scheme.
    const Suggestion suggestion = suggestRepair(dimText, {false, true, false, false}, Goal::AA);
    ASSERT_EQ(suggestion.outcome, Outcome::Repaired);
    EXPECT_EQ(suggestion.colors[1], dimText[1]);
    EXPECT_TRUE(passes(suggestion.colors, Goal::AA));
}

TEST(SchemeRepair, DistanceIsTheSumOverTheFourAttributes)
{
    const SchemeColors other = {clWhite, clWhite, clTeal, clBlack};
    // Only the background and the visited link differ, so the sum has two terms.
    EXPECT_DOUBLE_EQ(schemeDistance(start, other), deltaEOK(clBlack, clWhite) + deltaEOK(clAqua, clBlack));
    EXPECT_EQ(schemeDistance(start, start), 0.0);
}

} // namespace
