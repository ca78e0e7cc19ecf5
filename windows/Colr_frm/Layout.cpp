// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "art/ProgramArt.h"
#include "core/ColorNotation.h"
#include "core/Contrast.h"
#include "core/TypedValue.h"
#include "platform/ColorDialog.h"
#include "platform/Design.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/QtColor.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const QString copyHint = QStringLiteral("Double-Click here to copy to clipboard!");
constexpr TFontDesign systemBold{"System", 13, fsBold};
constexpr TFontDesign stripFont{"MS Sans Serif", 11, fsBold};

// Descriptions better than the hints for people who type rather than
// point: what a box takes, and where the double-click copy lives on the
// keyboard.
const QString hexEntry = QStringLiteral("Two hexadecimal digits, or a whole colour as #RRGGBB; Enter applies it.");
const QString decimalEntry = QStringLiteral("A level from 0 to 255; Enter applies it.");
const QString copyBackground = QStringLiteral("Double-click, or Edit, Copy Background (Alt+E, B), to copy it.");
const QString copyText = QStringLiteral("Double-click, or Edit, Copy Text (Alt+E, T), to copy it.");
const QString copyLink = QStringLiteral("Double-click, or Edit, Copy Link (Alt+E, L), to copy it.");
const QString copyVLink = QStringLiteral("Double-click, or Edit, Copy VLink (Alt+E, V), to copy it.");

QString designed(SchemeSlot slot)
{
    return defaultSchemeValue(slot);
}

TColor designedColor(SchemeSlot slot)
{
    return notation::colorValue(defaultSchemeValue(slot));
}

} // namespace

void TColor_Scan::applyDesign()
{
    using S = SchemeSlot;
    const TColor page = designedColor(S::BGCOLOR);
    ::applyDesign(*this,
        {
            .caption = QStringLiteral("Huewise"),
            .icon = programIcon(),
            .borderStyle = TBorderStyle::bsSingle,
            .position = TPosition::poDefault,
            .clientWidth = 412,
            .clientHeight = 320,
            .font = {"System", 13},
            .fontColor = clWindowText,
        },
        {
            {PnlMain, {0, 0, 412, 320}, {}, {}, {"Colour scheme"}},
            {PanelSB, {-1, 1, 153, 25}, {}, {}, {"Tool bar", {}, QAccessible::ToolBar}},
            // Its description, the scheme in words, follows every change.
            {ColorPanel, {32, 32, 345, 137}, {}, "Press Mouse Button here for Custom Colors!",
                {"Preview", {}, QAccessible::Graphic}, {}, page},
            {GBProperty, {288, 184, 89, 97}, "Property"},
            {PanelDigit, {1, 294, 410, 25}, {}, "Current Scheme.", {"Current scheme", {}, QAccessible::Grouping}},

            {LblText, {48, 32, 231, 16}, "This is how regular text will appear.", "Basic text colors.", {}, systemBold,
                page, designedColor(S::TEXT)},
            {LblLink, {48, 56, 188, 16}, "This is how links will appear.", "The color of places yet to be explored.",
                {}, TFontDesign{"System", 13, fsBold | fsUnderline}, page, designedColor(S::LINK)},
            {LblVLink, {48, 80, 236, 16}, "This is how visited links will appear.",
                "The color of places you have already visted.", {}, TFontDesign{"System", 13, fsBold | fsUnderline},
                page, designedColor(S::VLINK)},

            {HexLbl, {200, 176, 26, 16}, "Hex", "Hexagonal value."},
            {DecLbl, {240, 176, 25, 16}, "Dec", "Decimal Value."},
            {LabelRedSlide, {29, 196, 26, 16}, "Red", {}, {}, systemBold, clBtnFace, clRed},
            {LabelGreenSlide, {19, 227, 39, 16}, "Green", {}, {}, systemBold, clBtnFace, clLime},
            {LabelBlueSlide, {28, 259, 30, 16}, "Blue", {}, {}, systemBold, clBtnFace, clBlue},
            // Their descriptions name the attribute being edited.
            {ScrollRed, {64, 192, 121, 25}, {}, "Change Red color level.", {"Red level"}},
            {ScrollGreen, {64, 224, 121, 25}, {}, "Change Green color level.", {"Green level"}},
            {ScrollBlue, {64, 256, 121, 25}, {}, "Change Blue color level.", {"Blue level"}},
            {EditRedHex, {200, 192, 26, 25}, "00", "Red hexadecimal value.", {"Red hexadecimal", hexEntry}},
            {EditGreenHex, {200, 224, 26, 25}, "00", "Green hexadecimal value.", {"Green hexadecimal", hexEntry}},
            {EditBlueHex, {200, 256, 26, 25}, "00", "Blue hexadecimal value.", {"Blue hexadecimal", hexEntry}},
            {EditRedDec, {240, 192, 33, 24}, "0", "Red decimal value.", {"Red decimal", decimalEntry}},
            {EditGreenDec, {240, 224, 33, 24}, "0", "Green decimal value.", {"Green decimal", decimalEntry}},
            {EditBlueDec, {240, 256, 33, 24}, "0", "Blue decimal value.", {"Blue decimal", decimalEntry}},
            {LblColor, {176, 8, 48, 16}, "000000"},

            // Wider and taller than the 73 x 17 it was measured for, which
            // cut the bold caption at its last letter and its focus box at
            // the edges; the caption stays where it was.
            {RBBGColor, {8, 17, 79, 19}, "BGColor", "Change background color.", {}, TFontDesign{"System", 11, fsBold},
                {}, clBlack},
            {RBText, {8, 37, 57, 17}, "Text", "Change text color."},
            {RBLink, {8, 57, 60, 17}, "Link", "Change link color."},
            {RBVlink, {8, 77, 60, 17}, "VLink", "Change visted link color."},

            {BGLbl, {3, 4, 59, 13}, "BGColor #", copyHint, {{}, copyBackground}, stripFont, clBtnFace, clBlack},
            {LblBGSum, {62, 4, 43, 13}, designed(S::BGCOLOR), copyHint, {"Background #%1", copyBackground}, stripFont,
                clBtnFace, clBlack},
            {TextLbl, {121, 4, 38, 13}, "Text #", copyHint, {{}, copyText}, stripFont, clBtnFace, clBlack},
            {LblTextSum, {159, 4, 43, 13}, designed(S::TEXT), copyHint, {"Text #%1", copyText}, stripFont, clBtnFace,
                clBlack},
            {LinkLbl, {217, 4, 37, 13}, "Link #", copyHint, {{}, copyLink}, stripFont, clBtnFace, clBlack},
            {LblLinkSum, {254, 4, 43, 13}, designed(S::LINK), copyHint, {"Link #%1", copyLink}, stripFont, clBtnFace,
                clBlack},
            {VLinkLbl, {310, 4, 45, 13}, "VLink #", copyHint, {{}, copyVLink}, stripFont, clBtnFace, clBlack},
            {LblVlinkSum, {355, 4, 43, 13}, designed(S::VLINK), copyHint, {"Visited link #%1", copyVLink}, stripFont,
                clBtnFace, clBlack},

            {SBCopy, {2, 0, 25, 25}, {}, "Copy Color Schemet to Windows Clipboard.", {"Copy scheme"}},
            {SBPaste, {27, 0, 25, 25}, {}, "Paste colors from clipboard.", {"Paste scheme"}},
            {SBColor, {52, 0, 25, 25}, {}, "View custom colors.", {"Colour dialog"}},
            {SBHelp, {77, 0, 25, 25}, {}, "Help.  What's going on here?", {"Help"}},
            {SBQuit, {102, 0, 25, 25}, {}, "Bye! Bye!", {"Quit"}},
            {SBPick, {127, 0, 25, 25}, {}, "Pick a colour from the screen", {"Pick from screen"}},
        });
    move(273, 222);
    setShowHint(true);

    PnlMain->setAlign(TAlign::alClient);
    PnlMain->setBevelOuter(TBevelCut::bvLowered);
    PanelSB->setBevelOuter(TBevelCut::bvNone);
    ColorPanel->setBevelOuter(TBevelCut::bvRaised);
    ColorPanel->setShowHint(true);
    PanelDigit->setBevelOuter(TBevelCut::bvRaised);
    PanelDigit->setBevelInner(TBevelCut::bvLowered);
    for (TLabel* sample : {LblText, LblLink, LblVLink})
        sample->setShowHint(true);
    for (const TChannelRow& channel : channels_) {
        TLabel* caption = channel.caption;
        caption->setAlignment(TAlignment::taRightJustify);
        // The captions keep their channel's colour; one too faint on the
        // window grey (green is about 1.2:1) gets a dark ring that holds it
        // apart from the grey.
        const TColor ground = shownColor(caption->color(), caption->palette());
        if (contrast::ratio(shownColor(caption->fontColor(), caption->palette()), ground) < contrast::largeTextAA)
            caption->setOutline(clBlack);
        // A caption wider than its box (a scalable face at 200 %, or with its
        // ring) grows to the left, where nothing stands; being right-aligned,
        // its text stays where it was.
        // The ring is drawn a pixel inside the box and a pixel round each
        // letter, so it may touch the edge but no more.
        const int margin = caption->outline() ? 3 : 1;
        const int needed = QFontMetrics(caption->font()).boundingRect(caption->caption()).width() + margin;
        if (needed > caption->width()) {
            const int right = caption->left() + caption->width();
            caption->setBounds(right - needed, caption->top(), needed, caption->height());
        }

        channel.bar->setMin(0);
        channel.bar->setMax(255);
        channel.bar->setPosition(0);
        // The boxes take typed values: two hex digits, or a whole colour
        // (#RRGGBB, or any colour value the paste reads, such as
        // "rgb(58 110 165)" or "oklch(0.6 0.1 250)"), and 0 to 255.
        channel.hexBox->setMaxLength(120);
        channel.hexBox->setKeepsBlanks(true);
        channel.hexBox->setRule([](const QString& text) {
            switch (typed::hexBoxEntry(text)) {
            case typed::Entry::Complete: return TTextCheck::Complete;
            case typed::Entry::Partial: return TTextCheck::Partial;
            case typed::Entry::Refused: break;
            }
            return TTextCheck::Refused;
        });
        channel.hexBox->setRefusalHint(QStringLiteral("00 to FF, or a whole colour such as #336699"));
        channel.decimalBox->setMaxLength(3);
        channel.decimalBox->setRefusalHint(QStringLiteral("0 to 255"));
        channel.decimalBox->setRule([](const QString& text) {
            if (typed::decimalLevel(text))
                return TTextCheck::Complete;
            return text.isEmpty() ? TTextCheck::Partial : TTextCheck::Refused;
        });
    }
    fitSummaries();
    LblColor->setVisible(false);
    RBBGColor->setChecked(true);
    describeChannels(SchemeSlot::BGCOLOR);
    describePreview();

    const struct {
        TSpeedButton* button;
        const char* glyph;
        int images;
    } glyphs[] = {
        {SBCopy, "copy", 2},
        {SBPaste, "paste", 2},
        {SBColor, "color", 4},
        {SBHelp, "help", 2},
        {SBQuit, "quit", 4},
        {SBPick, "pick", 2},
    };
    for (const auto& g : glyphs)
        g.button->setGlyph(QPixmap(QStringLiteral(":/glyphs/%1.xpm").arg(QLatin1String(g.glyph))), g.images);

    TStringList& customColors = ColorDlg->customColors();
    for (const char* line : {"$FFFFFF", "$FF00FF", "$00FF00"})
        customColors.add(QLatin1String(line));

    for (TFileDialog* dialog : std::initializer_list<TFileDialog*>{OpenDialog, SaveDialog}) {
        dialog->setFilter(QStringLiteral("Color Files|*.clr"));
        dialog->setDefaultExt(QStringLiteral("clr"));
    }

    TmrSplash->setInterval(5000);
    TmrSplash->setEnabled(true);
}

void TColor_Scan::fitSummaries()
{
    // The strip was measured for digits narrower than the bold face's "D":
    // each value gets the room its widest six digits need, up to where the
    // next caption starts, so no digit is ever cut or misread.
    const int stripEnd = PanelDigit->width() - 2; // inside both bevels
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        TLabel* summary = attributes_[i].summary;
        const QFontMetrics metrics(summary->font());
        int widest = 0;
        for (const char digit : QByteArrayView("0123456789ABCDEF"))
            widest = std::max(widest, metrics.horizontalAdvance(QString(6, QLatin1Char(digit))));
        // Bold glyphs may ink a pixel past their advance.
        const int needed = widest + 1;
        const int room = (i + 1 < attributes_.size() ? attributes_[i + 1].caption->left() : stripEnd) - summary->left();
        summary->setBounds(
            summary->left(), summary->top(), std::clamp(needed, summary->width(), room), summary->height());
    }
}

void TColor_Scan::applyTabOrder()
{
    // Of the attribute buttons only the checked one is a Tab stop; then the
    // three bars, then the boxes a column at a time, so 33 Tab 66 Tab 99
    // fills the hex column. The panels and the group never take the focus.
    QWidget* order[] = {RBBGColor, RBText, RBLink, RBVlink, ScrollRed, ScrollGreen, ScrollBlue, EditRedHex,
        EditGreenHex, EditBlueHex, EditRedDec, EditGreenDec, EditBlueDec};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
