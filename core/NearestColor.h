// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"
#include "core/VisionSimulation.h"

#include <array>
#include <optional>
#include <vector>

// The colour nearest another in Oklab among the 8-bit colours whose
// relative luminance, as each vision type sees it, lies in given ranges.
// Every contrast check depends on a colour only through that luminance, so
// "passes its checks against the colours around it" is exactly such a set.
namespace nearest {

// A closed range of relative luminance.
struct Range {
    double low;
    double high;
    bool operator==(const Range&) const = default;
};
// Sorted and apart; empty when no luminance will do.
using Ranges = std::vector<Range>;

// Every luminance.
Ranges anyLuminance();
// The luminances that reach `needed` against a partner of luminance
// `partner`, as contrast::luminanceRatio() decides it to the last bit: at
// most a darker and a lighter range.
Ranges reaching(double partner, double needed);
Ranges intersect(const Ranges& x, const Ranges& y);
bool contains(const Ranges& ranges, double luminance);

// What a colour must meet, one entry per vision type in visionTypes order;
// none for a vision type that is not asked about.
using Allowed = std::array<std::optional<Ranges>, 4>;

// The colour's relative luminance as `vision` sees it: the contrast check's
// own number, through the same simulation.
double seenLuminance(Vision vision, TColor color);
bool allows(const Allowed& allowed, TColor color);

// The allowed colour nearest `original` in Oklab, or none when no 8-bit
// colour is allowed. Exact: a branch-and-bound search over the colour cube
// that sets aside each box whose luminances all fall outside the ranges or
// whose Oklab distance cannot beat the best found. `known`, an allowed
// colour if there is one at hand, lets it set aside more from the start.
std::optional<TColor> nearestAllowed(
    TColor original, const Allowed& allowed, std::optional<TColor> known = std::nullopt);

// The same, looking no farther than `limit`: none when no allowed colour
// lies that near. A caller that only wants an answer nearer than one it has
// is spared the rest of the cube.
std::optional<TColor> nearestAllowedWithin(
    TColor original, const Allowed& allowed, std::optional<TColor> known, double limit);

// Whether any 8-bit colour is allowed: the same search, stopping at the
// first it meets.
bool anyAllowed(const Allowed& allowed);

// How many boxes the searches in this thread opened since the counts were
// last reset, and the most any kept waiting at once: what the benchmarks
// report as their work and memory.
struct SearchCounts {
    long opened = 0;
    long mostWaiting = 0;
};
void resetSearchCounts();
SearchCounts searchCounts();

} // namespace nearest
