// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/Label.h"

void TColor_Scan::ColorPanelClick(QObject*)
{
    // The colour taken and the custom colours changed are one step.
    asStep(QStringLiteral("Custom Color"), [this] {
        ColorDlg->setColor(sliderColor());
        // OK or Cancel, the dialog's colour is spread over the sliders: after
        // Cancel it is still the sliders' own.
        ColorDlg->Execute();
        const TColor picked = ColorDlg->color();
        for (const TChannelRow& channel : channels())
            showLevel(channel, channel.levelOf(picked));
        LblColor->setCaption(hexBoxesColor());
        applyToActiveProperty();
    });
}
