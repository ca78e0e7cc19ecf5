// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// The screen the pasted colours are read for: a light desktop screen,
// 1280 by 800 CSS pixels at one device pixel each, 16px text, a mouse,
// sRGB, no user preference beyond light colours.
namespace lightDesktop {
inline constexpr double width = 1280;
inline constexpr double height = 800;
inline constexpr double fontSize = 16;
} // namespace lightDesktop

// Whether that screen matches a media query list (@media's prelude, a
// style element's media attribute); an empty list matches.
bool mediaMatches(QStringView queries);

// Whether Chromium supports what an @supports condition asks; `declaration`
// answers for "(property: value)".
using DeclarationSupport = bool (*)(QStringView property, QStringView value);
bool supportsMatches(QStringView condition, DeclarationSupport declaration);
