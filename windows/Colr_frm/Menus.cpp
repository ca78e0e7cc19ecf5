// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/Fonts.h"
#include "platform/Menu.h"

#include <QKeySequence>
#include <optional>

namespace {

// Each field is a pointer to a member of the window, so createMenus can store each new item in its
// field and find a parent item the same way.
struct MenuEntry {
    TMenuItem* TColor_Scan::*item;
    // A parent's row must come before its children, since its field is read when each child is
    // added; CssHexMnu, for example, follows CssFormatMnu.
    TMenuItem* TColor_Scan::*menu; // nullptr: a menu of the bar
    const char* caption;
    const char* hint;
    // Only the starting check mark: loadSettings later sets HlpHints, ToolBarMnu and SaveSettings
    // from the settings file.
    bool checked;
};

using T = TColor_Scan;

// Items are added in table order, so the rows of one menu need not be next to each other: N3,
// CopyCss1, ApplySuggested1 and PickScreen1 join the Edit menu after the Options and Help rows
// have been added.
const MenuEntry menuEntries[] = {
    {&T::FileMnu, nullptr, "&File", "Open Custom Color File.", false},
    {&T::NewMnu, &T::FileMnu, "&New", "Reset custom colors.", false},
    {&T::OpenMnu, &T::FileMnu, "&Open...", "Load custom color file.", false},
    {&T::SaveMnu, &T::FileMnu, "&Save", "Save Custom Color File.", false},
    {&T::SaveAsMnu, &T::FileMnu, "Save &As...", "Create New Custom Color File.", false},
    {&T::N2, &T::FileMnu, "-", "", false},
    {&T::ExitMnu, &T::FileMnu, "E&xit", "Bye Bye!", false},
    {&T::Edit1, nullptr, "&Edit", "", false},
    {&T::Undo1, &T::Edit1, "U&ndo", "Take back the last change of the scheme.", false},
    {&T::Redo1, &T::Edit1, "&Redo", "Make again the change taken back.", false},
    {&T::N6, &T::Edit1, "-", "", false},
    {&T::CopyScheme1, &T::Edit1, "&Copy Scheme", "Copy Color Scheme to Clipboard.", false},
    {&T::PasteScheme1, &T::Edit1, "&Paste Scheme", "Paste Color Scheme from Clipboard.", false},
    {&T::CustomColor1, &T::Edit1, "C&ustom Color", "", false},
    {&T::N1, &T::Edit1, "-", "", false},
    {&T::CopyBackground1, &T::Edit1, "Copy &Background", "Copy Background Color to Clipboard.", false},
    {&T::CopyText1, &T::Edit1, "Copy &Text", "Copy Text Color to Clipboard.", false},
    {&T::CopyLink1, &T::Edit1, "Copy &Link", "Copy Link Color to Clipboard.", false},
    {&T::CopyVLink1, &T::Edit1, "Copy &VLink", "Copy VLink Color to Clipboard.", false},
    {&T::OptionsMnu, nullptr, "&Options", "", false},
    {&T::HlpHints, &T::OptionsMnu, "&Hint Balloons", "", false},
    {&T::SaveSettings, &T::OptionsMnu, "&Save Settings", "", true},
    {&T::ToolBarMnu, &T::OptionsMnu, "&ToolBar", "", true},
    {&T::Help1, nullptr, "&Help", "", false},
    {&T::HlpUsage, &T::Help1, "&Usage", "", false},
    {&T::HlpAbout, &T::Help1, "&About...", "", false},
    {&T::N3, &T::Edit1, "-", "", false},
    {&T::CopyCss1, &T::Edit1, "Copy Scheme as CS&S", "Copy Color Scheme to Clipboard as CSS.", false},
    {&T::N4, &T::OptionsMnu, "-", "", false},
    {&T::ContrastCheck1, &T::OptionsMnu, "&Contrast Check...", "", false},
    {&T::CssFormatMnu, &T::OptionsMnu, "CSS &Format", "", false},
    {&T::CssHexMnu, &T::CssFormatMnu, "&Hex", "Copy Scheme as CSS writes #RRGGBB.", true},
    {&T::CssRgbMnu, &T::CssFormatMnu, "&rgb()", "Copy Scheme as CSS writes rgb().", false},
    {&T::CssHslMnu, &T::CssFormatMnu, "h&sl()", "Copy Scheme as CSS writes hsl().", false},
    {&T::CssOklchMnu, &T::CssFormatMnu, "&oklch()", "Copy Scheme as CSS writes oklch().", false},
    {&T::N5, &T::CssFormatMnu, "-", "", false},
    {&T::CssPropertiesMnu, &T::CssFormatMnu, "&Custom Properties",
        "Copy Scheme as CSS sets --page-background and the others.", false},
    {&T::ApplySuggested1, &T::Edit1, "&Apply Suggested Colors", "Apply the suggested passing colors.", false},
    {&T::PickScreen1, &T::Edit1, "P&ick from Screen", "Pick a colour from the screen", false},
};

// The keys people expect, Qt's standard ones where there is one; the named
// key comes first, as the menu shows the first.
struct ShortcutEntry {
    TMenuItem* TColor_Scan::*item;
    // Empty when Qt has no standard key for the command, as for CopyCss1; only the named and extra
    // keys then apply.
    std::optional<QKeySequence::StandardKey> standard;
    const char* named;
    // nullptr when there is no extra key; Redo gets Ctrl+Y here besides Ctrl+Shift+Z.
    const char* also;
};

// Applied only once every menu item exists, so these rows need not follow the order of
// menuEntries.
const ShortcutEntry shortcutEntries[] = {
    {&T::NewMnu, QKeySequence::New, "Ctrl+N", nullptr},
    {&T::OpenMnu, QKeySequence::Open, "Ctrl+O", nullptr},
    {&T::SaveMnu, QKeySequence::Save, "Ctrl+S", nullptr},
    {&T::SaveAsMnu, QKeySequence::SaveAs, "Ctrl+Shift+S", nullptr},
    {&T::ExitMnu, QKeySequence::Quit, "Ctrl+Q", nullptr},
    {&T::CopyScheme1, QKeySequence::Copy, "Ctrl+C", "Ctrl+Ins"},
    {&T::PasteScheme1, QKeySequence::Paste, "Ctrl+V", "Shift+Ins"},
    {&T::CopyCss1, std::nullopt, "Ctrl+Shift+C", nullptr},
    {&T::PickScreen1, std::nullopt, "Ctrl+Shift+P", nullptr},
    {&T::Undo1, QKeySequence::Undo, "Ctrl+Z", nullptr},
    {&T::Redo1, QKeySequence::Redo, "Ctrl+Shift+Z", "Ctrl+Y"},
    {&T::ApplySuggested1, std::nullopt, "Ctrl+Shift+A", nullptr},
    {&T::HlpUsage, QKeySequence::HelpContents, "F1", nullptr},
};

// Joins the named key, the platform's standard bindings and the extra key into one list; where the
// platform's Save key is also Ctrl+S, only the first copy is kept.
QList<QKeySequence> keysOf(const ShortcutEntry& entry)
{
    QList<QKeySequence> keys{QKeySequence(QLatin1String(entry.named))};
    if (entry.standard)
        keys += QKeySequence::keyBindings(*entry.standard);
    if (entry.also)
        keys += QKeySequence(QLatin1String(entry.also));
    // Empty sequences are dropped and repeats removed while first-seen order is kept, so the named
    // key stays first and shows in the menu.
    QList<QKeySequence> unique;
    for (const QKeySequence& key : keys) {
        if (!key.isEmpty() && !unique.contains(key))
            unique += key;
    }
    return unique;
}

} // namespace

// This must run before any code that reads the item fields or the bar, such as loadSettings
// setting check marks or keepOnAScreen measuring the bar's height.
void TColor_Scan::createMenus()
{
    MainMenu = new TMainMenu(this);
    for (const MenuEntry& entry : menuEntries) {
        const QString caption = QString::fromLatin1(entry.caption);
        // The parent is found through its member pointer, so it has to be set by an earlier row.
        TMenuItem* item = entry.menu ? (this->*entry.menu)->add(caption) : MainMenu->add(caption);
        item->setHint(QString::fromLatin1(entry.hint));
        item->setChecked(entry.checked);
        // Stored right away, so later rows can name this item as their parent.
        this->*entry.item = item;
    }
    // This runs as a second pass after the first loop has filled every item field.
    for (const ShortcutEntry& entry : shortcutEntries)
        (this->*entry.item)->setShortcuts(keysOf(entry));
    MainMenu->setFont(makeFont(QStringLiteral("MS Sans Serif"), 11, fsRegular));
}
