// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Oklab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads up to six hex digits with strtol and splits bits 16–23, 8–15 and 0–7 into red, green and
// blue, so "008080" gives 0, 128, 128; text with no hex digits gives black.
TColor fromHex(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 16);
    return rgbColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

// White must land within 1e-7 of L 1 with zero a and b, and black exactly at L 0, so their
// distance is about 1; a distance must be zero to itself and the same in either order.
TEST(Oklab, BlackAndWhiteSpanLightnessOnTheNeutralAxis)
{
    const Oklab white = oklab(clWhite);
    EXPECT_NEAR(white.L, 1.0, 1e-7);
    EXPECT_NEAR(white.a, 0.0, 1e-7);
    EXPECT_NEAR(white.b, 0.0, 1e-7);
    EXPECT_EQ(oklab(clBlack).L, 0.0);
    EXPECT_NEAR(deltaEOK(clBlack, clWhite), 1.0, 1e-7);
    EXPECT_EQ(deltaEOK(clTeal, clTeal), 0.0);
    EXPECT_EQ(deltaEOK(clTeal, clAqua), deltaEOK(clAqua, clTeal));
}

TEST(Oklab, AgreesWithAnIndependentImplementation)
{
    // Made by tests/data/make_oklab_pairs.cjs with colorjs.io.
    std::ifstream table(HUEWISE_TEST_DATA "/oklab_pairs.txt");
    ASSERT_TRUE(table.is_open());
    int compared = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string a, b;
        double L = 0, ca = 0, cb = 0, distance = 0;
        // Each row holds two hex colours, the first one's L, a and b, then the distance between
        // the two.
        fields >> a >> b >> L >> ca >> cb >> distance;
        ASSERT_FALSE(fields.fail()) << line;
        SCOPED_TRACE(line);
        // colorjs.io goes through CIE XYZ with its own matrices; the two
        // agree to some millionths.
        const Oklab lab = oklab(fromHex(a));
        EXPECT_NEAR(lab.L, L, 1e-6);
        EXPECT_NEAR(lab.a, ca, 1e-6);
        EXPECT_NEAR(lab.b, cb, 1e-6);
        EXPECT_NEAR(deltaEOK(fromHex(a), fromHex(b)), distance, 2e-6);
        ++compared;
    }
    // The exact row count catches a table that was cut short or grew, which would otherwise still
    // pass.
    EXPECT_EQ(compared, 300);
}

} // namespace
