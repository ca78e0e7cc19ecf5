// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Reaches the style option so the test can find the arrows, the trough and
// the thumb wherever the style draws them.
class ProbeBar : public TScrollBar {
public:
    using TScrollBar::TScrollBar;
    // The style option is filled from the bar's current state, so the style returns the rectangle
    // of that part, in the bar's own coordinates, as it is drawn right now.
    QRect part(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    }
};

// scrollPos is the level passed to the handler. positionDuringCall is what the bar reports at that
// moment, which shows whether the bar already holds the level.
struct Notification {
    TScrollCode code;
    int scrollPos;
    int positionDuringCall;
    bool operator==(const Notification&) const = default;
};

// Lets gtest print each field when two notification lists differ.
std::ostream& operator<<(std::ostream& out, const Notification& n)
{
    return out << "{code " << static_cast<int>(n.code) << ", scrollPos " << n.scrollPos << ", position "
               << n.positionDuringCall << "}";
}

class ScrollBarTest : public ::testing::Test {
protected:
    // The bar is placed on a 200 x 60 client area with the range 0 to 255. The form must be
    // exposed before any test runs, because the clicks and keys need a mapped window.
    void SetUp() override
    {
        form.setClientWidth(200);
        form.setClientHeight(60);
        // The bar is parented to the client area, so Qt deletes it with the form.
        bar = new ProbeBar(form.client());
        bar->setBounds(64, 20, 121, 25);
        bar->setMin(0);
        bar->setMax(255);
        // Every call is recorded in order. Tests then compare the whole sequence, including the
        // closing scEndScroll.
        bar->OnScroll = [this](QObject*, TScrollCode code, int& scrollPos) {
            seen.push_back({code, scrollPos, bar->position()});
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Clicks at the centre of whichever part the style places there, so no test depends on a
    // style's layout.
    void click(QStyle::SubControl part) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->part(part).center()); }

    TForm form;
    ProbeBar* bar = nullptr;
    std::vector<Notification> seen;
};

using enum TScrollCode;

TEST_F(ScrollBarTest, SettingPositionFromCodeRunsNoHandlerAndClamps)
{
    // Setting the position in code clamps it to the range, 300 to 255 and -5 to 0, and calls no
    // handler at all.
    bar->setPosition(128);
    EXPECT_EQ(bar->position(), 128);
    bar->setPosition(300);
    EXPECT_EQ(bar->position(), 255);
    bar->setPosition(-5);
    EXPECT_EQ(bar->position(), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ScrollBarTest, ArrowClicksMoveByOneAndEndTheInteraction)
{
    click(QStyle::SC_ScrollBarAddLine);
    // One arrow click gives a one-step notification followed by scEndScroll, both already at the
    // new level.
    EXPECT_EQ(seen, (std::vector<Notification>{{scLineDown, 1, 1}, {scEndScroll, 1, 1}}));
    seen.clear();
    click(QStyle::SC_ScrollBarSubLine);
    // From 1, the first click reaches 0. The second still proposes a move, is clamped to 0, and is
    // reported all the same.
    click(QStyle::SC_ScrollBarSubLine);
    // At the left end the proposed level is clamped, and still notified.
    EXPECT_EQ(seen,
        (std::vector<Notification>{{scLineUp, 0, 0}, {scEndScroll, 0, 0}, {scLineUp, 0, 0}, {scEndScroll, 0, 0}}));
}

TEST_F(ScrollBarTest, TroughClickMovesByOneHexadecimalDigit)
{
    // A trough click moves by 16, one hexadecimal digit: 100 becomes 116, and the click on the
    // other side returns it to 100.
    bar->setPosition(100);
    click(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->position(), 116);
    click(QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(bar->position(), 100);
    EXPECT_EQ(seen,
        (std::vector<Notification>{
            {scPageDown, 116, 116}, {scEndScroll, 116, 116}, {scPageUp, 100, 100}, {scEndScroll, 100, 100}}));
    // Near an end the step stops there.
    bar->setPosition(250);
    // From 250, a step of 16 would give 266; it stops at 255.
    click(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->position(), 255);
}

struct KeyMove {
    const char* name;
    Qt::Key key;
    TScrollCode code;
    int expected;
};

// All start from 10. Arrows give 11 or 9, PageDown 26, and PageUp would give -6 but stops at 0.
// Home goes to 0 and End to 255.
const KeyMove keyMoves[] = {
    {"Right", Qt::Key_Right, scLineDown, 11},
    {"Down", Qt::Key_Down, scLineDown, 11},
    {"Left", Qt::Key_Left, scLineUp, 9},
    {"Up", Qt::Key_Up, scLineUp, 9},
    {"PageDown", Qt::Key_PageDown, scPageDown, 26},
    {"PageUp", Qt::Key_PageUp, scPageUp, 0},
    {"Home", Qt::Key_Home, scTop, 0},
    {"End", Qt::Key_End, scBottom, 255},
};

// Combines the fixture's bar and recorder with one row of keyMoves.
class ScrollBarKey : public ScrollBarTest, public ::testing::WithParamInterface<KeyMove> {};

TEST_P(ScrollBarKey, KeysMoveByOneBySixteenAndToTheEnds)
{
    const KeyMove& c = GetParam();
    bar->setPosition(10);
    seen.clear();
    QTest::keyClick(bar, c.key);
    EXPECT_EQ(
        seen, (std::vector<Notification>{{c.code, c.expected, c.expected}, {scEndScroll, c.expected, c.expected}}));
    EXPECT_EQ(bar->position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ScrollBarTest, ScrollBarKey, ::testing::ValuesIn(keyMoves), RowName());

TEST_F(ScrollBarTest, DraggingTheThumbFollowsAtOnceAndEndsWhereItRests)
{
    // Both rectangles are taken before pressing, because the thumb moves during the drag.
    const QRect thumb = bar->part(QStyle::SC_ScrollBarSlider);
    const QRect groove = bar->part(QStyle::SC_ScrollBarGroove);
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    // The pointer moves in 7-pixel steps until it is 20 pixels past the groove's right end, so the
    // thumb is pushed all the way to the maximum.
    while (at.x() < groove.right() + 20) {
        at.rx() += 7;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

    // At least two tracking notifications are needed, followed by scPosition and scEndScroll.
    ASSERT_GE(seen.size(), 4u);
    int last = -1;
    // All but the last two notifications must be scTrack, with levels that never go down. The bar
    // must already be at each level when the handler runs.
    for (std::size_t i = 0; i + 2 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].code, scTrack);
        // The read-outs follow the thumb: the bar already holds the level.
        EXPECT_EQ(seen[i].positionDuringCall, seen[i].scrollPos);
        EXPECT_GE(seen[i].scrollPos, last);
        last = seen[i].scrollPos;
    }
    EXPECT_EQ(last, 255);
    EXPECT_EQ(seen[seen.size() - 2], (Notification{scPosition, 255, 255}));
    EXPECT_EQ(seen.back(), (Notification{scEndScroll, 255, 255}));
    EXPECT_EQ(bar->position(), 255);
}

TEST_F(ScrollBarTest, HandlerCanOverrideTheProposedLevel)
{
    // The handler writes 7 back whatever was proposed. End proposes 255, and the bar must take 7.
    bar->OnScroll = [](QObject*, TScrollCode, int& scrollPos) { scrollPos = 7; };
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(bar->position(), 7);
}

// How many pixels of each edge (the two rows or columns next to it) differ.
struct EdgeChanges {
    // Each count can reach twice the side's length, because two rows or columns are compared.
    int top = 0, bottom = 0, left = 0, right = 0;
};

// Rows and columns 1 and 2 from each edge are compared, and row or column 0 is skipped. Each
// differing pixel adds one to that side's count. Both images must be the same size.
EdgeChanges edgeChanges(const QImage& with, const QImage& without)
{
    EdgeChanges changes;
    for (int x = 0; x < with.width(); ++x) {
        for (int y : {1, 2}) {
            changes.top += with.pixel(x, y) != without.pixel(x, y);
            changes.bottom += with.pixel(x, with.height() - 1 - y) != without.pixel(x, with.height() - 1 - y);
        }
    }
    for (int y = 0; y < with.height(); ++y) {
        for (int x : {1, 2}) {
            changes.left += with.pixel(x, y) != without.pixel(x, y);
            changes.right += with.pixel(with.width() - 1 - x, y) != without.pixel(with.width() - 1 - x, y);
        }
    }
    return changes;
}

// The mark runs along the edge, all round: every side changes.
void expectMarkAllRound(const QImage& with, const QImage& without)
{
    ASSERT_EQ(with.size(), without.size());
    const EdgeChanges changes = edgeChanges(with, without);
    // For the 121 x 25 bar, more than 60 of the 242 top pixels must differ, and more than 12 of
    // the 50 on each side.
    EXPECT_GT(changes.top, with.width() / 2);
    EXPECT_GT(changes.bottom, with.width() / 2);
    EXPECT_GT(changes.left, with.height() / 2);
    EXPECT_GT(changes.right, with.height() / 2);
}

TEST_F(ScrollBarTest, FocusShowsAMarkAroundTheBar)
{
    // Focus changes need the form to be the active window, so the test waits until it is.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The second bar is added after the form was shown, so it must be shown explicitly. It takes
    // the focus first, so the bar's image is captured without a mark.
    auto* other = new TScrollBar(form.client());
    other->setBounds(64, 0, 121, 18);
    other->show();
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    const QImage without = bar->grab().toImage();
    // Tab moves the focus from the other bar to this one.
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus());
    expectMarkAllRound(bar->grab().toImage(), without);
    QTest::keyClick(bar, Qt::Key_Tab);
    // Once the focus leaves, the whole image must match the unfocused one exactly.
    EXPECT_EQ(bar->grab().toImage(), without) << "the mark stays after the focus left";
}

TEST_F(ScrollBarTest, FocusTakenByAClickShowsTheMarkToo)
{
    // No key has been pressed in this window: the focus comes from the mouse alone.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* other = new ProbeBar(form.client());
    other->setBounds(64, 0, 121, 18);
    other->show();
    // Clicking the thumb gives the bar the focus without any key having been pressed.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->part(QStyle::SC_ScrollBarSlider).center());
    ASSERT_TRUE(bar->hasFocus());
    const QImage with = bar->grab().toImage();
    QTest::mouseClick(other, Qt::LeftButton, {}, other->part(QStyle::SC_ScrollBarSlider).center());
    ASSERT_FALSE(bar->hasFocus());
    // The image from while the bar had focus comes first and the one from after comes second, so
    // the mark is checked in the same order as by keyboard.
    expectMarkAllRound(with, bar->grab().toImage());
}

TEST_F(ScrollBarTest, WheelNotchIsOneStepEndedAtOnce)
{
    bar->setPosition(50);
    // An angle delta of -120 is one notch turned down. It moves the bar forward by one, from 50 to
    // 51, as scLineDown.
    QWheelEvent down(QPointF(10, 10), bar->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &down);
    // One notch gives a single step, and scEndScroll follows at once, with no wait for more wheel
    // events.
    EXPECT_EQ(seen, (std::vector<Notification>{{scLineDown, 51, 51}, {scEndScroll, 51, 51}}));
}

} // namespace
