// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheme.h"
#include "core/VisionSimulation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The checks a scheme passes or fails, and how the program says so.
namespace repair {

// AA: text, links and visited links at least 4.5:1 on the background, links
// and visited links at least 3:1 against the text. EveryVision: the same
// five for typical vision and as each full dichromacy sees the scheme.
enum class Goal { AA, EveryVision };

// One of the five checks, in the Contrast window's order.
struct Check {
    SchemeSlot foreground;
    SchemeSlot against;
    double needed;
};
inline constexpr int checkCount = 5;
const std::array<Check, checkCount>& checks();

// The vision types a goal asks about, typical first.
std::vector<Vision> visionsOf(Goal goal);

struct FailedCheck {
    Vision vision;
    int check; // into checks()
    double ratio; // as the window computes it, unrounded
    bool operator==(const FailedCheck&) const = default;
};
// Every check of the goal the scheme fails, by vision type then check.
std::vector<FailedCheck> failedChecks(const SchemeColors& scheme, Goal goal);
bool passes(const SchemeColors& scheme, Goal goal);

// "links on background 4.39:1, needs 4.5:1", with " for deuteranopia" after
// "background" for a dichromacy; the ratio rounded down as the window shows it.
QString failedCheckInWords(const FailedCheck& failed);
// As the Keep boxes name them: "Background", "Text", "Link", "Visited link".
QString attributeName(SchemeSlot slot);
// One line per attribute that differs, in slot order: "Link #008080 → #008281".
QStringList changesInWords(const SchemeColors& from, const SchemeColors& to);

} // namespace repair
