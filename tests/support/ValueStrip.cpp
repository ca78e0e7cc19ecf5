// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ValueStrip.h"

#include "support/Ink.h"

#include "platform/Label.h"
#include "platform/Panel.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

::testing::AssertionResult valueStripShowsEveryDigitWhole(TColor_Scan& window)
{
    const auto& attributes = window.attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        TLabel* summary = attributes[i].summary;
        // A label's room ends where the next attribute's caption begins; the last label's room
        // ends two pixels inside the digit panel's width.
        const int end = i + 1 < attributes.size() ? attributes[i + 1].caption->x() : window.PanelDigit->width() - 2;
        // geometry().right() is x + width - 1, the last column the label covers, so it must lie
        // left of `end`.
        if (summary->geometry().right() >= end)
            return ::testing::AssertionFailure() << "summary " << i << " reaches x " << summary->geometry().right()
                                                 << ", the next caption starts at " << end;
        const QString before = summary->caption();
        for (const char digit : QByteArrayView("0123456789ABCDEF")) {
            // Six of one digit, as "000000" then "888888", so each digit's own width is tested in
            // a full-length value.
            const QString text(6, QLatin1Char(digit));
            summary->setCaption(text);
            const QImage shown = summary->grab().toImage();
            // The same text with room to spare, in the same face and ratio.
            QImage free(shown.size() + QSize(40 * shown.devicePixelRatio(), 0), QImage::Format_RGB32);
            // The same device pixel ratio as the grab, and 40 logical pixels wider, so both images
            // count ink in the same device pixels.
            free.setDevicePixelRatio(shown.devicePixelRatio());
            free.fill(Qt::white);
            {
                QPainter painter(&free);
                painter.setFont(summary->font());
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, 0, free.width(), summary->height()), Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            const auto [shownFirst, shownLast] = inkColumns(shown);
            const auto [freeFirst, freeLast] = inkColumns(free);
            // Equal ink widths mean no column of the text was cut. Ink in the last column means
            // the text may run on past the edge.
            if (shownLast - shownFirst != freeLast - freeFirst || shownLast >= shown.width() - 1)
                return ::testing::AssertionFailure()
                    << "summary " << i << " cuts " << text.toStdString() << ": inks " << shownLast - shownFirst + 1
                    << " of " << freeLast - freeFirst + 1 << " columns in a label " << shown.width() << " wide";
        }
        summary->setCaption(before);
    }
    return ::testing::AssertionSuccess();
}
