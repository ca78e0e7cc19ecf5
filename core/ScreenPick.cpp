// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ScreenPick.h"

#include <algorithm>
#include <cmath>

namespace screenpick {

namespace {

// Gives the nearest 8-bit level, or none. The slack is 0.5/255, about 0.00196, so -0.001 is
// accepted and gives 0, while -0.003 is refused. NaN and infinities fail the isfinite test.
std::optional<int> portalLevel(double fraction)
{
    // Backends divide an 8-bit level by 255; a little more than half a
    // level outside 0 to 1 can only be a broken answer.
    constexpr double slack = 0.5 / 255;
    if (!std::isfinite(fraction) || fraction < -slack || fraction > 1 + slack)
        return std::nullopt;
    // Halfway products round away from zero: 0.5 gives lround(127.5), which is 128.
    return std::clamp(static_cast<int>(std::lround(fraction * 255)), 0, 255);
}

} // namespace

std::optional<TColor> portalColor(double red, double green, double blue)
{
    const auto r = portalLevel(red);
    const auto g = portalLevel(green);
    const auto b = portalLevel(blue);
    // One bad channel spoils the whole answer, so no colour is made from the other two.
    if (!r || !g || !b)
        return std::nullopt;
    return rgbColor(*r, *g, *b);
}

QString portalRequestPath(const QString& uniqueName, const QString& token)
{
    // The unique name ":1.42" becomes "1_42". A name without the leading colon is kept as it
    // stands, apart from the dots.
    QString sender = uniqueName.startsWith(u':') ? uniqueName.mid(1) : uniqueName;
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString portalParentWindow(const QString& platformName, quint64 windowId)
{
    // Window id 255 gives "x11:ff". An id of 0, or any platform but "xcb", gives the empty string.
    if (platformName == QLatin1String("xcb") && windowId != 0)
        return QStringLiteral("x11:%1").arg(windowId, 0, 16);
    return {};
}

bool screensReadable(const QString& platformName, const QString& waylandDisplay)
{
    if (platformName.startsWith(QLatin1String("wayland")))
        return false;
    // Any platform that is neither Wayland nor xcb counts as readable. On "xcb" the screen is
    // readable only when no Wayland display name is set.
    return platformName != QLatin1String("xcb") || waylandDisplay.isEmpty();
}

QPoint devicePixel(QPointF position, QPoint origin, qreal ratio, QSize image)
{
    // Positions come from device pixels divided by the ratio; a hair of
    // slack keeps 1.5 / 1.5 * 1.5 from flooring to the pixel before.
    constexpr qreal slack = 1e-3;
    // With origin 0 and ratio 1.5, position 1.0 maps to 1.5 and floors to pixel 1. The slack lifts
    // results such as 1.9999999 to pixel 2.
    const int x = static_cast<int>(std::floor((position.x() - origin.x()) * ratio + slack));
    const int y = static_cast<int>(std::floor((position.y() - origin.y()) * ratio + slack));
    // The max(…, 0) keeps the upper bound of clamp from falling below 0 for an empty image, so
    // such an image gives pixel (0, 0).
    return {std::clamp(x, 0, std::max(image.width() - 1, 0)), std::clamp(y, 0, std::max(image.height() - 1, 0))};
}

QPoint nudged(QPoint pixel, QPoint direction, bool tenfold, QSize image)
{
    const QPoint moved = pixel + direction * (tenfold ? 10 : 1);
    return {std::clamp(moved.x(), 0, std::max(image.width() - 1, 0)),
        std::clamp(moved.y(), 0, std::max(image.height() - 1, 0))};
}

QPoint magnifierPlace(QPoint pointer, QSize magnifier, QRect screen, int gap)
{
    int x = pointer.x() + gap;
    // QRect's right() is the last column inside the screen. Example: pointer 1900, gap 16, width
    // 200, right 1919. Then 1916 + 199 exceeds 1919, so x becomes 1900 − 16 − 200 + 1 = 1685.
    if (x + magnifier.width() - 1 > screen.right())
        x = pointer.x() - gap - magnifier.width() + 1;
    int y = pointer.y() + gap;
    if (y + magnifier.height() - 1 > screen.bottom())
        y = pointer.y() - gap - magnifier.height() + 1;
    // A magnifier wider than the screen sits at the screen's left edge, because the upper bound
    // never drops below left().
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() - magnifier.width() + 1));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() - magnifier.height() + 1));
    return {x, y};
}

} // namespace screenpick
