// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/Panel.h"

#include <QToolTip>

void TColor_Scan::showNotice(const QString& text)
{
    // A balloon over the value strip that goes by itself: the person need
    // not answer it, and the scheme it speaks of is right below.
    QToolTip::showText(PanelDigit->mapToGlobal(QPoint(4, 0)), text, PanelDigit, {}, 5000);
    // Screen readers hear it as a change of the strip's description.
    if (PanelDigit->accessibleDescription() != text)
        PanelDigit->setAccessibleDescription(text);
}
