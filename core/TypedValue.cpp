// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TypedValue.h"

#include "core/AsciiText.h"
#include "core/CssColor.h"
#include "core/CssColorReader.h"

#include <array>
#include <string_view>

namespace typed {

namespace {

// Empty text gives true, so each caller bounds the length itself.
bool allHex(QStringView text)
{
    for (QChar c : text) {
        if (!isAsciiHexDigit(c.unicode()))
            return false;
    }
    return true;
}

} // namespace

std::optional<int> hexLevel(const QString& text)
{
    if (text.isEmpty() || text.size() > 2 || !allHex(text))
        return std::nullopt;
    // Digits are read most significant first: "1F" gives 1*16+15 = 31, and "F" alone gives 15.
    int level = 0;
    for (QChar c : text)
        level = level * 16 + hexDigitValue(c.unicode());
    return level;
}

std::optional<int> decimalLevel(const QString& text)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    // No sign or blank is accepted, but leading zeros are, so "007" gives 7; "256" is read in full
    // and then refused.
    int level = 0;
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        level = level * 10 + (c.unicode() - u'0');
    }
    if (level > 255)
        return std::nullopt;
    return level;
}

std::optional<QString> wholeColor(const QString& text)
{
    const bool hash = text.startsWith(u'#');
    // Without a "#", the digits start at the first character; a lone "#" leaves no digits and
    // falls through to nullopt.
    const QStringView digits = QStringView(text).mid(hash ? 1 : 0);
    if (!allHex(digits))
        return std::nullopt;
    if (digits.size() == 6)
        return digits.toString().toUpper();
    // Three digits need the "#", so "abc" is refused while "#abc" doubles to "AABBCC".
    if (hash && digits.size() == 3) {
        QString doubled;
        for (QChar c : digits)
            doubled += QString(2, c);
        return doubled.toUpper();
    }
    return std::nullopt;
}

namespace {

using namespace std::string_view_literals;

constexpr std::array colorFunctions = {u"rgb"sv, u"rgba"sv, u"hsl"sv, u"hsla"sv, u"hwb"sv, u"lab"sv, u"lch"sv,
    u"oklab"sv, u"oklch"sv, u"color"sv, u"color-mix"sv, u"light-dark"sv, u"contrast-color"sv};
constexpr std::array keywords = {
    u"transparent"sv, u"canvas"sv, u"canvastext"sv, u"linktext"sv, u"visitedtext"sv, u"activetext"sv};

bool startsOneOf(QStringView text, std::u16string_view name)
{
    // True when the text is the start of the name or all of it: "rg" counts for "rgb", and "rgbx"
    // does not.
    return text.size() <= static_cast<qsizetype>(name.size())
        && isAsciiKeyword(text, name.substr(0, static_cast<std::size_t>(text.size())));
}

QString withoutAsciiBlanks(const QString& text)
{
    QString compact;
    for (QChar c : text) {
        if (!isAsciiBlank(c.unicode()))
            compact += c;
    }
    return compact;
}

} // namespace

bool cssColorEntryPrefix(const QString& text)
{
    const QStringView value = trimmedAsciiBlanks(text);
    // Blank text counts as the start of a value.
    if (value.isEmpty())
        return true;
    if (value[0] == u'#') {
        const QStringView digits = value.sliced(1);
        return digits.size() <= 8 && allHex(digits);
    }
    // Past a "#", only printable ASCII can begin a colour name or function.
    for (QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    const qsizetype open = value.indexOf(u'(');
    // Once a "(" is typed, only the trimmed name before it is checked, whatever follows: "rgb(1,2"
    // passes and "foo(" does not.
    if (open >= 0) {
        const QStringView name = trimmedAsciiBlanks(value.first(open));
        return std::any_of(colorFunctions.begin(), colorFunctions.end(),
            [&](std::u16string_view function) { return isAsciiKeyword(name, function); });
    }
    return startsNamedCssColor(value)
        || std::any_of(colorFunctions.begin(), colorFunctions.end(),
            [&](std::u16string_view function) { return startsOneOf(value, function); })
        || std::any_of(
            keywords.begin(), keywords.end(), [&](std::u16string_view keyword) { return startsOneOf(value, keyword); });
}

Entry hexBoxEntry(const QString& text)
{
    // Blanks are dropped for the hex readings, so "1 F" gives level 31 and "FF 00 FF" a whole
    // colour; the CSS reader gets the text as typed.
    const QString compact = withoutAsciiBlanks(text);
    if (hexLevel(compact) || wholeColor(compact))
        return Entry::Complete;
    if (readCssColor(text).status == CssColorRead::Status::Color)
        return Entry::Complete;
    // This is reached only after both complete readings fail, so text that is already a value is
    // never reported as Partial.
    if (hexEntryPrefix(compact) || cssColorEntryPrefix(text))
        return Entry::Partial;
    return Entry::Refused;
}

bool hexEntryPrefix(const QString& text)
{
    const QStringView digits = QStringView(text).mid(text.startsWith(u'#') ? 1 : 0);
    // Empty text and a lone "#" both count; a seventh digit or any other character is refused.
    return digits.size() <= 6 && allHex(digits);
}

} // namespace typed
