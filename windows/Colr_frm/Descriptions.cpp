// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorWords.h"
#include "platform/Panel.h"

namespace {

// Qt sends the description-changed event for every description it is given,
// the same one too; a screen reader should hear only a change.
void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void TColor_Scan::describePreview()
{
    describe(ColorPanel, words::schemeInWords(previewColors()));
}

void TColor_Scan::describeChannels(SchemeSlot slot)
{
    for (const TChannelRow& channel : channels_) {
        describe(channel.bar,
            QStringLiteral("%1 of the %2 colour, 0 to 255. %3")
                .arg(channel.bar->accessibleName(), words::attributeInWords(slot), channel.bar->hint()));
    }
}
