// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// The arithmetic of picking a colour from the screen: what the desktop
// portal sends and expects, and where our own picker's pixel and
// magnifier are.
namespace screenpick {

// The portal gives each channel as a fraction from 0 to 1; the nearest
// level. A value that is no number or lies outside 0 to 1 (by more than
// rounding) is no colour.
std::optional<TColor> portalColor(double red, double green, double blue);

// Where the portal puts the request for a handle token:
// /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER being the
// caller's unique bus name without its ':' and with '_' for each '.'.
QString portalRequestPath(const QString& uniqueName, const QString& token);

// The parent window as the portal names it: "x11:" and the window id in
// hexadecimal on X11; elsewhere none ("") where we cannot give one.
QString portalParentWindow(const QString& platformName, quint64 windowId);

// Whether a program on this platform may read what other programs show:
// never on Wayland, and not on an X server that is XWayland (a Wayland
// display beside the X one), where other programs' windows are not there.
bool screensReadable(const QString& platformName, const QString& waylandDisplay);

// The device pixel of a screen image under a position in device-independent
// pixels, on a screen whose top-left is `origin` and whose pixels are `ratio`
// device pixels wide; kept inside the image.
QPoint devicePixel(QPointF position, QPoint origin, qreal ratio, QSize image);

// An arrow key's move: one device pixel, ten with Shift, kept inside the image.
QPoint nudged(QPoint pixel, QPoint direction, bool tenfold, QSize image);

// Where the magnifier stands: below and right of the pointer by `gap`,
// on the other side where that would leave the screen, and never off it.
QPoint magnifierPlace(QPoint pointer, QSize magnifier, QRect screen, int gap);

} // namespace screenpick
