// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/CustomColors.h"
#include "core/Exceptions.h"
#include "platform/ColorDialog.h"
#include "platform/FileDialog.h"

void TColor_Scan::NewMnuClick(QObject*)
{
    asStep(QStringLiteral("New Colors"), [this] { ColorDlg->customColors().clear(); });
}

void TColor_Scan::OpenMnuClick(QObject*)
{
    // The list and the name Save uses change together, as one step.
    asStep(QStringLiteral("Open Colors"), [this] {
        const QString openedBefore = OpenDialog->fileName();
        if (!OpenDialog->Execute())
            return;
        TStringList opened;
        // The dialog keeps the name even when the file cannot be read, so a
        // later Save creates it.
        opened.LoadFromFile(OpenDialog->fileName());
        try {
            // Checked now, as the colour dialog will read them, rather than at
            // every later opening of that dialog.
            boxesFromList(opened);
        } catch (const EConvertError&) {
            // Not taken: Save still goes where it went before.
            OpenDialog->setFileName(openedBefore);
            throw;
        }
        ColorDlg->customColors() = opened;
    });
}

void TColor_Scan::SaveMnuClick(QObject*)
{
    // A file opened since start-up is where Save goes, whatever Save As chose.
    if (!OpenDialog->fileName().isEmpty()) {
        ColorDlg->customColors().SaveToFile(OpenDialog->fileName());
        return;
    }
    if (SaveDialog->Execute())
        ColorDlg->customColors().SaveToFile(SaveDialog->fileName());
}

void TColor_Scan::SaveAsMnuClick(QObject*)
{
    if (SaveDialog->Execute())
        ColorDlg->customColors().SaveToFile(SaveDialog->fileName());
}
