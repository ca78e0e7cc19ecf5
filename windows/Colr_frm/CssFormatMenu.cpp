// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/Menu.h"

#include <array>
#include <utility>

namespace {

// Pairs each notation menu item with its notation; cssFormat, setCssFormat and CssNotationClick
// all loop over this one array, so a notation added to the menu needs its entry here too.
std::array<std::pair<TMenuItem*, CssNotation>, 4> notationItems(const TColor_Scan& w)
{
    return {{{w.CssHexMnu, CssNotation::Hex}, {w.CssRgbMnu, CssNotation::Rgb}, {w.CssHslMnu, CssNotation::Hsl},
        {w.CssOklchMnu, CssNotation::Oklch}}};
}

} // namespace

CssFormat TColor_Scan::cssFormat() const
{
    CssFormat format;
    // If several items are checked, the one latest in the array wins; if none is, the notation
    // stays as CssFormat starts it.
    for (const auto& [item, notation] : notationItems(*this)) {
        if (item->checked())
            format.notation = notation;
    }
    format.customProperties = CssPropertiesMnu->checked();
    return format;
}

void TColor_Scan::setCssFormat(const CssFormat& format)
{
    for (const auto& [item, notation] : notationItems(*this))
        item->setChecked(notation == format.notation);
    CssPropertiesMnu->setChecked(format.customProperties);
}

void TColor_Scan::CssNotationClick(QObject* Sender)
{
    CssFormat format = cssFormat();
    // A Sender that is none of these items leaves the notation as read; setCssFormat then checks
    // only the chosen item, so the four behave as one radio group.
    for (const auto& [item, notation] : notationItems(*this)) {
        if (item == Sender)
            format.notation = notation;
    }
    setCssFormat(format);
}

void TColor_Scan::CssPropertiesClick(QObject*)
{
    // The custom-properties item toggles on its own, apart from the notation group.
    CssPropertiesMnu->setChecked(!CssPropertiesMnu->checked());
}
