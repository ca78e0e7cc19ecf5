// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The elements whose colours make the four attributes: the root, the body
// inside it, and a link inside the body as it shows unvisited and visited.
enum class PageElement { Html, Body, Link, Visited };
inline constexpr std::array<PageElement, 4> pageElements = {
    PageElement::Html, PageElement::Body, PageElement::Link, PageElement::Visited};

// What a page's own tags say about the root and the body, for selectors
// such as "body.dark": their classes and ids. Unknown when only a style
// sheet was given.
struct PageTags {
    bool known = false;
    std::array<QStringList, 2> classes; // html, body
    std::array<QString, 2> ids;
};

// For each element, the specificity with which a selector list certainly
// applies to it (ids, then classes, then types, packed base 1024), or none
// when it does not or may not. `valid` false when browsers drop the rule.
struct SelectorMatch {
    bool valid = false;
    std::array<std::optional<int>, 4> specificity;
    // The highest of the list, which "&" in a nested rule takes.
    int listSpecificity = 0;
    bool any() const;
};

// `parent` is the match of the enclosing rule for nested rules: "&" stands
// for it, and a nested selector without "&" is read below it.
SelectorMatch matchSelectors(QStringView prelude, const PageTags& tags, const SelectorMatch* parent = nullptr);
