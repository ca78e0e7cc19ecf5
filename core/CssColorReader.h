// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ColorSpaces.h"
#include "core/CssTokens.h"

#include <QStringView>

#include <optional>
#include <span>

// What a colour value stands for beyond its own text.
struct CssColorContext {
    // The colour "currentcolor" takes; none where the reader cannot know it.
    std::optional<SpaceColor> currentColor;
    // The element asks for dark colours only (color-scheme: dark): then
    // light-dark() gives its dark value, and the system colours follow a
    // dark page the reader does not know.
    bool darkScheme = false;
};

// A CSS colour value as Chromium reads it: every colour function of CSS
// Color 4 and 5 (rgb, hsl, hwb, lab, lch, oklab, oklch, color() in its
// spaces, color-mix(), relative colours, light-dark() as its light value,
// contrast-color()), hex with alpha, named and system colours, "none" and
// calc() with the math functions. The value holds no var(): it has been
// substituted before.
struct CssColorRead {
    enum class Status {
        Color,
        // Valid CSS whose colour the reader does not know (currentcolor
        // without a context, a system colour that follows the desktop).
        Unresolved,
        // No colour at all: browsers drop a declaration of it.
        Invalid,
    };
    Status status = Status::Invalid;
    SpaceColor color;
};

CssColorRead readCssColor(QStringView value, const CssColorContext& context = {});
// The same for component values already read; blanks around them are allowed.
CssColorRead readCssColor(std::span<const CssNode> value, const CssColorContext& context = {});

// A single colour the program shows for a value typed into a box: the
// colour painted over `under` where it has alpha. None when the value is
// no colour or needs more than its own text.
std::optional<TColor> typedCssColor(QStringView value, TColor under);
