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
    return std::max(low, std::min(wanted, high + 1 - length));
}

} // namespace

QPoint besideWindow(const QRect& owner, const QSize& size, const QRect& area, int gap)
{
    const int w = size.width();
    const int h = size.height();
    const bool fitsAcross = h <= area.height();
    const bool fitsDown = w <= area.width();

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
    return {within(area.right(), w, area.left(), area.right()), within(area.bottom(), h, area.top(), area.bottom())};
}

bool reachable(const QRect& frame, int topStrip, const QList<QRect>& areas)
{
    const QRect strip(frame.topLeft(), QSize(frame.width(), std::min(topStrip, frame.height())));
    const int grip = std::min(gripWidth, strip.width());
    return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
        const QRect within = strip.intersected(area);
        return within.top() == strip.top() && within.bottom() == strip.bottom() && within.width() >= grip;
    });
}

QPoint centredIn(const QSize& size, const QRect& area)
{
    return {std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
        std::max(area.top(), area.top() + (area.height() - size.height()) / 2)};
}

} // namespace placement
