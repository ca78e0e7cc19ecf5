// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SchemeChecks.h"

#include <QString>

#include <array>

// From a scheme that fails its checks to the nearest one that passes: among
// the schemes of 8-bit colours that pass every check of the goal and keep
// the kept attributes, the one whose colours lie nearest the scheme's, the
// distance being the sum of the four deltaEOK.
namespace repair {

// Which attributes keep their colour, in slot order; the background at first.
using Locks = std::array<bool, 4>;
inline constexpr Locks defaultLocks = {true, false, false, false};

struct Suggestion {
    enum class Outcome { Passes, Repaired, Impossible };
    Outcome outcome = Outcome::Passes;
    // The repaired scheme; the scheme itself when it passes or cannot be repaired.
    SchemeColors colors{};
    // Summed deltaEOK from the scheme to `colors`.
    double distance = 0;
    // When impossible: which check cannot be met and what to unlock, as a
    // sentence without its full stop.
    QString reason;
};

Suggestion suggestRepair(const SchemeColors& scheme, const Locks& locks, Goal goal);

// Summed deltaEOK, attribute by attribute.
double schemeDistance(const SchemeColors& a, const SchemeColors& b);

// What the search keeps for the whole run of the program: a coarse lattice
// of colours, built at the first suggestion. In bytes, for the benchmarks.
std::size_t searchTableBytes();

} // namespace repair
