// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"

#include <QString>

// Contrast as WCAG 2.2 defines it, from the colour values the preview shows.
namespace contrast {

inline constexpr double normalTextAA = 4.5;
inline constexpr double normalTextAAA = 7.0;
// Large or bold captions and the parts of controls.
inline constexpr double largeTextAA = 3.0;
// Links that are not underlined can be told from the text around them.
inline constexpr double linkFromText = 3.0;

// A channel level, 0 to 255, as linear light, 0 to 1: the sRGB transfer
// function the luminance and the colour spaces share.
double linearLevel(int level);
// sRGB relative luminance, 0 for black to 1 for white.
double relativeLuminance(TColor color);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21, either order.
double ratio(TColor a, TColor b);
// The same ratio from two relative luminances; ratio() is this of theirs,
// to the last bit, so a search on luminances decides as the checks do.
double luminanceRatio(double a, double b);
// Two decimals rounded down, so a failing pair never reads as passing.
QString ratioText(double ratio);

} // namespace contrast
