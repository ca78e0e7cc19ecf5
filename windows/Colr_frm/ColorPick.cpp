// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorWords.h"
#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/ScreenPicker.h"

void TColor_Scan::takeColor(TColor color)
{
    for (const TChannelRow& channel : channels())
        showLevel(channel, channel.levelOf(color));
    LblColor->setCaption(hexBoxesColor());
    applyToActiveProperty();
}

void TColor_Scan::ColorPanelClick(QObject*)
{
    // The colour taken and the custom colours changed are one step.
    asStep(QStringLiteral("Custom Color"), [this] {
        ColorDlg->setColor(sliderColor());
        // OK or Cancel, the dialog's colour is spread over the sliders: after
        // Cancel it is still the sliders' own.
        ColorDlg->Execute();
        takeColor(ColorDlg->color());
    });
}

void TColor_Scan::PickScreenClick(QObject*)
{
    const TScreenPick pick = ScreenPicker->Execute();
    switch (pick.result) {
    case TScreenPickResult::Cancelled: return;
    case TScreenPickResult::Unavailable:
        ShowMessage(QStringLiteral("Picking from the screen needs xdg-desktop-portal with a backend for your desktop"),
            QStringLiteral("GNOME takes xdg-desktop-portal-gnome, KDE Plasma xdg-desktop-portal-kde, and Sway and "
                           "other wlroots desktops xdg-desktop-portal-wlr."));
        return;
    case TScreenPickResult::Picked: break;
    }
    asStep(QStringLiteral("Pick from Screen"), [&] { takeColor(pick.color); });
    // Said where it shows, and heard by screen readers: what was taken, and for what.
    for (const TSchemeAttribute& attribute : attributes()) {
        if (attribute.letter == ActiveProperty) {
            showNotice(QStringLiteral("Picked %1 %2 for the %3.")
                           .arg(words::colorInWords(pick.color), words::hexValue(pick.color),
                               words::attributeInWords(attribute.slot)));
        }
    }
}
