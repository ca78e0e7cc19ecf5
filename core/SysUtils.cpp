// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SysUtils.h"

#include "core/AsciiText.h"
#include "core/Exceptions.h"

#include <limits>

QString IntToHex(unsigned value, int digits)
{
    // Qt writes hexadecimal in lower case, hence toUpper; rightJustified pads but never cuts, so
    // 255 gives "FF" whether `digits` is one or two.
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString IntToStr(int value)
{
    return QString::number(value);
}

namespace {

[[noreturn]] void notAnInteger(const QString& text)
{
    // The message quotes the whole text as it was given, with any leading spaces and sign.
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    // Only spaces may lead; a trailing space or a tab fails the digit loop below.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i < text.size() && text[i] == u'$') {
        ++i;
        const qsizetype first = i;
        // Hex is read as 32 unsigned bits and then cast, so "$FFFFFFFF" gives -1, and "-$1" wraps
        // to the same -1.
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const int d = hexDigitValue(text[i].unicode());
            // More than eight digits would not fit the 32-bit integer.
            if (d < 0 || i - first >= 8)
                notAnInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        if (i == first)
            notAnInteger(text);
        if (negative)
            value = 0u - value;
        return static_cast<int>(value);
    }
    const qsizetype first = i;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            notAnInteger(text);
        value = value * 10 + (u - u'0');
        // One past int's maximum is let through so that "-2147483648" can be read; the check after
        // the sign refuses 2147483648 without a minus.
        if (value > std::int64_t(std::numeric_limits<int>::max()) + 1)
            notAnInteger(text);
    }
    if (i == first)
        notAnInteger(text);
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        notAnInteger(text);
    return static_cast<int>(value);
}
