// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace placement {

// Where a window of `size` goes beside the window `owner` (both with their
// frames) inside `area`, `gap` pixels apart, so that it covers no part of
// the owner: to its right where there is room, else to its left, else
// below, else above, aligned with the owner's top or left edge and kept
// inside the area. When none of them fits, the area's bottom right corner.
QPoint besideWindow(const QRect& owner, const QSize& size, const QRect& area, int gap);

// As besideWindow, for a window that may be shown smaller: when no side has
// room for all of it, the side that shows the most of it, and the window cut
// to that room, so it still covers nothing of the owner; never smaller than
// `smallest`, which may then cover the owner's edge as little as it can.
QRect besideWindowFitted(const QRect& owner, const QSize& size, const QRect& area, int gap, const QSize& smallest);

// Whether a person can reach the window whose frame is `frame`: the strip
// along its top, `topStrip` pixels high (title bar and menu bar), lies in
// one of the screens' available `areas` from top to bottom, and at least
// `gripWidth` pixels of it (or all of a narrower one) across. The rest of the
// window may hang off, as a person may have dragged it.
inline constexpr int gripWidth = 64;
bool reachable(const QRect& frame, int topStrip, const QList<QRect>& areas);

// Where a frame of `size` stands centred in `area`; one larger than the
// area keeps its top left corner on it.
QPoint centredIn(const QSize& size, const QRect& area);

} // namespace placement
