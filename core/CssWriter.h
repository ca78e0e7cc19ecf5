// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheme.h"

#include <QString>

#include <optional>

// How Copy Scheme as CSS writes a colour, and whether the four go into
// custom properties that the rules then use.
enum class CssNotation { Hex, Rgb, Hsl, Oklch };

struct CssFormat {
    CssNotation notation = CssNotation::Hex;
    bool customProperties = false;
};

// The notation's name in the settings file ("hex", "rgb", "hsl", "oklch").
QString cssNotationName(CssNotation notation);
std::optional<CssNotation> cssNotationNamed(const QString& name);

// One colour in the notation, with digits enough that reading it back
// gives the same levels: "#3A6EA5", "rgb(58 110 165)",
// "hsl(210.86 47.98% 43.73%)", "oklch(52.97% 0.10357 251.45)".
QString cssColorText(TColor color, CssNotation notation);

// The scheme as a style sheet: body, a:link and a:visited, a rule a line,
// after a :root rule of custom properties when the format asks for them.
// In hex the summary labels go out as they read, as the program always
// wrote them; the other notations write the colours the preview shows.
QString cssText(const SchemeValues& values, const SchemeColors& colors, const CssFormat& format);
