// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RowNames.h"

namespace {

// ASCII only, whatever the locale, so each byte of a UTF-8 character becomes its own '_'.
bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

const char* spelled(char c)
{
    switch (c) {
    case '#': return "Hash";
    case '$': return "Dollar";
    case '+': return "Plus";
    case '-': return "Minus";
    case '%': return "Pct";
    case '.': return "Dot";
    default: return nullptr;
    }
}

} // namespace

std::string valueName(std::string_view value)
{
    if (value.empty())
        return "Empty";
    std::string name;
    for (char c : value) {
        if (isLetterOrDigit(c))
            name += c;
        else if (const char* word = spelled(c))
            name += word;
        else
            name += '_';
    }
    // Spaces alone give Blank, but a space among other characters becomes '_' like any sign
    // without a word: "a b" gives a_b.
    return value.find_first_not_of(' ') == std::string_view::npos ? "Blank" : name;
}

std::string phraseName(std::string_view phrase)
{
    std::string name;
    bool wordStarts = true;
    for (char c : phrase) {
        // "manager's" is one word.
        if (c == '\'')
            continue;
        if (!isLetterOrDigit(c)) {
            wordStarts = true;
            continue;
        }
        // A digit or capital that starts a word is kept as it is: "two-way 3d" gives TwoWay3d.
        name += wordStarts && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStarts = false;
    }
    // This happens only when no letter or digit was kept, as for "" or "--".
    return name.empty() ? "Empty" : name;
}
