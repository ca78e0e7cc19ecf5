// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/Exceptions.h"
#include "core/Scheme.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "windows/Splash/Splash.h"

void TColor_Scan::FormCreate(QObject*)
{
    ActiveProperty = u'B';
    const std::optional<EConvertError> unreadable = loadSettings();
    const std::optional<Exception> keptColorsRefused = loadKeptColors();
    ProcString(startupSchemeText(summaries()));
    // The options apply whatever a colour held, so the check marks and the
    // layout always agree; a bad colour is reported once all is in place.
    applyStoredOptions();
    if (unreadable && keptColorsRefused)
        Application->ShowException(keptColorsRefused->message());
    if (unreadable)
        throw *unreadable;
    if (keptColorsRefused)
        throw *keptColorsRefused;
}

void TColor_Scan::FormClose(QObject*, TCloseAction&)
{
    // A settings file that cannot be written is reported once and left as it
    // was; the program still ends as asked, or only a kill would end it.
    Application->dispatch([this] { saveSettings(); });
    Application->dispatch([this] { keepCustomColors(); });
    // The splash window is the application's main form: closing it ends the
    // program.
    FormSplash->Close();
}

void TColor_Scan::TmrSplashTimer(QObject*)
{
    FormSplash->TmrColor->setEnabled(false);
    FormSplash->Hide();
    Show();
    TmrSplash->setEnabled(false);
}

void TColor_Scan::ExitMnuClick(QObject*)
{
    Close();
}

void TColor_Scan::SBQuitClick(QObject* Sender)
{
    ExitMnuClick(Sender);
}
