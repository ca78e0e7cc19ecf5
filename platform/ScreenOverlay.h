// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

// A screen as it was when a pick began: where it stands in
// device-independent pixels, and its image in device pixels (the image's
// devicePixelRatio is the screen's).
struct TScreenShot {
    QRect geometry;
    QImage image;
};

// The screens as they are now; none where a program may not read them
// (Wayland shows a program only its own windows, and so does XWayland).
std::vector<TScreenShot> readScreens();

// Our own picker: a window over each screen showing it as it was, and
// beside the pointer a magnifier with the pixel under it marked and its
// value written. The pointer or the arrow keys (one device pixel, ten with
// Shift) choose the pixel; a click or Enter takes it, Escape or a right
// click cancels. The colour is the device pixel's, at any scale.
class TScreenOverlay {
public:
    explicit TScreenOverlay(std::vector<TScreenShot> shots);
    ~TScreenOverlay();
    TScreenOverlay(const TScreenOverlay&) = delete;
    TScreenOverlay& operator=(const TScreenOverlay&) = delete;

    // Modal; none when cancelled.
    std::optional<TColor> Execute();

    // The window over each screen, in the order of the shots.
    std::vector<QWidget*> windows() const;
    // The screen and its device pixel being pointed at.
    std::size_t currentScreen() const;
    QPoint currentPixel() const;
    // Where the magnifier shows that pixel, in its window.
    QRect magnifiedPixel() const;

    struct Private;

private:
    std::unique_ptr<Private> d;
};
