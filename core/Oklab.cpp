// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Oklab.h"

#include "core/Contrast.h"
#include "core/OklabMatrices.h"

#include <cmath>

// Converts an 8-bit colour to Oklab: each channel is made linear light by contrast::linearLevel,
// mixed into three cone responses with toCones, cube-rooted with the library's exact std::cbrt,
// and mixed again with toLab into L, a and b.
Oklab oklab(TColor color)
{
    const double rgb[3] = {contrast::linearLevel(redOf(color)), contrast::linearLevel(greenOf(color)),
        contrast::linearLevel(blueOf(color))};
    double cone[3];
    for (int i = 0; i < 3; ++i) {
        const auto& row = oklabMatrices::toCones[i];
        cone[i] = std::cbrt(row[0] * rgb[0] + row[1] * rgb[1] + row[2] * rgb[2]);
    }
    double lab[3];
    for (int i = 0; i < 3; ++i) {
        const auto& row = oklabMatrices::toLab[i];
        lab[i] = row[0] * cone[0] + row[1] * cone[1] + row[2] * cone[2];
    }
    return {lab[0], lab[1], lab[2]};
}

double deltaEOK(const Oklab& x, const Oklab& y)
{
    const double dL = x.L - y.L;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    // Plain Euclidean distance. For example, from black to white dL is 1 and da and db are about
    // 0, which gives about 1.
    return std::sqrt(dL * dL + da * da + db * db);
}

double deltaEOK(TColor x, TColor y)
{
    // Both colours are converted afresh on every call, and nothing is cached.
    return deltaEOK(oklab(x), oklab(y));
}
