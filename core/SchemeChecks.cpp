// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SchemeChecks.h"

#include "core/ColorWords.h"
#include "core/Contrast.h"
#include "core/VisionChecks.h"

namespace repair {

namespace {

// These are indexed by FailedCheck::check, so they must stay in the same order as checks() and
// ratiosOf.
const char* const checkNames[checkCount] = {
    "text on background",
    "links on background",
    "visited links on background",
    "links against text",
    "visited links against text",
};

// The ratios of a vision check in checks() order.
std::array<double, checkCount> ratiosOf(const VisionCheck& check)
{
    // The order is the three background checks, then links and visited links against text. This
    // must match checks(), or each ratio is compared with the wrong threshold.
    return {check.textOnBackground, check.linkOnBackground, check.visitedOnBackground, check.linkAgainstText,
        check.visitedAgainstText};
}

} // namespace

const std::array<Check, checkCount>& checks()
{
    // This is built once on the first call. The three background checks need normalTextAA and the
    // two checks against text need linkFromText.
    static const std::array<Check, checkCount> all = {{
        {SchemeSlot::TEXT, SchemeSlot::BGCOLOR, contrast::normalTextAA},
        {SchemeSlot::LINK, SchemeSlot::BGCOLOR, contrast::normalTextAA},
        {SchemeSlot::VLINK, SchemeSlot::BGCOLOR, contrast::normalTextAA},
        {SchemeSlot::LINK, SchemeSlot::TEXT, contrast::linkFromText},
        {SchemeSlot::VLINK, SchemeSlot::TEXT, contrast::linkFromText},
    }};
    return all;
}

std::vector<Vision> visionsOf(Goal goal)
{
    if (goal == Goal::AA)
        return {Vision::Typical};
    // For EveryVision, the visions come in visionTypes order. The caller relies on that order
    // putting typical vision first.
    return {visionTypes.begin(), visionTypes.end()};
}

std::vector<FailedCheck> failedChecks(const SchemeColors& scheme, Goal goal)
{
    std::vector<FailedCheck> failed;
    for (Vision vision : visionsOf(goal)) {
        // The Contrast window's own numbers, so the two never disagree.
        const std::array<double, checkCount> ratios = ratiosOf(checkVision(vision, scheme));
        // The nested loops order the failures by vision first, then by check index. A ratio
        // exactly equal to the needed value passes, because the test is strictly less-than.
        for (int i = 0; i < checkCount; ++i) {
            if (ratios[i] < checks()[i].needed)
                failed.push_back({vision, i, ratios[i]});
        }
    }
    return failed;
}

bool passes(const SchemeColors& scheme, Goal goal)
{
    // This builds the whole list of failures, and an empty list means every check of the goal
    // holds.
    return failedChecks(scheme, goal).empty();
}

QString failedCheckInWords(const FailedCheck& failed)
{
    // failed.check is used as an array index without a range test, so it must be from 0 to 4.
    const QString name = QLatin1String(checkNames[failed.check]);
    const QString seen =
        failed.vision == Vision::Typical ? name : name + QStringLiteral(" for ") + visionName(failed.vision);
    // QString::number prints 4.5 as "4.5" and 3 as "3", which gives "needs 3:1".
    return QStringLiteral("%1 %2:1, needs %3:1")
        .arg(seen, contrast::ratioText(failed.ratio), QString::number(checks()[failed.check].needed));
}

QString attributeName(SchemeSlot slot)
{
    switch (slot) {
    case SchemeSlot::BGCOLOR: return QStringLiteral("Background");
    case SchemeSlot::TEXT: return QStringLiteral("Text");
    case SchemeSlot::LINK: return QStringLiteral("Link");
    case SchemeSlot::VLINK: return QStringLiteral("Visited link");
    }
    return {};
}

QStringList changesInWords(const SchemeColors& from, const SchemeColors& to)
{
    QStringList lines;
    for (SchemeSlot slot : schemeSlots) {
        const int i = slotIndex(slot);
        // Equal colours add no line, so two identical schemes give an empty list.
        if (from[i] != to[i]) {
            lines += QStringLiteral("%1 %2 \u2192 %3")
                         .arg(attributeName(slot), words::hexValue(from[i]), words::hexValue(to[i]));
        }
    }
    return lines;
}

} // namespace repair
