// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Color.h"
#include "core/CssSelectors.h"
#include "core/TextSpan.h"

#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// A colour a style sheet gives one of the four attributes, and where its
// text lies in the sheet.
struct CssSchemeColor {
    TextSpan span;
    TColor color = 0;
};

// In SchemeSlot order: the page background, the body's text, an unvisited
// and a visited link. None where the sheet gives no colour the program can
// show, or none at all.
using CssSchemeColors = std::array<std::optional<CssSchemeColor>, 4>;

// What a page adds to its style sheets: the BODY tag's own attributes
// (BGCOLOR, TEXT, LINK, VLINK, which rank below all CSS; none where the tag
// has none, or one that is no colour), its style="" attribute, and its
// classes and id.
struct PageStyle {
    std::vector<TextSpan> sheets; // the style elements' contents, in order
    std::optional<TextSpan> bodyStyle;
    PageTags tags;
    std::array<std::optional<CssSchemeColor>, 4> hints;
    // An attribute the tag has whose value is no colour (it shows as
    // written): the body has a background, or a text colour, all the same.
    std::array<bool, 4> unknownHints{};
};

// The four colours as a browser shows them on a light desktop screen. For
// each attribute, `decided` says whether the style sheets settled it: where
// they did, a missing colour means the attribute stays as it is; where they
// did not, the BODY tag's own attribute counts.
struct CssScheme {
    CssSchemeColors colors;
    std::array<bool, 4> decided{};
};

// The colours of a style sheet on its own: the cascade of body, html,
// :root and link rules, custom properties, @media, @layer, @supports and
// nesting, as Chromium reads them. None when the text holds no CSS rule.
std::optional<CssSchemeColors> readCssSchemeColors(QStringView text);

// The same for a whole page's style elements and its BODY tag.
CssScheme readPageSchemeColors(QStringView text, const PageStyle& page);
