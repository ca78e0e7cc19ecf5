// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <string_view>
#include <vector>

// A CSS value read as browsers tokenize it, then grouped into component
// values: a function or a bracketed block holds what stands inside it.
struct CssToken {
    enum class Type {
        Ident,
        Function, // the name without its "("
        Hash, // the name without its "#"
        String,
        Number,
        Percentage,
        Dimension, // `text` is the unit
        Whitespace,
        Comma,
        Delim, // `text` is the one character
        Block, // ( [ or {, `text` the opener
        Bad, // an unmatched closer, a bad string or url
    };
    Type type = Type::Bad;
    QStringView text;
    double number = 0;
    // Where the token starts in the value it was read from, and where it
    // ends: for a function or a block, after its closer.
    qsizetype offset = 0;
    qsizetype end = 0;
};

struct CssNode {
    CssToken token;
    std::vector<CssNode> children; // of a Function or Block
};

// The component values of `value`; comments go as whitespace, a function
// or block left open is closed at the end, as CSS closes it. Nesting deeper
// than `maxDepth` gives `tooDeep` and no nodes.
std::vector<CssNode> cssComponents(QStringView value, bool& tooDeep);

// Whether the token is an identifier equal to `lower` in any ASCII case.
bool isIdent(const CssNode& node, std::u16string_view lower);
bool isFunction(const CssNode& node, std::u16string_view lower);
bool isDelim(const CssNode& node, char16_t c);
bool isBlank(const CssNode& node);
