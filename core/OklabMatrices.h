// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Ottosson's matrices for Oklab from linear sRGB (2020): linear light to
// the three cone responses, then their cube roots to L, a and b. Every
// entry of toCones is positive, so each cone response grows with each
// channel; the colour search bounds whole boxes of colours on that.
namespace oklabMatrices {

using Matrix = std::array<std::array<double, 3>, 3>;

inline constexpr Matrix toCones = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
inline constexpr Matrix toLab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};

} // namespace oklabMatrices
