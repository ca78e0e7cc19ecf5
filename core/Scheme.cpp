// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Scheme.h"

#include "core/ColorNotation.h"
#include "core/Exceptions.h"

// The switch names all four slots, so the empty string after it is returned only for a value
// outside them.
QString keyword(SchemeSlot slot)
{
    switch (slot) {
    case SchemeSlot::BGCOLOR: return QStringLiteral("BGCOLOR");
    case SchemeSlot::TEXT: return QStringLiteral("TEXT");
    case SchemeSlot::LINK: return QStringLiteral("LINK");
    case SchemeSlot::VLINK: return QStringLiteral("VLINK");
    }
    return {};
}

// Each default is six hexadecimal digits with no "#", the same form storedSchemeValue returns and
// startupSchemeText puts after each "#".
QString defaultSchemeValue(SchemeSlot slot)
{
    switch (slot) {
    case SchemeSlot::BGCOLOR: return QStringLiteral("000000");
    case SchemeSlot::TEXT: return QStringLiteral("FFFFFF");
    case SchemeSlot::LINK: return QStringLiteral("008080");
    case SchemeSlot::VLINK: return QStringLiteral("00FFFF");
    }
    return {};
}

SchemeValues defaultScheme()
{
    SchemeValues values;
    for (SchemeSlot slot : schemeSlots)
        values[slotIndex(slot)] = defaultSchemeValue(slot);
    return values;
}

// Slots are joined in schemeSlots order with no separators, so the defaults give
// "BGCOLOR#000000TEXT#FFFFFFLINK#008080VLINK#00FFFF".
QString startupSchemeText(const SchemeValues& values)
{
    QString text;
    for (SchemeSlot slot : schemeSlots)
        text += keyword(slot) + u'#' + values[slotIndex(slot)];
    return text;
}

QString storedSchemeValue(const QString& stored)
{
    // Only one leading "#" is dropped. "##123456" leaves "#123456", whose first six characters
    // "#12345" fail the check and raise the error.
    const QString digits = stored.startsWith(u'#') ? stored.mid(1) : stored;
    const QString six = digits.left(6);
    // The size test keeps a value shorter than six from passing, since left(6) of "12AB" is just
    // "12AB".
    if (digits.size() >= 6 && notation::isSchemeValue(six))
        return six;
    // A short value appears in the message unchanged, so "12G" gives "'$12G' is not a valid
    // integer value".
    const QString named = digits.size() >= 6 ? notation::swapPairs(six) : digits;
    throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(named));
}
