// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/VisionSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the text as base 16 with strtol and splits the value into bytes, high to low. For example,
// "1A334D" gives red 26, green 51 and blue 77. Text with no leading hex digits gives 0, which is
// black.
TColor fromHex(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 16);
    return rgbColor(
        static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

// Chebyshev distance over the channels: (10,20,30) against (12,19,30) gives 2. The tests accept 1
// as agreement after rounding.
int channelDifference(TColor a, TColor b)
{
    return std::max(
        {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

// The whole TColor value must come back unchanged, including one outside the plain RGB range.
TEST(VisionSimulation, TypicalVisionKeepsEveryValue)
{
    // System colours too: they pass through untouched for the widgets to resolve.
    for (TColor color : {clBlack, clWhite, clTeal, rgbColor(18, 52, 86), static_cast<TColor>(0x80000005)})
        EXPECT_EQ(simulateVision(Vision::Typical, color), color);
}

TEST(VisionSimulation, GreysStayGrey)
{
    // Every dichromat still sees the neutral axis: the model keeps white white.
    for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        for (int level = 0; level < 256; ++level) {
            const TColor grey = rgbColor(level, level, level);
            // One level of difference per channel is allowed for rounding.
            EXPECT_LE(channelDifference(simulateVision(vision, grey), grey), 1)
                << "vision " << static_cast<int>(vision) << " level " << level;
        }
    }
}

// Every colour in the table is compared with the three expected simulations. Blank lines and lines
// starting with '#' are skipped. The largest difference per vision type is recorded as a test
// property and printed, so drift shows even while it stays within one level.
TEST(VisionSimulation, AgreesWithAnIndependentImplementation)
{
    // Made by tests/data/make_vision_pairs.py with python3-colorspacious.
    std::ifstream table(HUEWISE_TEST_DATA "/vision_pairs.txt");
    ASSERT_TRUE(table.is_open());
    const Vision visions[] = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};
    const char* names[] = {"protanopia", "deuteranopia", "tritanopia"};
    int largest[] = {0, 0, 0};
    int compared = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string color;
        std::string expected[3];
        // A malformed line stops the test at once instead of being half compared.
        ASSERT_TRUE(fields >> color >> expected[0] >> expected[1] >> expected[2]) << line;
        for (int i = 0; i < 3; ++i) {
            const int difference = channelDifference(simulateVision(visions[i], fromHex(color)), fromHex(expected[i]));
            EXPECT_LE(difference, 1) << names[i] << " of " << color << ", colorspacious gives " << expected[i];
            largest[i] = std::max(largest[i], difference);
        }
        ++compared;
    }
    // Keeps an empty or all-comment table from passing with nothing checked.
    ASSERT_GT(compared, 0);
    for (int i = 0; i < 3; ++i) {
        RecordProperty(std::string("largestDifference_") + names[i], largest[i]);
        std::printf("largest channel difference from colorspacious, %s: %d\n", names[i], largest[i]);
    }
}

// simulateScheme must give exactly what simulateVision gives for each slot on its own.
TEST(VisionSimulation, SchemeIsSimulatedColourByColour)
{
    const SchemeColors scheme = {clNavy, clLime, clRed, rgbColor(200, 120, 40)};
    for (Vision vision : visionTypes) {
        const SchemeColors seen = simulateScheme(vision, scheme);
        for (std::size_t slot = 0; slot < scheme.size(); ++slot)
            EXPECT_EQ(seen[slot], simulateVision(vision, scheme[slot])) << "slot " << slot;
    }
}

// The sRGB encoding and rounding written out as the formula, to compare the
// look-up the simulation uses with.
int levelByFormula(double linear)
{
    // Values outside 0..1 are clamped first, so negatives give level 0 and values above 1 give
    // 255.
    const double l = std::clamp(linear, 0.0, 1.0);
    // The piecewise sRGB encoding: linear 0.5 encodes to about 0.7354, which is 187.5 after
    // scaling and rounds to 188.
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    // lround sends halves away from zero, and the clamp keeps the result within 0..255.
    return std::clamp(static_cast<int>(std::lround(c * 255.0)), 0, 255);
}

TEST(VisionSimulation, LevelsAreRoundedAsTheFormulaRoundsThem)
{
    // Around every place the level changes, to the last bit, and beyond the ends.
    for (int level = 0; level <= 256; ++level) {
        // (level - 0.5) / 255 is the encoded value halfway between level - 1 and level, where
        // rounding switches; the inverse curve turns it into the linear boundary. Levels 0 and 256
        // put this boundary below 0 and above 1.
        const double c = (level - 0.5) / 255.0;
        double at = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        // Going 40 doubles down and then 80 up sweeps each boundary one bit at a time, so a
        // look-up that switches a single step early or late fails.
        for (int step = 0; step < 40; ++step)
            at = std::nextafter(at, -1.0);
        for (int step = 0; step < 80; ++step) {
            // ASSERT ends the sweep at the first mismatch rather than reporting up to 80 per
            // boundary.
            ASSERT_EQ(levelOfLinear(at), levelByFormula(at)) << "near level " << level << ": " << at;
            at = std::nextafter(at, 2.0);
        }
    }
    for (double outside : {-1.0, -1e-300, 0.0, 1.0, 1.5})
        EXPECT_EQ(levelOfLinear(outside), levelByFormula(outside)) << outside;
}

// simulatedRange must bound every simulated channel of each colour in the box from low to high.
// Steps of 3, 3 and 5 reach the upper red and blue ends exactly, but green stops at 130.
TEST(VisionSimulation, RangesHoldEveryColourOfTheirBox)
{
    const TColor low = rgbColor(10, 100, 200), high = rgbColor(40, 131, 255);
    for (Vision vision : visionTypes) {
        // least carries the lower bound and most the upper bound of each channel on its own.
        const auto [least, most] = simulatedRange(vision, low, high);
        for (int r = redOf(low); r <= redOf(high); r += 3) {
            for (int g = greenOf(low); g <= greenOf(high); g += 3) {
                for (int b = blueOf(low); b <= blueOf(high); b += 5) {
                    const TColor seen = simulateVision(vision, rgbColor(r, g, b));
                    EXPECT_TRUE(redOf(least) <= redOf(seen) && redOf(seen) <= redOf(most));
                    EXPECT_TRUE(greenOf(least) <= greenOf(seen) && greenOf(seen) <= greenOf(most));
                    EXPECT_TRUE(blueOf(least) <= blueOf(seen) && blueOf(seen) <= blueOf(most));
                }
            }
        }
    }
}

} // namespace
