// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/PageColors.h"

#include "core/AsciiText.h"
#include "core/ColorNotation.h"
#include "core/Exceptions.h"
#include "core/SchemeText.h"

SchemeColors browserDefaultColors()
{
    return {rgbColor(0xFF, 0xFF, 0xFF), rgbColor(0, 0, 0), rgbColor(0, 0, 0xEE), rgbColor(0x55, 0x1A, 0x8B)};
}

PageColors pageColors(const QString& text)
{
    PageColors page;
    // Starts from the browser defaults, so a slot the text does not give keeps its default and its
    // given flag stays false.
    page.colors = browserDefaultColors();
    // Paste reads the clipboard in upper case; so does this.
    const FoundValues found = findSchemeValues(upperCaseAscii(text));
    for (SchemeSlot slot : schemeSlots) {
        // found is indexed like the colours; an empty entry means the text names no such
        // attribute.
        const std::optional<FoundValue>& value = found[slotIndex(slot)];
        if (!value)
            continue;
        // The first bad value throws, and the slots already read are lost with page.
        if (!notation::isSchemeValue(value->value))
            throw EConvertError(QStringLiteral("%1 value '%2' is not a colour").arg(keyword(slot), value->value));
        page.colors[slotIndex(slot)] = notation::colorValue(value->value);
        // Only found and valid values are marked given.
        page.given[slotIndex(slot)] = true;
    }
    return page;
}
