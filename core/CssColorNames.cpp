// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssColor.h"

#include "core/AsciiText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// One row of the table: a lowercase name and its colour value. The same type is the search key for
// lower_bound in namedCssColor, where only the name is compared.
struct NamedColor {
    // Every row's view points at a string literal, which has static storage. That lets the whole
    // table be constexpr, and no view can outlive its text.
    std::u16string_view name;
    TColor color;
};

// Sorted by name, for the binary search below.
constexpr std::array<NamedColor, 148> namedColors = {{
    {u"aliceblue", rgbColor(0xF0, 0xF8, 0xFF)},
    {u"antiquewhite", rgbColor(0xFA, 0xEB, 0xD7)},
    {u"aqua", rgbColor(0x00, 0xFF, 0xFF)},
    {u"aquamarine", rgbColor(0x7F, 0xFF, 0xD4)},
    {u"azure", rgbColor(0xF0, 0xFF, 0xFF)},
    {u"beige", rgbColor(0xF5, 0xF5, 0xDC)},
    {u"bisque", rgbColor(0xFF, 0xE4, 0xC4)},
    {u"black", rgbColor(0x00, 0x00, 0x00)},
    {u"blanchedalmond", rgbColor(0xFF, 0xEB, 0xCD)},
    {u"blue", rgbColor(0x00, 0x00, 0xFF)},
    {u"blueviolet", rgbColor(0x8A, 0x2B, 0xE2)},
    {u"brown", rgbColor(0xA5, 0x2A, 0x2A)},
    {u"burlywood", rgbColor(0xDE, 0xB8, 0x87)},
    {u"cadetblue", rgbColor(0x5F, 0x9E, 0xA0)},
    {u"chartreuse", rgbColor(0x7F, 0xFF, 0x00)},
    {u"chocolate", rgbColor(0xD2, 0x69, 0x1E)},
    {u"coral", rgbColor(0xFF, 0x7F, 0x50)},
    {u"cornflowerblue", rgbColor(0x64, 0x95, 0xED)},
    {u"cornsilk", rgbColor(0xFF, 0xF8, 0xDC)},
    {u"crimson", rgbColor(0xDC, 0x14, 0x3C)},
    {u"cyan", rgbColor(0x00, 0xFF, 0xFF)},
    {u"darkblue", rgbColor(0x00, 0x00, 0x8B)},
    {u"darkcyan", rgbColor(0x00, 0x8B, 0x8B)},
    {u"darkgoldenrod", rgbColor(0xB8, 0x86, 0x0B)},
    {u"darkgray", rgbColor(0xA9, 0xA9, 0xA9)},
    {u"darkgreen", rgbColor(0x00, 0x64, 0x00)},
    {u"darkgrey", rgbColor(0xA9, 0xA9, 0xA9)},
    {u"darkkhaki", rgbColor(0xBD, 0xB7, 0x6B)},
    {u"darkmagenta", rgbColor(0x8B, 0x00, 0x8B)},
    {u"darkolivegreen", rgbColor(0x55, 0x6B, 0x2F)},
    {u"darkorange", rgbColor(0xFF, 0x8C, 0x00)},
    {u"darkorchid", rgbColor(0x99, 0x32, 0xCC)},
    {u"darkred", rgbColor(0x8B, 0x00, 0x00)},
    {u"darksalmon", rgbColor(0xE9, 0x96, 0x7A)},
    {u"darkseagreen", rgbColor(0x8F, 0xBC, 0x8F)},
    {u"darkslateblue", rgbColor(0x48, 0x3D, 0x8B)},
    {u"darkslategray", rgbColor(0x2F, 0x4F, 0x4F)},
    {u"darkslategrey", rgbColor(0x2F, 0x4F, 0x4F)},
    {u"darkturquoise", rgbColor(0x00, 0xCE, 0xD1)},
    {u"darkviolet", rgbColor(0x94, 0x00, 0xD3)},
    {u"deeppink", rgbColor(0xFF, 0x14, 0x93)},
    {u"deepskyblue", rgbColor(0x00, 0xBF, 0xFF)},
    {u"dimgray", rgbColor(0x69, 0x69, 0x69)},
    {u"dimgrey", rgbColor(0x69, 0x69, 0x69)},
    {u"dodgerblue", rgbColor(0x1E, 0x90, 0xFF)},
    {u"firebrick", rgbColor(0xB2, 0x22, 0x22)},
    {u"floralwhite", rgbColor(0xFF, 0xFA, 0xF0)},
    {u"forestgreen", rgbColor(0x22, 0x8B, 0x22)},
    {u"fuchsia", rgbColor(0xFF, 0x00, 0xFF)},
    {u"gainsboro", rgbColor(0xDC, 0xDC, 0xDC)},
    {u"ghostwhite", rgbColor(0xF8, 0xF8, 0xFF)},
    {u"gold", rgbColor(0xFF, 0xD7, 0x00)},
    {u"goldenrod", rgbColor(0xDA, 0xA5, 0x20)},
    {u"gray", rgbColor(0x80, 0x80, 0x80)},
    {u"green", rgbColor(0x00, 0x80, 0x00)},
    {u"greenyellow", rgbColor(0xAD, 0xFF, 0x2F)},
    {u"grey", rgbColor(0x80, 0x80, 0x80)},
    {u"honeydew", rgbColor(0xF0, 0xFF, 0xF0)},
    {u"hotpink", rgbColor(0xFF, 0x69, 0xB4)},
    {u"indianred", rgbColor(0xCD, 0x5C, 0x5C)},
    {u"indigo", rgbColor(0x4B, 0x00, 0x82)},
    {u"ivory", rgbColor(0xFF, 0xFF, 0xF0)},
    {u"khaki", rgbColor(0xF0, 0xE6, 0x8C)},
    {u"lavender", rgbColor(0xE6, 0xE6, 0xFA)},
    {u"lavenderblush", rgbColor(0xFF, 0xF0, 0xF5)},
    {u"lawngreen", rgbColor(0x7C, 0xFC, 0x00)},
    {u"lemonchiffon", rgbColor(0xFF, 0xFA, 0xCD)},
    {u"lightblue", rgbColor(0xAD, 0xD8, 0xE6)},
    {u"lightcoral", rgbColor(0xF0, 0x80, 0x80)},
    {u"lightcyan", rgbColor(0xE0, 0xFF, 0xFF)},
    {u"lightgoldenrodyellow", rgbColor(0xFA, 0xFA, 0xD2)},
    {u"lightgray", rgbColor(0xD3, 0xD3, 0xD3)},
    {u"lightgreen", rgbColor(0x90, 0xEE, 0x90)},
    {u"lightgrey", rgbColor(0xD3, 0xD3, 0xD3)},
    {u"lightpink", rgbColor(0xFF, 0xB6, 0xC1)},
    {u"lightsalmon", rgbColor(0xFF, 0xA0, 0x7A)},
    {u"lightseagreen", rgbColor(0x20, 0xB2, 0xAA)},
    {u"lightskyblue", rgbColor(0x87, 0xCE, 0xFA)},
    {u"lightslategray", rgbColor(0x77, 0x88, 0x99)},
    {u"lightslategrey", rgbColor(0x77, 0x88, 0x99)},
    {u"lightsteelblue", rgbColor(0xB0, 0xC4, 0xDE)},
    {u"lightyellow", rgbColor(0xFF, 0xFF, 0xE0)},
    {u"lime", rgbColor(0x00, 0xFF, 0x00)},
    {u"limegreen", rgbColor(0x32, 0xCD, 0x32)},
    {u"linen", rgbColor(0xFA, 0xF0, 0xE6)},
    {u"magenta", rgbColor(0xFF, 0x00, 0xFF)},
    {u"maroon", rgbColor(0x80, 0x00, 0x00)},
    {u"mediumaquamarine", rgbColor(0x66, 0xCD, 0xAA)},
    {u"mediumblue", rgbColor(0x00, 0x00, 0xCD)},
    {u"mediumorchid", rgbColor(0xBA, 0x55, 0xD3)},
    {u"mediumpurple", rgbColor(0x93, 0x70, 0xDB)},
    {u"mediumseagreen", rgbColor(0x3C, 0xB3, 0x71)},
    {u"mediumslateblue", rgbColor(0x7B, 0x68, 0xEE)},
    {u"mediumspringgreen", rgbColor(0x00, 0xFA, 0x9A)},
    {u"mediumturquoise", rgbColor(0x48, 0xD1, 0xCC)},
    {u"mediumvioletred", rgbColor(0xC7, 0x15, 0x85)},
    {u"midnightblue", rgbColor(0x19, 0x19, 0x70)},
    {u"mintcream", rgbColor(0xF5, 0xFF, 0xFA)},
    {u"mistyrose", rgbColor(0xFF, 0xE4, 0xE1)},
    {u"moccasin", rgbColor(0xFF, 0xE4, 0xB5)},
    {u"navajowhite", rgbColor(0xFF, 0xDE, 0xAD)},
    {u"navy", rgbColor(0x00, 0x00, 0x80)},
    {u"oldlace", rgbColor(0xFD, 0xF5, 0xE6)},
    {u"olive", rgbColor(0x80, 0x80, 0x00)},
    {u"olivedrab", rgbColor(0x6B, 0x8E, 0x23)},
    {u"orange", rgbColor(0xFF, 0xA5, 0x00)},
    {u"orangered", rgbColor(0xFF, 0x45, 0x00)},
    {u"orchid", rgbColor(0xDA, 0x70, 0xD6)},
    {u"palegoldenrod", rgbColor(0xEE, 0xE8, 0xAA)},
    {u"palegreen", rgbColor(0x98, 0xFB, 0x98)},
    {u"paleturquoise", rgbColor(0xAF, 0xEE, 0xEE)},
    {u"palevioletred", rgbColor(0xDB, 0x70, 0x93)},
    {u"papayawhip", rgbColor(0xFF, 0xEF, 0xD5)},
    {u"peachpuff", rgbColor(0xFF, 0xDA, 0xB9)},
    {u"peru", rgbColor(0xCD, 0x85, 0x3F)},
    {u"pink", rgbColor(0xFF, 0xC0, 0xCB)},
    {u"plum", rgbColor(0xDD, 0xA0, 0xDD)},
    {u"powderblue", rgbColor(0xB0, 0xE0, 0xE6)},
    {u"purple", rgbColor(0x80, 0x00, 0x80)},
    {u"rebeccapurple", rgbColor(0x66, 0x33, 0x99)},
    {u"red", rgbColor(0xFF, 0x00, 0x00)},
    {u"rosybrown", rgbColor(0xBC, 0x8F, 0x8F)},
    {u"royalblue", rgbColor(0x41, 0x69, 0xE1)},
    {u"saddlebrown", rgbColor(0x8B, 0x45, 0x13)},
    {u"salmon", rgbColor(0xFA, 0x80, 0x72)},
    {u"sandybrown", rgbColor(0xF4, 0xA4, 0x60)},
    {u"seagreen", rgbColor(0x2E, 0x8B, 0x57)},
    {u"seashell", rgbColor(0xFF, 0xF5, 0xEE)},
    {u"sienna", rgbColor(0xA0, 0x52, 0x2D)},
    {u"silver", rgbColor(0xC0, 0xC0, 0xC0)},
    {u"skyblue", rgbColor(0x87, 0xCE, 0xEB)},
    {u"slateblue", rgbColor(0x6A, 0x5A, 0xCD)},
    {u"slategray", rgbColor(0x70, 0x80, 0x90)},
    {u"slategrey", rgbColor(0x70, 0x80, 0x90)},
    {u"snow", rgbColor(0xFF, 0xFA, 0xFA)},
    {u"springgreen", rgbColor(0x00, 0xFF, 0x7F)},
    {u"steelblue", rgbColor(0x46, 0x82, 0xB4)},
    {u"tan", rgbColor(0xD2, 0xB4, 0x8C)},
    {u"teal", rgbColor(0x00, 0x80, 0x80)},
    {u"thistle", rgbColor(0xD8, 0xBF, 0xD8)},
    {u"tomato", rgbColor(0xFF, 0x63, 0x47)},
    {u"turquoise", rgbColor(0x40, 0xE0, 0xD0)},
    {u"violet", rgbColor(0xEE, 0x82, 0xEE)},
    {u"wheat", rgbColor(0xF5, 0xDE, 0xB3)},
    {u"white", rgbColor(0xFF, 0xFF, 0xFF)},
    {u"whitesmoke", rgbColor(0xF5, 0xF5, 0xF5)},
    {u"yellow", rgbColor(0xFF, 0xFF, 0x00)},
    {u"yellowgreen", rgbColor(0x9A, 0xCD, 0x32)},
}};

// u16string_view orders by code unit. For these names, which are all lowercase ASCII letters, that
// is plain alphabetical order. lower_bound must use the same ordering that the static_assert below
// checks.
constexpr bool byName(const NamedColor& a, const NamedColor& b)
{
    return a.name < b.name;
}
// A row placed out of order would not stop the build without this check, but lower_bound would
// then silently miss some names. Checking at compile time turns any such slip into a build error.
static_assert(std::is_sorted(namedColors.begin(), namedColors.end(), byName));

// No input longer than this can match a row, so namedCssColor rejects such input before copying
// it. The same value sizes that function's fixed buffer.
constexpr std::size_t longestName = 20; // lightgoldenrodyellow

} // namespace

// Copies the input into a fixed local buffer with ASCII capitals folded to lowercase, then
// binary-searches the table. For example, "DarkGrey" becomes "darkgrey" and finds its row.
// Characters outside A to Z are copied unchanged, so any non-ASCII letter makes the name match
// nothing. Empty input returns none at once.
std::optional<TColor> namedCssColor(QStringView name)
{
    // The check must come before the loop: `lower` holds exactly longestName code units, and the
    // loop writes one per input character, so a longer name would write past its end.
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) > longestName)
        return std::nullopt;
    // Only the first name.size() entries are read, through the view built below; the zeroes beyond
    // them are never compared.
    std::array<char16_t, longestName> lower{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        // Case is folded for A to Z only: no other character is in a name.
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        lower[static_cast<std::size_t>(i)] = c;
    }
    // The colour 0 in the key is never read, because byName compares names only. The view points
    // into `lower`, which lives until the function returns.
    const NamedColor wanted{std::u16string_view(lower.data(), static_cast<std::size_t>(name.size())), 0};
    // lower_bound returns the first row whose name is not less than the key, so a miss lands on a
    // neighbour. For example, "darkgre" lands on "darkgreen", which is why the name is compared
    // again below.
    const auto found = std::lower_bound(namedColors.begin(), namedColors.end(), wanted, byName);
    // A key past the last name, such as "zzz", gives end(). Any other miss gives a row with a
    // different name.
    if (found == namedColors.end() || found->name != wanted.name)
        return std::nullopt;
    return found->color;
}

// Scans all 148 rows, with no binary search, because the match is on a prefix in any ASCII case.
// For example, "Light" is true because of "lightblue" and its neighbours, while "reddish" fails
// against every row.
bool startsNamedCssColor(QStringView text)
{
    return std::any_of(namedColors.begin(), namedColors.end(), [&](const NamedColor& named) {
        // The length test turns down text longer than the name. Otherwise the text is compared
        // with the name's first text.size() characters, so "re" is tested against "re" from "red".
        return text.size() <= static_cast<qsizetype>(named.name.size())
            && isAsciiKeyword(text, named.name.substr(0, static_cast<std::size_t>(text.size())));
    });
}
