// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"

// Oklab (Björn Ottosson, 2020), the perceptual colour space CSS Color 4
// names: L is lightness from 0 (black) to 1 (white), a runs green to red
// and b blue to yellow. Distances in it track how different two colours
// look about as well as far costlier formulas do.
struct Oklab {
    double L = 0;
    double a = 0;
    double b = 0;
};

Oklab oklab(TColor color);
// The plain Euclidean distance in Oklab, CSS Color 4's deltaEOK: 0 for the
// same colour, 1 from black to white.
double deltaEOK(const Oklab& x, const Oklab& y);
double deltaEOK(TColor x, TColor y);
