// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/AsciiText.h"
#include "core/ColorNotation.h"
#include "core/CssWriter.h"
#include "core/SchemeText.h"
#include "platform/Clipboard.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/RadioButton.h"

// Copies the scheme, one attribute or the scheme as CSS to the clipboard, and pastes a scheme back
// from it. Copies always clear the clipboard first and send the summary labels' text as it stands.
// A paste is refused with a notice when the clipboard's owner does not answer; otherwise
// ProcString runs as one undo step named Paste Scheme and a notice then reports what was taken.
// ProcString walks the attributes in slot order, writing each found value into its summary,
// recolouring the preview and marking it in pasteTaken_, so an error at one value leaves only the
// earlier ones applied and marked.
void TColor_Scan::SBCopyClick(QObject*)
{
    Clipboard().Clear();
    // The labels go out as they read, even what a failed paste left there.
    Clipboard().setAsText(schemeText(summaries()));
}

void TColor_Scan::copyAttribute(SchemeSlot slot)
{
    const QString question = QStringLiteral("Copy %1 setting to Windows Clip Board?").arg(keyword(slot));
    // Any answer but Yes leaves the clipboard untouched.
    if (MessageDlg(question, TMsgDlgType::mtConfirmation) != TModalResult::mrYes)
        return;
    Clipboard().Clear();
    // The attribute's value is read from its summary label, exactly as it reads.
    Clipboard().setAsText(attributeText(slot, attribute(slot).summary->caption()));
}

void TColor_Scan::BGLblDblClick(QObject*)
{
    copyAttribute(SchemeSlot::BGCOLOR);
}

void TColor_Scan::TextLblDblClick(QObject*)
{
    copyAttribute(SchemeSlot::TEXT);
}

void TColor_Scan::LinkLblDblClick(QObject*)
{
    copyAttribute(SchemeSlot::LINK);
}

void TColor_Scan::VLinkLblDblClick(QObject*)
{
    copyAttribute(SchemeSlot::VLINK);
}

void TColor_Scan::CopyCssClick(QObject*)
{
    Clipboard().Clear();
    Clipboard().setAsText(cssText(summaries(), previewColors(), cssFormat()));
}

void TColor_Scan::SBPasteClick(QObject*)
{
    const TClipboard::Read read = Clipboard().readText();
    if (read.ownerSilent) {
        showNotice(QStringLiteral("The program holding the clipboard did not answer; nothing was pasted."));
        return;
    }
    // Values are matched in an upper-cased copy, while the original text goes along for style
    // sheets whose names keep their case.
    asStep(QStringLiteral("Paste Scheme"), [&] { ProcString(upperCaseAscii(read.text), read.text); });
    showPasteNotice();
}

void TColor_Scan::ProcString(QString Text, const QString& CaseKept)
{
    const FoundValues found = findSchemeValues(Text, CaseKept);
    // Cleared before the walk, so after an error the flags name only what this paste applied.
    pasteTaken_ = {};
    for (const TSchemeAttribute& attribute : attributes_) {
        const std::optional<FoundValue>& value = found[slotIndex(attribute.slot)];
        if (!value)
            continue;
        attribute.summary->setCaption(value->value);
        // A value that is not hex stops here: the label keeps what was read,
        // everything before stays applied and nothing after is handled.
        showAttributeColor(attribute, notation::colorValue(attribute.summary->caption()));
        // Marked only after the colour converted, so a value that failed is never counted as
        // taken.
        pasteTaken_[static_cast<std::size_t>(slotIndex(attribute.slot))] = true;
        schemeChanged();
        // Only the attribute being edited sends its new value on to the sliders and boxes.
        if (attribute.button->checked())
            loadAttribute(attribute.slot);
    }
}
