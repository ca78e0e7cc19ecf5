// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

// HTML and CSS both count only these as blanks and fold only A to Z, so
// "\u00a0red" or a Kelvin sign never turns into a keyword.

inline bool isAsciiBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

inline char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// 0 to 15, or -1 for anything but 0-9, a-f, A-F.
inline int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

inline bool isAsciiHexDigit(char16_t c)
{
    return hexDigitValue(c) >= 0;
}

// `lower` is written in lower case.
inline bool isAsciiKeyword(QStringView text, std::u16string_view lower)
{
    if (text.size() != static_cast<qsizetype>(lower.size()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i].unicode()) != lower[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}

inline QStringView trimmedAsciiBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isAsciiBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && isAsciiBlank(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

inline bool equalsIgnoringAsciiCase(QStringView text, QStringView name)
{
    if (text.size() != name.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i].unicode()) != asciiLower(name[i].unicode()))
            return false;
    }
    return true;
}

// Whether `text` holds `lower` at `at`, in any case; `lower` is in lower case.
inline bool startsWithAt(QStringView text, qsizetype at, std::u16string_view lower)
{
    const auto size = static_cast<qsizetype>(lower.size());
    if (text.size() - at < size)
        return false;
    return isAsciiKeyword(text.sliced(at, size), lower);
}

// Upper-cases the 26 letters a to z and nothing else, whatever the locale.
QString upperCaseAscii(const QString& text);
