// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace contrast {

double linearLevel(int level)
{
    // Built once, on the first call, from the sRGB transfer function; every later call is a table
    // lookup.
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    // The mask keeps any int inside the table's 256 entries.
    return levels[level & 0xFF];
}

double relativeLuminance(TColor color)
{
    return 0.2126 * linearLevel(redOf(color)) + 0.7152 * linearLevel(greenOf(color))
        + 0.0722 * linearLevel(blueOf(color));
}

double ratio(TColor a, TColor b)
{
    return luminanceRatio(relativeLuminance(a), relativeLuminance(b));
}

double luminanceRatio(double a, double b)
{
    // White on black: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString ratioText(double ratio)
{
    // Flooring before formatting: 4.4999 prints as "4.49", where plain rounding would print
    // "4.50".
    return QString::number(std::floor(ratio * 100.0) / 100.0, 'f', 2);
}

} // namespace contrast
