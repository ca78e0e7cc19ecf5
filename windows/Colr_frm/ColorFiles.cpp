// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/CustomColors.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "platform/ColorDialog.h"
#include "platform/FileDialog.h"
#include "platform/Menu.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The custom colours kept between runs, beside the settings file.
const QString keptColorsFile = QStringLiteral("Huewise.clr");

// A colour file as Open and the start take it: one the colour dialog can
// read. Raises the error that refuses it.
TStringList readColorFile(const QString& path, bool mayHoldNoEntry)
{
    TStringList list;
    list.LoadFromFile(path);
    if (!mayHoldNoEntry && !hasCustomColorEntries(list))
        throw Exception(QStringLiteral("No custom colors (ColorA to ColorP) in %1").arg(path));
    // Checked now, as the colour dialog will read them, rather than at every
    // later opening of that dialog.
    boxesFromList(list);
    return list;
}

} // namespace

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
        const QString chosen = OpenDialog->fileName();
        try {
            ColorDlg->customColors() = readColorFile(chosen, false);
        } catch (const Exception&) {
            // The dialog keeps the name of a file that is not there, so a
            // later Save creates it. A file that is there but was not taken
            // (no colour file, or something else in its place) is never
            // written over by Save: Save goes where it went before.
            if (QFileInfo::exists(chosen))
                OpenDialog->setFileName(openedBefore);
            throw;
        }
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

std::optional<Exception> TColor_Scan::loadKeptColors()
{
    const QString path = configFilePath(keptColorsFile);
    if (QFileInfo::exists(path)) {
        try {
            // After New the list is empty, and so is what was kept of it.
            ColorDlg->customColors() = readColorFile(path, true);
        } catch (const Exception& error) {
            // Left as it is for the user to mend, and never written over.
            keptColorsRefused_ = true;
            return error;
        }
    }
    keptColors_ = ColorDlg->customColors().lines();
    return std::nullopt;
}

void TColor_Scan::keepCustomColors()
{
    // As the settings: with Save Settings off the file keeps what it held at
    // start. A list that did not change is not written, so a copy that never
    // touched its colours leaves another copy's alone.
    const TStringList& list = ColorDlg->customColors();
    if (keptColorsRefused_ || !SaveSettings->checked() || list.lines() == keptColors_)
        return;
    const QString path = configFilePath(keptColorsFile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    list.SaveToFile(path);
    keptColors_ = list.lines();
}
