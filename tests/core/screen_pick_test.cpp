// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ScreenPick.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace screenpick;

// One row of the portal case table: a name for the row, three channel levels as sent, and the
// colour expected, or none when the levels must be refused.
struct PortalChannels {
    const char* what;
    double red, green, blue;
    std::optional<TColor> expected;
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A level counts when it lies in 0 to 1 up to tiny float noise and is scaled by 255 to the nearest
// whole level, halves rounding up: 0.1, 0.5 and 0.9 give 25.5, 127.5 and 229.5, so 26, 128 and
// 230; 0.2 gives exactly 51. A level of 128, meant as 0 to 255, lies outside the range and is
// refused.
const PortalChannels portalCases[] = {
    {"black", 0, 0, 0, rgbColor(0, 0, 0)},
    {"white", 1, 1, 1, rgbColor(255, 255, 255)},
    {"each channel in its place", 1, 0.2, 0, rgbColor(255, 51, 0)},
    {"fractions of a level round to the nearest", 0.1, 0.5, 0.9, rgbColor(26, 128, 230)},
    {"float noise just past the ends is kept", -1e-9, 1.0000001, 0.5, rgbColor(0, 255, 128)},
    {"a level below zero is no colour", -0.1, 0, 0, std::nullopt},
    {"a level above one is no colour", 0, 1.1, 0, std::nullopt},
    {"a level 0 to 255 rather than a fraction is no colour", 0, 0, 128, std::nullopt},
    {"no number is no colour", nan, 0, 0, std::nullopt},
    {"infinity is no colour", 0, 0, infinity, std::nullopt},
};

class PortalColor : public ::testing::TestWithParam<PortalChannels> {};

TEST_P(PortalColor, IsTheNearestLevelOfEachFractionOrNone)
{
    const PortalChannels& row = GetParam();
    EXPECT_EQ(portalColor(row.red, row.green, row.blue), row.expected);
}

// Each instance is named after the row's what phrase.
INSTANTIATE_TEST_SUITE_P(
    ScreenPick, PortalColor, ::testing::ValuesIn(portalCases), FieldPhraseName<&PortalChannels::what>());

// The round trip must be exact for all 256 levels, so rounding portalColor's scaled value must
// recover the level that was divided by 255.
TEST(ScreenPick, EveryLevelABackendSendsAsLevelOver255ComesBackWhole)
{
    for (int level = 0; level <= 255; ++level) {
        SCOPED_TRACE(level);
        const double fraction = level / 255.0;
        EXPECT_EQ(portalColor(fraction, fraction, fraction), rgbColor(level, level, level));
        // As a float of single precision, as some backends keep it.
        const double single = static_cast<float>(level) / 255.0f;
        EXPECT_EQ(portalColor(single, 0, 0), rgbColor(level, 0, 0));
    }
}

TEST(ScreenPick, RequestPathIsTheDocumentedOneForTheSenderAndToken)
{
    // The sender name loses its leading colon and its dots become underscores, so ":1.42" becomes
    // "1_42"; the token follows as the last path element.
    EXPECT_EQ(portalRequestPath(QStringLiteral(":1.42"), QStringLiteral("huewise7")),
        QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/huewise7"));
    EXPECT_EQ(portalRequestPath(QStringLiteral(":1.2.3"), QStringLiteral("t")),
        QStringLiteral("/org/freedesktop/portal/desktop/request/1_2_3/t"));
}

TEST(ScreenPick, ParentWindowIsNamedOnX11Only)
{
    // On xcb the window id is written in lower-case hex after "x11:", with no 0x prefix.
    EXPECT_EQ(portalParentWindow(QStringLiteral("xcb"), 0x3a0000f), QStringLiteral("x11:3a0000f"));
    // An id of 0 gives an empty string, as every non-xcb platform does.
    EXPECT_EQ(portalParentWindow(QStringLiteral("xcb"), 0), QString()) << "a window not made yet";
    EXPECT_EQ(portalParentWindow(QStringLiteral("wayland"), 7), QString()) << "Qt exports no Wayland handle";
    EXPECT_EQ(portalParentWindow(QStringLiteral("offscreen"), 7), QString());
}

TEST(ScreenPick, ScreensAreReadableOnX11AloneAndNotThroughXWayland)
{
    // Screens count as readable only on xcb with an empty Wayland display name, or on offscreen;
    // xcb with a Wayland display set, and every wayland platform, is refused.
    const struct {
        const char* platform;
        const char* waylandDisplay;
        bool readable;
    } cases[] = {
        {"xcb", "", true},
        {"xcb", "wayland-0", false},
        {"wayland", "wayland-0", false},
        {"wayland-egl", "wayland-0", false},
        {"wayland", "", false},
        {"offscreen", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " / " + c.waylandDisplay);
        EXPECT_EQ(screensReadable(QLatin1String(c.platform), QLatin1String(c.waylandDisplay)), c.readable);
    }
}

// One row of the device pixel table: a logical position, the top left of its screen, that screen's
// device pixel ratio, and the image pixel expected.
struct PixelCase {
    const char* what;
    QPointF position;
    QPoint origin;
    qreal ratio;
    QPoint expected;
};

// The position, taken relative to the screen's origin, is scaled by the ratio and the pixel
// containing it is kept, then clamped to the image. On the second screen (1034 − 1024) × 2 = 20
// and 20 × 2 = 40; at 125 % 4 and 0.8 give 5 and 1.0. The 150 % row divides 67 by 1.5 and
// multiplies it back, so float error must not drop it to 66. Positions of −3 and 700 × 900 clamp
// to column 0 and to 639 × 479.
const PixelCase pixelCases[] = {
    {"at 100 %", {10, 20}, {0, 0}, 1, {10, 20}},
    {"at 100 % a pixel's inside counts as the pixel", {10.9, 20.4}, {0, 0}, 1, {10, 20}},
    {"at 200 % the even pixel of a whole position", {50, 30}, {0, 0}, 2, {100, 60}},
    {"at 200 % the odd pixel of a half position", {50.5, 30.5}, {0, 0}, 2, {101, 61}},
    {"at 150 % a device pixel divided and multiplied again", {67.0 / 1.5, 1.0 / 1.5}, {0, 0}, 1.5, {67, 1}},
    {"at 125 %", {4, 0.8}, {0, 0}, 1.25, {5, 1}},
    {"on a second screen, from its own top left", {1034, 20}, {1024, 0}, 2, {20, 40}},
    {"left of the image: its first column", {-3, 5}, {0, 0}, 1, {0, 5}},
    {"past the image: its last pixel", {700, 900}, {0, 0}, 1, {639, 479}},
};

class DevicePixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DevicePixel, IsTheScreenImagePixelUnderThePosition)
{
    const PixelCase& row = GetParam();
    // Every row is checked against a 640 × 480 image.
    EXPECT_EQ(devicePixel(row.position, row.origin, row.ratio, {640, 480}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(ScreenPick, DevicePixel, ::testing::ValuesIn(pixelCases), FieldPhraseName<&PixelCase::what>());

// One row of the nudge table: the start pixel, a unit direction, whether Shift makes the step ten
// pixels, and the pixel expected.
struct NudgeCase {
    const char* what;
    QPoint from, direction;
    bool tenfold;
    QPoint expected;
};

// Each step is 1, or 10 with Shift, along the direction, and the result is clamped to the 100 × 60
// image: 3 − 10 becomes 0 and 55 + 10 = 65 becomes 59; from the last pixel 99 × 59, a step down
// and right stays put.
const NudgeCase nudgeCases[] = {
    {"right by one", {5, 5}, {1, 0}, false, {6, 5}},
    {"up by one", {5, 5}, {0, -1}, false, {5, 4}},
    {"left by ten with Shift", {50, 5}, {-1, 0}, true, {40, 5}},
    {"down by ten with Shift", {5, 5}, {0, 1}, true, {5, 15}},
    {"stops at the left edge", {3, 5}, {-1, 0}, true, {0, 5}},
    {"stops at the last pixel", {99, 59}, {1, 1}, false, {99, 59}},
    {"ten short of the bottom edge stops on it", {5, 55}, {0, 1}, true, {5, 59}},
};

class Nudge : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(Nudge, MovesOnePixelOrTenAndStaysInTheImage)
{
    const NudgeCase& row = GetParam();
    EXPECT_EQ(nudged(row.from, row.direction, row.tenfold, {100, 60}), row.expected);
}

INSTANTIATE_TEST_SUITE_P(ScreenPick, Nudge, ::testing::ValuesIn(nudgeCases), FieldPhraseName<&NudgeCase::what>());

// One row of the magnifier table: the pointer position and the top left of the magnifier expected
// there.
struct MagnifierCase {
    const char* what;
    QPoint pointer;
    QPoint expected;
};

// The magnifier is placed 20 pixels below and to the right of the pointer, and flips to the other
// side on any axis where it would leave the screen; after a flip its far edge is 20 pixels from
// the pointer, so x = 950 − 20 − 120 + 1 = 811. At x 884 the right edge reaches 884 + 20 + 120 =
// 1024 exactly, which still fits, so it does not flip.
const MagnifierCase magnifierCases[] = {
    {"below right of the pointer", {100, 100}, {120, 120}},
    {"left of the pointer at the right edge", {950, 100}, {811, 120}},
    {"above the pointer at the bottom edge", {100, 700}, {120, 561}},
    {"above left in the bottom right corner", {1000, 760}, {861, 621}},
    {"exactly fitting on the right stays right", {884, 100}, {904, 120}},
};

class Magnifier : public ::testing::TestWithParam<MagnifierCase> {};

TEST_P(Magnifier, StandsBesideThePointerAndOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize size(120, 120);
    const QPoint at = magnifierPlace(GetParam().pointer, size, screen, 20);
    EXPECT_EQ(at, GetParam().expected);
    // Besides the exact place, every row must leave the whole magnifier on the screen and the
    // pointer's own pixel uncovered.
    const QRect placed(at, size);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_FALSE(placed.contains(GetParam().pointer)) << "it hides the pixel being picked";
}

INSTANTIATE_TEST_SUITE_P(
    ScreenPick, Magnifier, ::testing::ValuesIn(magnifierCases), FieldPhraseName<&MagnifierCase::what>());

TEST(ScreenPick, MagnifierOnAScreenSmallerThanItKeepsItsTopLeftOnTheScreen)
{
    // The 100 × 100 screen at x 1024 is smaller than the 120 × 120 magnifier, so no side fits; the
    // expected place is the screen's own top left.
    EXPECT_EQ(magnifierPlace({1074, 50}, {120, 120}, {1024, 0, 100, 100}, 20), QPoint(1024, 0));
}

} // namespace
