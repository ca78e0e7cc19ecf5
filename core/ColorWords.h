// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"
#include "core/Scheme.h"

#include <QString>

// The scheme as a screen reader speaks it: plain words for each colour,
// then its hexadecimal value, so a person who cannot see the preview hears
// what it shows.
namespace words {

// A hue and a lightness, "dark magenta", or a grey, "light grey".
QString colorInWords(TColor color);
// "#00FF80": the colour value as the page would carry it.
QString hexValue(TColor color);
// "background", "text", "link", "visited link".
QString attributeInWords(SchemeSlot slot);
// "Background black #000000, text white #FFFFFF, link dark cyan #008080,
// visited link cyan #00FFFF."
QString schemeInWords(const SchemeColors& colors);

} // namespace words
