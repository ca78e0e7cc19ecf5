// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/NearestColor.h"

#include "core/Contrast.h"
#include "core/Oklab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace nearest;

struct ReachingCase {
    const char* name;
    TColor partner;
    double needed;
};

class Reaching : public ::testing::TestWithParam<ReachingCase> {};

// Each end of each range is the last luminance, to the bit, that the ratio
// itself lets through: the double one step outside fails it.
TEST_P(Reaching, EndsExactlyWhereTheRatioChangesItsAnswer)
{
    const double partner = contrast::relativeLuminance(GetParam().partner);
    const double needed = GetParam().needed;
    const Ranges ranges = reaching(partner, needed);
    ASSERT_FALSE(ranges.empty());
    for (const Range& range : ranges) {
        for (double end : {range.low, range.high}) {
            if (end < 0 || end > 1)
                continue; // open towards black or white
            const double outside = std::nextafter(end, end == range.low ? -1.0 : 2.0);
            EXPECT_GE(contrast::luminanceRatio(end, partner), needed) << end;
            EXPECT_LT(contrast::luminanceRatio(outside, partner), needed) << outside;
        }
    }
    // Every colour whose ratio reaches lies in a range, and no other.
    for (TColor color : {clBlack, clWhite, clTeal, clAqua, clMaroon, rgbColor(0x76, 0x76, 0x76)}) {
        EXPECT_EQ(
            contains(ranges, contrast::relativeLuminance(color)), contrast::ratio(color, GetParam().partner) >= needed)
            << std::hex << color;
    }
}

INSTANTIATE_TEST_SUITE_P(Partners, Reaching,
    ::testing::Values(ReachingCase{"BlackAtAA", clBlack, 4.5}, ReachingCase{"WhiteAtAA", clWhite, 4.5},
        ReachingCase{"WhiteAtThree", clWhite, 3.0}, ReachingCase{"GreyAtThree", rgbColor(0x59, 0x59, 0x59), 3.0},
        ReachingCase{"TealAtAA", clTeal, 4.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reaching, AMiddleGreyLeavesNothingAtAAA)
{
    // 7:1 from #808080 would need a colour darker than black or lighter than white.
    const double grey = contrast::relativeLuminance(rgbColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(reaching(grey, 7.0).empty());
    EXPECT_FALSE(anyAllowed({reaching(grey, 7.0)}));
    EXPECT_TRUE(anyAllowed({reaching(grey, 4.5)}));
}

// The nearest colour by brute force among those whose luminance lies in a
// narrow band: for each red and green, the blue levels that fall in it.
TColor nearestInBandByHand(TColor original, double low, double high)
{
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double best = std::numeric_limits<double>::infinity();
    TColor found = -1;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            const double rg = weights[0] * contrast::linearLevel(r) + weights[1] * contrast::linearLevel(g);
            if (rg > high)
                break;
            for (int b = 0; b < 256; ++b) {
                const double y = rg + weights[2] * contrast::linearLevel(b);
                if (y > high)
                    break;
                if (y < low)
                    continue;
                const double d = deltaEOK(original, rgbColor(r, g, b));
                if (d < best) {
                    best = d;
                    found = rgbColor(r, g, b);
                }
            }
        }
    }
    return found;
}

TEST(NearestAllowed, IsTheNearestInABandOfLuminance)
{
    struct {
        TColor original;
        double low, high;
    } cases[] = {
        {clTeal, 0.175, 0.18},
        {clAqua, 0.29, 0.30},
        {clWhite, 0.18, 0.182},
        {rgbColor(0x80, 0x00, 0x80), 0.45, 0.455},
        {rgbColor(0x12, 0x34, 0x56), 0.01, 0.0102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.original << " in " << c.low << " to " << c.high);
        const std::optional<TColor> found = nearestAllowed(c.original, {Ranges{{c.low, c.high}}});
        ASSERT_TRUE(found);
        const TColor byHand = nearestInBandByHand(c.original, c.low, c.high);
        // Ties to the last bit may fall either way; the distance may not.
        EXPECT_DOUBLE_EQ(deltaEOK(c.original, *found), deltaEOK(c.original, byHand));
        EXPECT_TRUE(contains({{c.low, c.high}}, contrast::relativeLuminance(*found)));
    }
}

TEST(NearestAllowed, AnAllowedColourIsItsOwnNearestAndNothingAllowedGivesNone)
{
    EXPECT_EQ(nearestAllowed(clTeal, {anyLuminance()}), clTeal);
    EXPECT_EQ(nearestAllowed(clTeal, {Ranges{}}), std::nullopt);
    // A colour known to be allowed changes nothing but the work.
    const Allowed lighter = {reaching(contrast::relativeLuminance(clBlack), 4.5)};
    EXPECT_EQ(nearestAllowed(clTeal, lighter, clWhite), nearestAllowed(clTeal, lighter));
    EXPECT_EQ(nearestAllowed(clTeal, lighter), rgbColor(0x00, 0x82, 0x81));
}

TEST(NearestAllowed, WithinALimitGivesTheNearestOrNoneWhenItLiesFarther)
{
    const Allowed lighter = {reaching(contrast::relativeLuminance(clBlack), 4.5)};
    const TColor nearest = rgbColor(0x00, 0x82, 0x81);
    const double distance = deltaEOK(clTeal, nearest);
    struct {
        const char* row;
        std::optional<TColor> known;
        double limit;
        std::optional<TColor> expected;
    } cases[] = {
        {"limit a whisker over the nearest's distance", std::nullopt, distance + 1e-9, nearest},
        {"limit just short of it", std::nullopt, distance - 1e-6, std::nullopt},
        {"an allowed colour known within the limit", clWhite, 2.0, nearest},
        // White is allowed but farther than the limit: it may not be the answer.
        {"an allowed colour known beyond a short limit", clWhite, distance - 1e-6, std::nullopt},
        {"no limit", clWhite, std::numeric_limits<double>::infinity(), nearest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(nearestAllowedWithin(clTeal, lighter, c.known, c.limit), c.expected);
    }
    // An allowed original is its own answer at any limit.
    EXPECT_EQ(nearestAllowedWithin(clWhite, lighter, std::nullopt, 0.0), clWhite);
}

TEST(NearestAllowed, MeetsEveryVisionTypeAsked)
{
    // Aqua on black under white text: 4.5:1 and 3:1 as every dichromat sees them.
    Allowed allowed{};
    for (std::size_t v = 0; v < visionTypes.size(); ++v) {
        const Vision vision = visionTypes[v];
        allowed[v] =
            intersect(reaching(seenLuminance(vision, clBlack), 4.5), reaching(seenLuminance(vision, clWhite), 3.0));
    }
    const std::optional<TColor> found = nearestAllowed(clAqua, allowed);
    ASSERT_TRUE(found);
    EXPECT_TRUE(allows(allowed, *found));
    for (Vision vision : visionTypes) {
        const TColor seen = simulateVision(vision, *found);
        EXPECT_GE(contrast::ratio(seen, simulateVision(vision, clBlack)), 4.5);
        EXPECT_GE(contrast::ratio(seen, simulateVision(vision, clWhite)), 3.0);
    }
    // Nothing allowed a level or two away is nearer.
    const double distance = deltaEOK(clAqua, *found);
    for (int dr = -2; dr <= 2; ++dr) {
        for (int dg = -2; dg <= 2; ++dg) {
            for (int db = -2; db <= 2; ++db) {
                const int r = redOf(*found) + dr, g = greenOf(*found) + dg, b = blueOf(*found) + db;
                if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                    continue;
                const TColor near = rgbColor(r, g, b);
                if (allows(allowed, near)) {
                    EXPECT_GE(deltaEOK(clAqua, near), distance) << std::hex << near;
                }
            }
        }
    }
}

} // namespace
