// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Help_frm/Help_frm.h"

#include "art/ProgramArt.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/Memo.h"
#include "platform/TabbedNotebook.h"

#include <QProxyStyle>
#include <QTabBar>
#include <span>

// Null until assigned at start-up; HlpUsageClick dereferences it, so it must be set before help
// can be asked for.
THelpForm* HelpForm = nullptr;

namespace {

// The texts keep their blanks: the indents are the pages' only layout, and
// some lines end in the blank the author typed before breaking them.
const char* const introLines[] = {
    "",
    "Welcome to Huewise 1.3 for Windows 95/NT",
    "",
    "This program has been designed to help you quickly generate",
    "the hexadecimal color values needed in HTML documents.",
    "",
    "Features include:",
    "",
    "   * Ability to store 16 custom colors.",
    "   * Able to paste BODY tag from windows clipbard.",
    "   * Able to copy displayed color's hex digit to clipbard.",
    "   * It's FREE!",
};

// Each page's lines go into its memo one per entry, read as Latin-1.
const char* const mainLines[] = {
    "Screen Items:",
    "  * Scroll bars - Used to change the color values of the color tile.",
    "  * Hex Boxes - Indicate the hexdecimal value for each color.",
    "  * Dec Boxes - Indicate the decimal value for each color.",
    "  * Value Box - This box contains the hexadecimal color values.",
    "  * Color Tile - Display of the current color scheme.",
    "  * Speed buttons - Copy, Paste, Custom Colors, Help & Quit.",
    "  * Color Sliders - Sets the RGB color values.",
    "  * Property Buttons - Select the attribute to change.",
    "",
    "Screen Functions:",
    "  * Color Tile - Click once to pull up custom color creator.",
    "  * Value Box - Double click to copy hex digit to clipboard.",
    "  * File Menu - Used to create, load or clear custom color settings.",
};

const char* const customLines[] = {
    "This dialog box allows you to choose a color to copy back to the ",
    "main form.  There is a set of basic colors as well as section for up ",
    "to 16 custom colors you can define yourself.",
    "",
    "To create a custom color you must:",
    "  1. Select the location in the custom color section to store color",
    "  2. Choose location on color pallete close to desired color",
    "  3. Pick from color bar on right of screen the desired color",
    "  4. Click Add to Custom Colors or Double Click color under pallete",
    "      (I suggest you double click solid side for best results)",
    "",
    "To copy color to main form hit OK otherwise hit CANCEL.",
    "",
    "Note: You can save and load custom colors from main menu!",
};

const char* const cutAndPasteLines[] = {
    "To make your editing as easy as possible I have added copy ",
    "features to my Huewise.  With a simple click of the mouse, ",
    "you can copy the HTML strings to set your color properties to the ",
    "windows clipboard.  Then all you have to do to add your newly",
    "created color scheme to your HTML work in progress is to paste",
    "this string into the BODY section of you HTML document.",
    "",
    "There are two ways to copy your colors:",
    "1. You can copy the entire motif by clicking the copy speed button",
    "2. You can double click any of the properties at the bottom to copy ",
    "    just that value.",
    "",
    "To paste your color scheme from an existing HTML work you must",
    "copy you BODY tag to the clipbard then hit the paste speed button.",
};

const char* const aboutLines[] = {
    "We wrote Huewise because we were tired of guessing at hex digits",
    "and reloading the browser until a page's colors looked right.",
    "Now we slide, look and copy; we hope it spares you the same",
    "trial and error it spared us.",
    "",
    "Huewise is free: use it, copy it and give it away, as long as",
    "you charge nothing for it. It comes with no warranty of any",
    "kind; you use it at your own risk.",
    "",
    "E-mail: huewise@example.org",
    "Home page: https://huewise.example.org",
    "The Huewise team",
    "12 Palette Lane",
    "Colourton CT1 2AB",
};

// What the five pages above do not cover: what came after them.
const char* const moreLines[] = {
    "Contrast Check (Options menu) shows how well each pair of colors",
    "reads: text needs 4.5:1 for AA and 7:1 for AAA, and links need",
    "3:1 against the text when they are not underlined. It suggests",
    "the nearest colors that pass: tick Keep for those that stay, pick",
    "the goal, then Apply, or Edit, Apply Suggested Colors anywhere",
    "(Ctrl+Shift+A).",
    "Options, CSS Format sets how Copy Scheme as CSS writes colors.",
    "",
    "Typing values: click a Hex or Dec box, type, then press Enter or",
    "Tab. Esc puts the old value back. A Hex box also takes a whole",
    "color: #336699, #369, steelblue or oklch(0.6 0.1 250).",
    "",
    "Undo (Edit menu, Ctrl+Z) takes back a change of the colors: a",
    "slider moved, a value typed, a paste, a color or the custom",
    "colors chosen in the color dialog, suggested colors applied,",
    "File New or Open. Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again.",
    "",
    "Keys: Ctrl+C copy, Ctrl+V paste, Ctrl+Shift+C copy as CSS,",
    "F1 help, Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Shift+S color files,",
    "Ctrl+Q exit. Sliders: arrows 1, PgUp and PgDn 16, Home and End.",
    "",
    "Paste takes a whole page (only its BODY tag, and its <style>,",
    "count), a BODY tag, attribute text such as bgcolor=white",
    "text=\"#333\", or CSS with oklch(), lab(), color-mix(), var(),",
    "@media and @layer, read as Chromium shows it; color names and",
    "short forms such as #fff too. A Hex or Dec box takes a value or",
    "a whole color pasted into it.",
    "",
    "huewise --check FILE checks saved pages from a terminal; see",
    "huewise --help.",
    "",
    "Pick from Screen (Edit menu, Ctrl+Shift+P, or the eyedropper",
    "button) takes the color of any pixel on the screen for the",
    "property being edited. Where the desktop has a portal, the",
    "desktop lets you pick; that is the way on Wayland. On X11",
    "without one, a magnifier follows the mouse: the arrows move it",
    "one pixel, ten with Shift; a click or Enter takes the color,",
    "Esc or a right click cancels. Undo takes a pick back.",
};

// Tabs with less room beside their captions, so that six fit the window.
class TightTabs : public QProxyStyle {
public:
    // Only the horizontal space beside a tab's caption changes, cut to two thirds with integer
    // division: 12 becomes 8. Every other metric is the base style's.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
    }
};

// Tab order follows this table. memo names the member that createControls fills for each page;
// "&&" in a caption shows as one "&".
const THelpForm::Page pageTable[] = {
    {"Introduction", &THelpForm::MemoIntro, introLines},
    {"Main Form", &THelpForm::MemoMain, mainLines},
    {"Custom Colors", &THelpForm::MemoCsutom, customLines},
    {"Cut && Paste", &THelpForm::MemoCnP, cutAndPasteLines},
    {"About", &THelpForm::MemoAbout, aboutLines},
    {"More", &THelpForm::MemoMore, moreLines},
};

} // namespace

// A view of the static table itself, so callers read the same data the window was built from.
std::span<const THelpForm::Page> THelpForm::pages()
{
    return pageTable;
}

// createControls has to run first: applyDesign uses TabbedNotebook and every memo it stores.
THelpForm::THelpForm()
{
    createControls();
    applyDesign();
}

void THelpForm::createControls()
{
    // The notebook sits in the client area; each table row adds one page holding one memo.
    TabbedNotebook = new TTabbedNotebook(client());
    for (const Page& page : pageTable)
        this->*page.memo = new TMemo(TabbedNotebook->addPage(QString::fromLatin1(page.caption)));
}

void THelpForm::applyDesign()
{
    ::applyDesign(*this,
        {
            .caption = QStringLiteral("HelpForm"),
            .icon = programIcon(),
            .borderStyle = TBorderStyle::bsDialog,
            .position = TPosition::poScreenCenter,
            .clientWidth = 405,
            .clientHeight = 238,
            .font = {"MS Sans Serif", 11, fsBold},
            .accessibleDescription = QStringLiteral("How to use Huewise, on six pages. Escape closes it."),
        },
        {});

    closeOnEscape(*this);
    TabbedNotebook->setAlign(TAlign::alClient);
    // TabsPerRow 4 has no counterpart: Qt's tab bar keeps one row and adds
    // scroll arrows when the tabs do not fit; all six fit this width when
    // set a little tighter.
    TabbedNotebook->setTabFont(makeFont(QStringLiteral("MS Sans Serif"), 11, fsRegular));
    auto* tabs = new TightTabs;
    // Parented to the tab bar so Qt deletes it with the bar; setStyle alone does not take
    // ownership.
    tabs->setParent(TabbedNotebook->tabBar());
    TabbedNotebook->tabBar()->setStyle(tabs);
    for (const Page& page : pageTable) {
        TMemo* memo = this->*page.memo;
        memo->setAlign(TAlign::alClient);
        QStringList lines;
        // Every line is converted as Latin-1 and keeps its leading and trailing blanks.
        for (const char* line : page.lines)
            lines << QString::fromLatin1(line);
        memo->setLines(lines);
        // Named as its tab, so the text is heard with the page it is on.
        memo->setAccessibleName(QString::fromLatin1(page.caption).replace(QLatin1String("&&"), QLatin1String("&")));
        memo->setAccessibleDescription(QStringLiteral("Help page, to read; Ctrl+Tab goes to the next page."));
    }
    // The page of everything the others leave out grows with the program.
    MemoMore->setVerticalScrolling(true);
    // Opens on the first page, the introduction.
    TabbedNotebook->setCurrentIndex(0);
}
