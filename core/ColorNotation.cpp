// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorNotation.h"

#include "core/AsciiText.h"
#include "core/SysUtils.h"

#include <algorithm>

namespace notation {

// Pads to at least six digits, so a TColor of 0x0000FF (pure red) gives "0000FF".
QString colorValueText(TColor color)
{
    return IntToHex(static_cast<unsigned>(color), 6);
}

QString swapPairs(const QString& text)
{
    // Takes characters 4–5, then 2–3, then 0–1, so "0000FF" becomes "FF0000"; applying it twice
    // restores any six-character text.
    return text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
}

QString schemeValue(TColor color)
{
    return swapPairs(colorValueText(color));
}

TColor colorValue(const QString& schemeValue)
{
    // "FF0000" is swapped back to "0000FF" and read with the "$" prefix as hexadecimal, giving
    // 0xFF, pure red.
    return StrToInt(u'$' + swapPairs(schemeValue));
}

bool isSchemeValue(const QString& text)
{
    return text.size() == 6
        && std::all_of(text.begin(), text.end(), [](QChar c) { return isAsciiHexDigit(c.unicode()); });
}

QString hexBoxText(int level)
{
    return IntToHex(static_cast<unsigned>(level), 2);
}

QString decimalBoxText(int level)
{
    return IntToStr(level);
}

QString workingColor(const QString& redHex, const QString& greenHex, const QString& blueHex)
{
    return redHex + greenHex + blueHex;
}

} // namespace notation
