// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/Notice.h"
#include "platform/Panel.h"

#include <QStringList>

namespace {

// Long enough to read a line, short enough not to be in the way.
constexpr int noticeMilliseconds = 4000;

const char* const attributeWords[] = {"background", "text", "link", "visited link"};

// "background, text and link"
QString listed(const QStringList& words)
{
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + words.last();
}

} // namespace

void TColor_Scan::showPasteNotice()
{
    QStringList taken;
    for (std::size_t slot = 0; slot < pasteTaken_.size(); ++slot) {
        if (pasteTaken_[slot])
            taken += QLatin1String(attributeWords[slot]);
    }
    const QString message = taken.isEmpty() ? QStringLiteral("No colors found on the clipboard.")
                                            : QStringLiteral("Pasted %1.").arg(listed(taken));
    showNotice(message);
}

void TColor_Scan::showNotice(const QString& text)
{
    if (!pasteNotice_)
        pasteNotice_ = new TNotice(this);
    // Over the value strip, whose labels show what changed.
    pasteNotice_->showBy(PanelDigit, text, noticeMilliseconds);
}
