// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorSpaces.h"

#include <gtest/gtest.h>

namespace {

// The fourteen spaces the round trip covers, from the RGB families through XYZ, Lab and Oklab
// forms to HSL and HWB.
constexpr std::array allSpaces = {ColorSpace::Srgb, ColorSpace::SrgbLinear, ColorSpace::DisplayP3, ColorSpace::A98Rgb,
    ColorSpace::ProphotoRgb, ColorSpace::Rec2020, ColorSpace::XyzD50, ColorSpace::XyzD65, ColorSpace::Lab,
    ColorSpace::Lch, ColorSpace::Oklab, ColorSpace::Oklch, ColorSpace::Hsl, ColorSpace::Hwb};

// Every colour of a grid over the cube goes to each space and back to the
// level it came from.
TEST(ColorSpaces, EverySpaceGivesTheSameLevelsBack)
{
    for (ColorSpace space : allSpaces) {
        SCOPED_TRACE(std::string(colorSpaceName(space)));
        // Red steps by 15, green by 17 and blue by 51, each landing exactly on 255, so the grid
        // holds 18 × 16 × 6 = 1728 colours per space with both edges included.
        for (int r = 0; r < 256; r += 15) {
            for (int g = 0; g < 256; g += 17) {
                for (int b = 0; b < 256; b += 51) {
                    const TColor color = rgbColor(r, g, b);
                    // ASSERT stops at the first colour that fails, so one bad space does not flood
                    // the log.
                    ASSERT_EQ(screenColor(convertColor(srgbOf(color), space)), color) << r << " " << g << " " << b;
                }
            }
        }
    }
}

TEST(ColorSpaces, AHueWithoutChromaIsMissing)
{
    const SpaceColor gray = convertColor(srgbOf(rgbColor(128, 128, 128)), ColorSpace::Oklch);
    // Index 2 is the hue in Oklch and index 0 in HSL; a grey or white has no chroma or saturation,
    // so its hue is flagged missing, while pure red in Lch keeps a hue of about 40.85.
    EXPECT_TRUE(gray.none[2]);
    EXPECT_NEAR(gray.c[1], 0, 1e-6);
    const SpaceColor white = convertColor(srgbOf(clWhite), ColorSpace::Hsl);
    EXPECT_TRUE(white.none[0]);
    const SpaceColor red = convertColor(srgbOf(rgbColor(255, 0, 0)), ColorSpace::Lch);
    EXPECT_FALSE(red.none[2]);
    EXPECT_NEAR(red.c[2], 40.85, 0.01);
}

// Outside sRGB each channel is clipped, as Chromium paints it.
TEST(ColorSpaces, ColoursOutsideSrgbAreClipped)
{
    SpaceColor p3;
    p3.space = ColorSpace::DisplayP3;
    p3.c = {0, 1, 0};
    EXPECT_EQ(screenColor(p3), rgbColor(0, 255, 0));
    SpaceColor vivid;
    vivid.space = ColorSpace::Oklch;
    vivid.c = {0.7, 0.4, 150};
    EXPECT_EQ(blueOf(screenColor(vivid)), 0);
}

TEST(ColorSpaces, AlphaIsPaintedOverWhatLiesBelow)
{
    SpaceColor half = srgbOf(rgbColor(0, 0, 0));
    half.alpha = 0.5;
    // Half-alpha black over white lands on 127, not 128; alpha 0 leaves the lower colour as it is,
    // and alpha 1 hides it.
    EXPECT_EQ(compositeOver(half, clWhite), rgbColor(127, 127, 127));
    half.alpha = 0;
    EXPECT_EQ(compositeOver(half, rgbColor(1, 2, 3)), rgbColor(1, 2, 3));
    half.alpha = 1;
    EXPECT_EQ(compositeOver(half, clWhite), clBlack);
}

} // namespace
