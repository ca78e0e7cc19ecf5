// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtColor.h"

#include <QApplication>
#include <QPalette>

QColor toQColor(TColor color, const QPalette& palette)
{
    // Only the low byte picks a system colour: window text and button face have their own roles,
    // and every other system colour shows as the window background.
    if (color & clSystemColor) {
        switch (color & 0xFF) {
        case clWindowText & 0xFF: return palette.color(QPalette::WindowText);
        case clBtnFace & 0xFF: return palette.color(QPalette::Button);
        default: return palette.color(QPalette::Window);
        }
    }
    // Any other value is a plain colour, split into its three channels.
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QColor toQColor(TColor color)
{
    // The application-wide palette, for callers with no widget's own palette at hand.
    return toQColor(color, QApplication::palette());
}

TColor shownColor(TColor color, const QPalette& palette)
{
    // A system colour comes back as the RGB its palette role holds now, so clBtnFace becomes the
    // palette's Button colour.
    const QColor shown = toQColor(color, palette);
    return rgbColor(shown.red(), shown.green(), shown.blue());
}
