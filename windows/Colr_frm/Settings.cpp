// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "core/ColorNotation.h"
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "platform/Label.h"
#include "platform/Menu.h"

#include <optional>

namespace {
const QString settingsFile = QStringLiteral("Huewise.ini");
const QString colors = QStringLiteral("Colors");
const QString options = QStringLiteral("Options");
const QString general = QStringLiteral("General");
} // namespace

std::optional<EConvertError> TColor_Scan::loadSettings()
{
    const TIniFile ini(settingsFile);
    // Each value is read on its own, so a bad one cannot take the next
    // key's text; it keeps the design colour and is named in the error box.
    std::optional<EConvertError> unreadable;
    for (const TSchemeAttribute& attribute : attributes_) {
        const QString stored = ini.ReadString(colors, keyword(attribute.slot), defaultSchemeValue(attribute.slot));
        try {
            attribute.summary->setCaption(storedSchemeValue(stored));
        } catch (const EConvertError& error) {
            attribute.summary->setCaption(defaultSchemeValue(attribute.slot));
            if (!unreadable)
                unreadable = error;
        }
    }
    HlpHints->setChecked(ini.ReadBool(options, QStringLiteral("Hints"), true));
    ToolBarMnu->setChecked(ini.ReadBool(options, QStringLiteral("ToolBar"), true));
    SaveSettings->setChecked(ini.ReadBool(options, QStringLiteral("SaveSettings"), true));
    setCssFormat(
        {cssNotationNamed(ini.ReadString(options, QStringLiteral("CssNotation"), QString())).value_or(CssNotation::Hex),
            ini.ReadBool(options, QStringLiteral("CssCustomProperties"), false)});
    move(ini.ReadInteger(general, QStringLiteral("X"), 0), y());
    move(x(), ini.ReadInteger(general, QStringLiteral("Y"), 0));
    keepOnAScreen();

    StartupSnapshot.Hints = HlpHints->checked();
    for (const TSchemeAttribute& attribute : attributes_)
        StartupSnapshot.Colors[slotIndex(attribute.slot)] = attribute.summary->caption().left(6);
    StartupSnapshot.X = x();
    StartupSnapshot.Y = y();

    return unreadable;
}

QString TColor_Scan::storedValue(const TSchemeAttribute& attribute) const
{
    // Text a failed paste left in the label would come back as an error at
    // every start: the file gets the colour the preview shows instead.
    const QString caption = attribute.summary->caption();
    return notation::isSchemeValue(caption) ? caption : notation::schemeValue(attributeColor(attribute));
}

void TColor_Scan::saveSettings()
{
    TIniFile ini(settingsFile);
    // All the keys of one close reach the file together, as one replacement.
    ini.CollectWrites();
    if (SaveSettings->checked()) {
        for (const TSchemeAttribute& attribute : attributes_)
            ini.WriteString(colors, keyword(attribute.slot), storedValue(attribute));
        ini.WriteBool(options, QStringLiteral("Hints"), HlpHints->checked());
        ini.WriteBool(options, QStringLiteral("ToolBar"), ToolBarMnu->checked());
        ini.WriteBool(options, QStringLiteral("SaveSettings"), SaveSettings->checked());
        // The CSS format's keys appear once a format other than the program's
        // own is chosen, so a file that never had them keeps its shape.
        const CssFormat css = cssFormat();
        if (css.notation != CssNotation::Hex || !ini.ReadString(options, QStringLiteral("CssNotation"), {}).isEmpty())
            ini.WriteString(options, QStringLiteral("CssNotation"), cssNotationName(css.notation));
        if (css.customProperties || !ini.ReadString(options, QStringLiteral("CssCustomProperties"), {}).isEmpty())
            ini.WriteBool(options, QStringLiteral("CssCustomProperties"), css.customProperties);
        ini.WriteInteger(general, QStringLiteral("X"), x());
        ini.WriteInteger(general, QStringLiteral("Y"), y());
    } else {
        // Back to what was loaded; the tool-bar option keeps what the file had.
        ini.WriteInteger(general, QStringLiteral("X"), StartupSnapshot.X);
        ini.WriteInteger(general, QStringLiteral("Y"), StartupSnapshot.Y);
        for (SchemeSlot slot : schemeSlots)
            ini.WriteString(colors, keyword(slot), StartupSnapshot.Colors[slotIndex(slot)]);
        ini.WriteBool(options, QStringLiteral("Hints"), StartupSnapshot.Hints);
        ini.WriteBool(options, QStringLiteral("SaveSettings"), SaveSettings->checked());
    }
    ini.UpdateFile();
}

void TColor_Scan::SaveSettingsClick(QObject*)
{
    SaveSettings->setChecked(!SaveSettings->checked());
}
