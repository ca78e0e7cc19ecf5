// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"

#include <array>
#include <optional>
#include <string_view>

// The colour spaces CSS names, and a colour in one of them with alpha.
// Components are kept in each space's own reference range: 0 to 1 for the
// RGB spaces and XYZ, L 0 to 100 for lab() and lch(), 0 to 1 for oklab()
// and oklch(), hue in degrees, saturation, lightness, whiteness and
// blackness 0 to 100.
enum class ColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

struct SpaceColor {
    ColorSpace space = ColorSpace::Srgb;
    std::array<double, 3> c{};
    // A "none" component: missing, which mixing fills from the other colour.
    std::array<bool, 3> none{};
    double alpha = 1;
    bool alphaNone = false;
};

// The name CSS gives the space in color() and color-mix(), lower case.
std::string_view colorSpaceName(ColorSpace space);
// A space color-mix() may interpolate in ("xyz" is xyz-d65).
std::optional<ColorSpace> interpolationSpace(std::u16string_view lowerName);
// A space of color(), "xyz" included.
std::optional<ColorSpace> predefinedSpace(std::u16string_view lowerName);

// The index of the hue among the components, or -1 for a space without one.
int hueIndex(ColorSpace space);

// The colour in another space; a hue that means nothing there (no chroma)
// comes out as "none", as CSS asks when a colour is converted for mixing.
SpaceColor convertColor(const SpaceColor& color, ColorSpace to);

// The colour on an sRGB screen, as Chromium paints it: converted to sRGB,
// each channel clipped to 0..1 and rounded to a level. Alpha is left out.
TColor screenColor(const SpaceColor& color);

// `top` with its alpha painted over the opaque `under`, as a browser
// blends 8-bit levels.
TColor compositeOver(const SpaceColor& top, TColor under);

// A colour value of the program as sRGB.
SpaceColor srgbOf(TColor color);
