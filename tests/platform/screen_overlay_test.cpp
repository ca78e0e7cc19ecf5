// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorNotation.h"
#include "platform/ScreenOverlay.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

// Every device pixel its own colour, so a test can tell any two apart.
QColor colourAt(QPoint pixel, int screen = 0)
{
    // Red and green are the coordinates modulo 256. Blue holds which 256-pixel block the pixel
    // lies in, plus 16 per screen. For example, (600, 20) on screen 0 gives (88, 20, 2), and (9,
    // 20) on screen 1 gives (9, 20, 16).
    return {pixel.x() % 256, pixel.y() % 256, 16 * screen + pixel.x() / 256 + 4 * (pixel.y() / 256)};
}

// The same colour as the picker reports it, so an expected value can be compared with what Execute
// returns.
TColor valueAt(QPoint pixel, int screen = 0)
{
    const QColor c = colourAt(pixel, screen);
    return rgbColor(c.red(), c.green(), c.blue());
}

// The image is sized in device pixels, geometry times ratio: a 320 x 240 geometry at 2 gives 640 x
// 480. Each pixel is coloured by its position in the image, not by its global position, so screens
// differ only through the screen argument.
TScreenShot shot(QRect geometry, qreal ratio, int screen = 0)
{
    QImage image(geometry.size() * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colourAt({x, y}, screen));
    return {geometry, image};
}

// Runs the picker; `act` does what the person does once its windows are up.
std::optional<TColor> pick(TScreenOverlay& overlay, const std::function<void()>& act)
{
    // act runs only on the first call of the callback, so later calls cannot run the person's
    // actions twice.
    bool shown = false;
    ModalAnswer answer([&](QWidget*) {
        if (!shown) {
            shown = true;
            act();
        }
    });
    // Execute returns only once the picker has ended: with the chosen colour, or with nullopt when
    // cancelled, as the cancelling cases expect.
    const std::optional<TColor> taken = overlay.Execute();
    EXPECT_TRUE(shown) << "the picker never came up";
    // Every window of the picker, one per screen, must be hidden again once Execute has returned.
    for (QWidget* window : overlay.windows())
        EXPECT_FALSE(window->isVisible()) << "a window of the picker stayed";
    return taken;
}

// A pointer move as the platform reports it, to the window under it.
void pointTo(QWidget* window, QPoint at)
{
    // The position is local to the window, because the event goes through its QWindow the way the
    // platform delivers it.
    QTest::mouseMove(window->windowHandle(), at);
}

TEST(ScreenOverlay, CoversTheScreenWithItAsItWasAndAClickTakesThePixel)
{
    TScreenOverlay overlay({shot({0, 0, 640, 480}, 1)});
    const auto taken = pick(overlay, [&] {
        QWidget* window = overlay.windows().front();
        EXPECT_EQ(window->geometry(), QRect(0, 0, 640, 480));
        EXPECT_TRUE(window->isModal());
        const QImage shown = window->grab().toImage();
        EXPECT_EQ(shown.pixelColor(600, 20), colourAt({600, 20})) << "the screen is not shown as it was";
        // The pointer moves to one place, but the click happens at another. The click's own
        // position decides the pixel: (123, 45) is taken, not (50, 60).
        pointTo(window, {50, 60});
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {123, 45});
    });
    EXPECT_EQ(taken, valueAt({123, 45}));
}

// start is the pointer position in the window, keys are pressed in order, and expected is the
// device pixel that must be current afterwards.
struct KeyCase {
    const char* name;
    QPoint start;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QPoint expected;
};

// An arrow moves one pixel, and with Shift ten. In the edge case, (3, 476) with Shift-Left would
// reach x = -7 and with Shift-Down y = 486; both stop at the screen's edge, x = 0 and y = 479 on a
// 640 x 480 screen.
const KeyCase keyCases[] = {
    {"RightByOne", {100, 100}, {{Qt::Key_Right, {}}}, {101, 100}},
    {"LeftAndUpByOne", {100, 100}, {{Qt::Key_Left, {}}, {Qt::Key_Up, {}}}, {99, 99}},
    {"DownByTenWithShift", {100, 100}, {{Qt::Key_Down, Qt::ShiftModifier}}, {100, 110}},
    {"LeftByTenWithShiftThenRightByOne", {100, 100}, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Right, {}}},
        {91, 100}},
    {"StopsAtTheScreensEdge", {3, 476}, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}},
        {0, 479}},
};

class ArrowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ArrowKeys, MoveThePixelAndThePointerAndEnterTakesIt)
{
    TScreenOverlay overlay({shot({0, 0, 640, 480}, 1)});
    QPoint before;
    const auto taken = pick(overlay, [&] {
        QWidget* window = overlay.windows().front();
        pointTo(window, GetParam().start);
        for (const auto& [key, modifiers] : GetParam().keys)
            QTest::keyClick(window, key, modifiers);
        before = overlay.currentPixel();
        // The pointer went along: a click where it now is takes the same pixel.
        EXPECT_EQ(QCursor::pos(), GetParam().expected);
        QTest::keyClick(window, Qt::Key_Return);
    });
    EXPECT_EQ(before, GetParam().expected);
    EXPECT_EQ(taken, valueAt(GetParam().expected));
}

// RowName gives each instance the name from its row, for example RightByOne.
INSTANTIATE_TEST_SUITE_P(ScreenOverlay, ArrowKeys, ::testing::ValuesIn(keyCases), RowName());

TEST(ScreenOverlay, TheMagnifierShowsThePixelMarkedWithItsNeighboursAndItsValue)
{
    TScreenOverlay overlay({shot({0, 0, 640, 480}, 1)});
    pick(overlay, [&] {
        QWidget* window = overlay.windows().front();
        pointTo(window, {200, 150});
        QTest::keyClick(window, Qt::Key_Right);
        const QPoint pixel(201, 150);
        // The rectangle, in window coordinates, where the current pixel is drawn enlarged.
        const QRect cell = overlay.magnifiedPixel();
        // The cell grown by seven cells on every side, a 15 x 15 block, must not contain the
        // pixel's own place on screen. At ratio 1 with the window at the origin, that place is
        // (201, 150).
        EXPECT_FALSE(
            cell.adjusted(-cell.width() * 7, -cell.height() * 7, cell.width() * 7, cell.height() * 7).contains(pixel))
            << "the magnifier covers the pixel being picked";
        const QImage shown = window->grab().toImage();
        const QPoint middle = cell.center();
        EXPECT_EQ(shown.pixelColor(middle), colourAt(pixel));
        // One cell to the right shows the next pixel to the right, and one cell up the pixel
        // above, so the neighbours keep their layout.
        EXPECT_EQ(shown.pixelColor(middle + QPoint(cell.width(), 0)), colourAt(pixel + QPoint(1, 0)));
        EXPECT_EQ(shown.pixelColor(middle - QPoint(0, cell.height())), colourAt(pixel - QPoint(0, 1)));
        // Just outside the cell the frame is white, and outside that black, so the marked cell
        // shows against any colour.
        EXPECT_EQ(shown.pixelColor(cell.left() - 1, middle.y()), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(cell.left() - 2, middle.y()), QColor(Qt::black));
        // The value as a person types it, also for a screen reader.
        EXPECT_EQ(window->accessibleDescription(), u'#' + notation::schemeValue(valueAt(pixel)));
        // Escape ends the picker so that pick can return.
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

struct CancelCase {
    const char* name;
    // Receives the picker's window and ends the picker in one particular way.
    std::function<void(QWidget*)> act;
};

class Cancelling : public ::testing::TestWithParam<CancelCase> {};

TEST_P(Cancelling, TakesNothing)
{
    TScreenOverlay overlay({shot({0, 0, 640, 480}, 1)});
    // Every way of ending the picker without choosing must give nullopt.
    EXPECT_EQ(pick(overlay, [&] { GetParam().act(overlay.windows().front()); }), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ScreenOverlay, Cancelling,
    ::testing::Values(CancelCase{"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        CancelCase{"RightClick",
            [](QWidget* w) {
                // A right click at a valid pixel still cancels the picker rather than taking (40,
                // 40).
                QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, {40, 40});
            }},
        // As an ending session dismisses every modal window.
        CancelCase{"DismissedAsAnyDialog", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }},
        CancelCase{"Closed", [](QWidget* w) { w->close(); }}),
    RowName());

TEST(ScreenOverlay, At200PercentEveryDevicePixelCanBeTaken)
{
    // 320 x 240 device-independent pixels, 640 x 480 device pixels.
    TScreenOverlay overlay({shot({0, 0, 320, 240}, 2)});
    QPoint afterKeys;
    const auto taken = pick(overlay, [&] {
        QWidget* window = overlay.windows().front();
        pointTo(window, {50, 40});
        // Pointer positions are in device-independent pixels: (50, 40) at ratio 2 is device pixel
        // (100, 80).
        EXPECT_EQ(overlay.currentPixel(), QPoint(100, 80));
        // The odd pixel no whole position reaches.
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Down);
        afterKeys = overlay.currentPixel();
        // Enter accepts the same way Return does.
        QTest::keyClick(window, Qt::Key_Enter);
    });
    EXPECT_EQ(afterKeys, QPoint(101, 81));
    EXPECT_EQ(taken, valueAt({101, 81}));

    // A pointer between two whole positions, as X11 reports one at 200 %.
    TScreenOverlay again({shot({0, 0, 320, 240}, 2)});
    const auto clicked = pick(again, [&] {
        QWidget* window = again.windows().front();
        // Fractional positions are scaled before any rounding: (60.5, 70.5) times 2 gives device
        // pixel (121, 141).
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(60.5, 70.5), QPointF(60.5, 70.5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(window->windowHandle(), &press);
    });
    EXPECT_EQ(clicked, valueAt({121, 141}));
}

TEST(ScreenOverlay, WithTwoScreensThePointerChoosesTheScreenAndItsOwnPixels)
{
    // Two screens side by side, each 300 x 400, with the second starting at x = 300. Each is
    // coloured with its own screen index, so equal local pixels still differ between screens.
    TScreenOverlay overlay({shot({0, 0, 300, 400}, 1, 0), shot({300, 0, 300, 400}, 1, 1)});
    const auto taken = pick(overlay, [&] {
        ASSERT_EQ(overlay.windows().size(), 2u);
        QWidget* second = overlay.windows()[1];
        EXPECT_EQ(second->geometry(), QRect(300, 0, 300, 400));
        pointTo(second, {10, 20});
        // The pointer in the second window picks screen 1, and the current pixel is local to that
        // screen's image, (10, 20) and not the global (310, 20).
        EXPECT_EQ(overlay.currentScreen(), 1u);
        EXPECT_EQ(overlay.currentPixel(), QPoint(10, 20));
        QTest::keyClick(second, Qt::Key_Left);
        QTest::keyClick(second, Qt::Key_Return);
    });
    // Left moves from (10, 20) to (9, 20). The expected colour is screen 1's, blue 16, so taking
    // screen 0's (9, 20) would fail.
    EXPECT_EQ(taken, valueAt({9, 20}, 1));
}

} // namespace
