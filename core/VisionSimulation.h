// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheme.h"

#include <array>
#include <utility>

// Typical colour vision and the three full dichromacies, each missing one
// kind of cone: long (protanopia), medium (deuteranopia), short (tritanopia).
enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> visionTypes = {
    Vision::Typical, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};

// How `color` looks with `vision`; typical vision gives it back unchanged.
// The others need a plain colour: system colours are resolved first.
TColor simulateVision(Vision vision, TColor color);
// Each of the four colours as `vision` sees it, in the same order.
SchemeColors simulateScheme(Vision vision, const SchemeColors& scheme);
// Linear light, clamped to 0 to 1, as the nearest sRGB level: how the
// simulation brings a colour back to 8 bits.
int levelOfLinear(double linear);
// The simulation's matrix for `vision`, acting on linear RGB; the identity
// for typical vision.
const std::array<std::array<double, 3>, 3>& simulationMatrix(Vision vision);
// The lowest and the highest level of each channel that `vision` gives any
// colour whose channels each lie between those of `low` and `high`; a search
// leaves out whole boxes of colours with it.
std::pair<TColor, TColor> simulatedRange(Vision vision, TColor low, TColor high);
