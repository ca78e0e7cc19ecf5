// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Placement.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

namespace {

using placement::besideWindow;
using placement::centredIn;
using placement::reachable;

struct Beside {
    const char* where;
    QRect owner;
    QPoint expected;
};

const Beside besideCases[] = {
    {"right, tops aligned", {100, 50, 412, 338}, {520, 50}},
    {"left: no room on the right", {560, 50, 412, 338}, {122, 50}},
    {"below: no room on either side", {300, 50, 412, 338}, {300, 396}},
    {"above: no room beside or below", {300, 420, 412, 338}, {300, 262}},
    {"right, kept on the screen at the bottom", {100, 700, 412, 60}, {520, 618}},
};

class BesideTheOwner : public ::testing::TestWithParam<Beside> {};

TEST_P(BesideTheOwner, BesideTheOwnerWhereThereIsRoomInThisOrder)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize size(430, 150);
    const QPoint at = besideWindow(GetParam().owner, size, screen, 8);
    EXPECT_EQ(at, GetParam().expected);
    const QRect placed(at, size);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_FALSE(placed.intersects(GetParam().owner)) << "it covers the owner";
}

INSTANTIATE_TEST_SUITE_P(
    Placement, BesideTheOwner, ::testing::ValuesIn(besideCases), FieldPhraseName<&Beside::where>());

TEST(Placement, BelowIsKeptOnTheScreenAtTheRight)
{
    const QRect screen(0, 0, 800, 768);
    EXPECT_EQ(besideWindow({380, 50, 412, 338}, {430, 150}, screen, 8), QPoint(370, 396));
}

TEST(Placement, AScreenWithRoomNowhereGetsItsBottomRightCorner)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(besideWindow({100, 100, 700, 450}, {430, 150}, screen, 8), QPoint(370, 450));
    // Larger than the screen: its top left stays on it.
    EXPECT_EQ(besideWindow({0, 0, 100, 100}, {900, 700}, screen, 8), QPoint(0, 0));
}

TEST(Placement, WithNoRoomForAllOfItTheWindowIsCutToTheLargestRoomBeside)
{
    using placement::besideWindowFitted;
    const QRect screen(0, 0, 800, 600);
    const QSize size(568, 350);
    const QSize smallest(120, 120);
    // Room for all of it: the same place as besideWindow gives, whole.
    EXPECT_EQ(besideWindowFitted({0, 0, 200, 200}, size, screen, 8, smallest), QRect(QPoint(208, 0), size));
    // Centred: 186 pixels on either side, 122 below; below shows most.
    const QRect owner(194, 129, 412, 341);
    const QRect cut = besideWindowFitted(owner, size, screen, 8, smallest);
    EXPECT_EQ(cut, QRect(194, 478, 568, 122));
    EXPECT_FALSE(cut.intersects(owner));
    // At the top left: the room below (800 x 251) shows more than the right (380 x 350).
    EXPECT_EQ(besideWindowFitted({0, 0, 412, 341}, size, screen, 8, smallest), QRect(0, 349, 568, 251));
    // The left room is filled from the owner's side.
    EXPECT_EQ(besideWindowFitted({420, 0, 380, 600}, size, screen, 8, smallest), QRect(0, 0, 412, 350));
    // Nowhere even the smallest fits (42 pixels each side): it is cut no
    // lower than the smallest and covers only what that takes.
    const QRect bigOwner(50, 50, 700, 500);
    const QRect covering = besideWindowFitted(bigOwner, size, screen, 8, smallest);
    EXPECT_EQ(covering, QRect(50, 480, 568, 120));
    EXPECT_EQ(covering.intersected(bigOwner).height(), 70); // kept on the screen, so 70 rows, not 78
}

TEST(Placement, AScreenThatDoesNotStartAtZero)
{
    // A second screen to the right of a first, with a panel along its top.
    const QRect screen(1920, 32, 1280, 992);
    EXPECT_EQ(besideWindow({1940, 10, 412, 338}, {430, 150}, screen, 8), QPoint(2360, 32));
}

struct Reach {
    const char* where;
    QPoint at;
    bool kept;
};

const Reach reachCases[] = {
    {"inside the first screen", {100, 50}, true},
    {"bottom hanging off", {100, 700}, true},
    {"the strip's last line on the screen", {100, 768 - 45}, true},
    {"right side hanging off, a grip left", {1024 - 64, 50}, true},
    {"less than a grip left", {1024 - 63, 50}, false},
    {"on the second screen, partly off its left", {-1400, 10}, true},
    {"under the panel", {100, 0}, false},
    {"below every screen", {100, 760}, false},
    {"right of every screen, as after a larger monitor", {2000, 1500}, false},
    {"far above", {0, -99999}, false},
};

class Reachable : public ::testing::TestWithParam<Reach> {};

TEST_P(Reachable, AWindowIsReachableWhenItsTopStripIsOnAScreen)
{
    // A 1024 x 768 screen with a panel along its top, and a second screen
    // to its left.
    const QList<QRect> areas = {{0, 32, 1024, 736}, {-1280, 0, 1280, 1024}};
    const QSize size(412, 338);
    const int strip = 45; // title bar and menu bar
    EXPECT_EQ(reachable(QRect(GetParam().at, size), strip, areas), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Placement, Reachable, ::testing::ValuesIn(reachCases), FieldPhraseName<&Reach::where>());

TEST(Placement, CentredInAnAreaOrAtItsCornerWhenLarger)
{
    EXPECT_EQ(centredIn({412, 338}, {0, 0, 1024, 768}), QPoint(306, 215));
    EXPECT_EQ(centredIn({412, 338}, {1920, 32, 1280, 992}), QPoint(2354, 359));
    EXPECT_EQ(centredIn({900, 700}, {0, 0, 800, 600}), QPoint(0, 0));
}

} // namespace
