// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Placement.h"

#include <algorithm>

namespace placement {

namespace {

// Slides a span of `length` starting at `wanted` into [low, high], the low
// end winning when the span is longer than the room.
int within(int wanted, int length, int low, int high)
{
    // Pulls the start back so the span ends at high, then no lower than low. With wanted 900,
    // length 200 and room 0..999, the result is 800. With length 1200, high+1-length is -200, so
    // the result is 0.
    return std::max(low, std::min(wanted, high + 1 - length));
}

} // namespace

QPoint besideWindow(const QRect& owner, const QSize& size, const QRect& area, int gap)
{
    const int w = size.width();
    const int h = size.height();
    // The left and right places need the height to fit the area; the places above and below need
    // the width.
    const bool fitsAcross = h <= area.height();
    const bool fitsDown = w <= area.width();

    // The sides are tried in the order right, left, below, above, and the first that fits wholly
    // in the area wins, aligned with the owner's top or left edge and slid into the area.
    const int right = owner.right() + 1 + gap;
    if (fitsAcross && right + w - 1 <= area.right())
        return {right, within(owner.top(), h, area.top(), area.bottom())};
    const int left = owner.left() - gap - w;
    if (fitsAcross && left >= area.left())
        return {left, within(owner.top(), h, area.top(), area.bottom())};
    const int below = owner.bottom() + 1 + gap;
    if (fitsDown && below + h - 1 <= area.bottom())
        return {within(owner.left(), w, area.left(), area.right()), below};
    const int above = owner.top() - gap - h;
    if (fitsDown && above >= area.top())
        return {within(owner.left(), w, area.left(), area.right()), above};
    // When no side fits, the window goes to the area's bottom-right corner, or to its left or top
    // edge if it is larger than the area.
    return {within(area.right(), w, area.left(), area.right()), within(area.bottom(), h, area.top(), area.bottom())};
}

QRect besideWindowFitted(const QRect& owner, const QSize& size, const QRect& area, int gap, const QSize& smallest)
{
    const QPoint whole = besideWindow(owner, size, area, gap);
    const QRect placed(whole, size);
    // The full size is kept only when it lies in the area and clear of the owner, since the corner
    // fallback may cover the owner.
    if (area.contains(placed) && !placed.intersects(owner))
        return placed;

    // The room on each side of the owner, the whole area across.
    const struct {
        QRect room;
        bool across; // beside the owner: aligned with its top, else with its left
    } sides[] = {
        {QRect(QPoint(owner.right() + 1 + gap, area.top()), area.bottomRight()), true},
        {QRect(area.topLeft(), QPoint(owner.left() - 1 - gap, area.bottom())), true},
        {QRect(QPoint(area.left(), owner.bottom() + 1 + gap), area.bottomRight()), false},
        {QRect(area.topLeft(), QPoint(area.right(), owner.top() - 1 - gap)), false},
    };
    QRect best;
    qint64 bestShown = -1;
    for (const auto& side : sides) {
        // Each side's size is cut to its room, but never below smallest, which wins when the room
        // is smaller.
        const QSize cut(std::max(std::min(size.width(), side.room.width()), smallest.width()),
            std::max(std::min(size.height(), side.room.height()), smallest.height()));
        // Counts only the part of the cut size inside the room. A room of negative width or height
        // counts 0, and the initial -1 makes the first side count even then.
        const qint64 shown = qint64(std::min(cut.width(), std::max(side.room.width(), 0)))
            * std::min(cut.height(), std::max(side.room.height(), 0));
        // Only a strictly larger shown area replaces the best, so ties keep the earlier side.
        if (shown <= bestShown)
            continue;
        bestShown = shown;
        const int x = side.across ? within(side.room.left(), cut.width(), area.left(), area.right())
                                  : within(owner.left(), cut.width(), area.left(), area.right());
        const int y = side.across ? within(owner.top(), cut.height(), area.top(), area.bottom())
                                  : within(side.room.top(), cut.height(), area.top(), area.bottom());
        // A left or upper room is filled from its far edge, next to the owner.
        const bool before = side.room.right() < owner.left() || side.room.bottom() < owner.top();
        // For a left room ending at 399 and a cut width of 300, the start is 100, next to the
        // owner, and is then slid into the area.
        const int nearX = side.across && before
            ? within(side.room.right() + 1 - cut.width(), cut.width(), area.left(), area.right())
            : x;
        const int nearY = !side.across && before
            ? within(side.room.bottom() + 1 - cut.height(), cut.height(), area.top(), area.bottom())
            : y;
        best = QRect(QPoint(nearX, nearY), cut);
    }
    return best;
}

bool reachable(const QRect& frame, int topStrip, const QList<QRect>& areas)
{
    // Reachable when one area covers the frame's top strip over its full height and at least a
    // grip's width, the grip being capped at the strip's width.
    const QRect strip(frame.topLeft(), QSize(frame.width(), std::min(topStrip, frame.height())));
    const int grip = std::min(gripWidth, strip.width());
    return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
        const QRect within = strip.intersected(area);
        return within.top() == strip.top() && within.bottom() == strip.bottom() && within.width() >= grip;
    });
}

QPoint centredIn(const QSize& size, const QRect& area)
{
    // Centred in the area, but a size larger than the area is aligned to its left or top edge
    // instead of starting before it.
    return {std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
        std::max(area.top(), area.top() + (area.height() - size.height()) / 2)};
}

} // namespace placement
