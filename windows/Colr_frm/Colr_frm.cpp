// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Colr_frm/Colr_frm.h"

#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/ScreenPicker.h"
#include "platform/ScrollBar.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

// Builds the main window's controls, attribute and channel tables and event wiring, and holds the
// global window pointer and the letter of the attribute being edited. The constructor's order
// matters: the tables take pointers that createControls and createMenus fill, and wireEvents
// captures references into those tables. Every handler is reached through the wiring here, and
// several controls share one handler: the tile, its sample lines, a speed button and a menu item
// all open the colour dialog. The attribute table's slot order is the order every four-attribute
// loop follows.
TColor_Scan* Color_Scan = nullptr;
QChar ActiveProperty;

TColor_Scan::TColor_Scan()
{
    // Controls come first, as menus, tables, design and wiring all use their pointers.
    createControls();
    createMenus();
    // After createMenus, since each attribute's row holds its Copy menu item.
    createAttributeTable();
    createChannelTable();
    createUndoStack();
    applyDesign();
    applyTabOrder();
    wireEvents();
    // Last, once the events and the undo stack it may depend on are in place.
    wireSuggestion();
}

void TColor_Scan::createControls()
{
    // The dialogs, timer and screen picker are owned by the form rather than placed in the client
    // area.
    ColorDlg = new TColorDialog(this);
    SaveDialog = new TSaveDialog(this);
    OpenDialog = new TOpenDialog(this);
    TmrSplash = new TTimer(this);
    ScreenPicker = new TScreenPicker(this);

    // PnlMain fills the client area and parents every other control, so hiding or moving the tool
    // bar is a matter inside one panel.
    PnlMain = new TPanel(client());
    PanelDigit = new TPanel(PnlMain);
    // The attribute captions and summaries form the value strip on PanelDigit.
    for (TLabel** label : {&BGLbl, &LblBGSum, &TextLbl, &LblTextSum, &LinkLbl, &LblLinkSum, &VLinkLbl, &LblVlinkSum})
        *label = new TLabel(PanelDigit);

    GBProperty = new TGroupBox(PnlMain);
    for (TRadioButton** button : {&RBBGColor, &RBText, &RBLink, &RBVlink})
        *button = new TRadioButton(GBProperty);

    for (TEdit** edit : {&EditRedHex, &EditGreenHex, &EditBlueHex, &EditRedDec, &EditGreenDec, &EditBlueDec})
        *edit = new TEdit(PnlMain);
    for (TLabel** label : {&HexLbl, &DecLbl, &LabelRedSlide, &LabelGreenSlide, &LabelBlueSlide})
        *label = new TLabel(PnlMain);
    for (TScrollBar** bar : {&ScrollRed, &ScrollGreen, &ScrollBlue})
        *bar = new TScrollBar(PnlMain);

    ColorPanel = new TPanel(PnlMain);
    // The text, link and visited-link samples lie on the tile itself, whose own colour is the
    // background.
    for (TLabel** label : {&LblText, &LblLink, &LblVLink})
        *label = new TLabel(ColorPanel);

    PanelSB = new TPanel(PnlMain);
    // The tool bar's six speed buttons, hidden together when the tool bar is switched off.
    for (TSpeedButton** button : {&SBCopy, &SBPaste, &SBColor, &SBHelp, &SBQuit, &SBPick})
        *button = new TSpeedButton(PanelSB);

    LblColor = new TLabel(PnlMain);
}

void TColor_Scan::createAttributeTable()
{
    // Slot order BGCOLOR, TEXT, LINK, VLINK, with letters B, T, L and V; the background has no
    // sample, as the tile shows it.
    attributes_ = {{
        {SchemeSlot::BGCOLOR, u'B', RBBGColor, BGLbl, LblBGSum, nullptr, CopyBackground1},
        {SchemeSlot::TEXT, u'T', RBText, TextLbl, LblTextSum, LblText, CopyText1},
        {SchemeSlot::LINK, u'L', RBLink, LinkLbl, LblLinkSum, LblLink, CopyLink1},
        {SchemeSlot::VLINK, u'V', RBVlink, VLinkLbl, LblVlinkSum, LblVLink, CopyVLink1},
    }};
}

void TColor_Scan::createChannelTable()
{
    // Each row pairs a channel's level function with its bar, its hex and decimal boxes and its
    // caption.
    channels_ = {{
        {redOf, ScrollRed, EditRedHex, EditRedDec, LabelRedSlide},
        {greenOf, ScrollGreen, EditGreenHex, EditGreenDec, LabelGreenSlide},
        {blueOf, ScrollBlue, EditBlueHex, EditBlueDec, LabelBlueSlide},
    }};
}

void TColor_Scan::wireEvents()
{
    // Turns a member handler into a callback bound to this window, so each wiring line names only
    // the handler.
    const auto notify = [this](void (TColor_Scan::*handler)(QObject*)) {
        return [this, handler](QObject* sender) { (this->*handler)(sender); };
    };

    OnCreate = notify(&TColor_Scan::FormCreate);
    // The close event also passes the action, which the handler may change.
    OnClose = [this](QObject* sender, TCloseAction& action) { FormClose(sender, action); };
    TmrSplash->OnTimer = notify(&TColor_Scan::TmrSplashTimer);
    ExitMnu->OnClick = notify(&TColor_Scan::ExitMnuClick);
    SBQuit->OnClick = notify(&TColor_Scan::SBQuitClick);
    SaveSettings->OnClick = notify(&TColor_Scan::SaveSettingsClick);
    NewMnu->OnClick = notify(&TColor_Scan::NewMnuClick);
    OpenMnu->OnClick = notify(&TColor_Scan::OpenMnuClick);
    SaveMnu->OnClick = notify(&TColor_Scan::SaveMnuClick);
    SaveAsMnu->OnClick = notify(&TColor_Scan::SaveAsMnuClick);
    ToolBarMnu->OnClick = notify(&TColor_Scan::ToolBarMnuClick);
    HlpHints->OnClick = notify(&TColor_Scan::HlpHintsClick);
    HlpUsage->OnClick = notify(&TColor_Scan::HlpUsageClick);
    SBHelp->OnClick = notify(&TColor_Scan::SBHelpClick);
    HlpAbout->OnClick = notify(&TColor_Scan::HlpAboutClick);
    CopyCss1->OnClick = notify(&TColor_Scan::CopyCssClick);
    Undo1->OnClick = notify(&TColor_Scan::UndoClick);
    Redo1->OnClick = notify(&TColor_Scan::RedoClick);
    ContrastCheck1->OnClick = notify(&TColor_Scan::ContrastCheckClick);
    PickScreen1->OnClick = notify(&TColor_Scan::PickScreenClick);
    // The menu item and the speed button pick from the screen through the same handler.
    SBPick->OnClick = notify(&TColor_Scan::PickScreenClick);
    for (TMenuItem* notation : {CssHexMnu, CssRgbMnu, CssHslMnu, CssOklchMnu})
        notation->OnClick = notify(&TColor_Scan::CssNotationClick);
    CssPropertiesMnu->OnClick = notify(&TColor_Scan::CssPropertiesClick);

    for (const TChannelRow& channel : channels_) {
        // The lambdas hold references to rows of channels_, which stay valid while the window
        // lives; the bar's position argument is not used.
        channel.bar->OnScroll = [this, &channel](QObject*, TScrollCode code, int&) { channelScrolled(channel, code); };
        channel.hexBox->OnAccept = [this, &channel](QObject*) { hexTyped(channel); };
        channel.decimalBox->OnAccept = [this, &channel](QObject*) { decimalTyped(channel); };
    }

    // The sample lines cover much of the tile, and a click there means the tile.
    ColorPanel->OnClick = notify(&TColor_Scan::ColorPanelClick);
    for (TLabel* sample : {LblText, LblLink, LblVLink})
        sample->OnClick = notify(&TColor_Scan::ColorPanelClick);
    // The colour speed button and the Custom Color menu item open the same dialog as a click on
    // the tile.
    SBColor->OnClick = notify(&TColor_Scan::ColorPanelClick);
    CustomColor1->OnClick = notify(&TColor_Scan::ColorPanelClick);

    SBCopy->OnClick = notify(&TColor_Scan::SBCopyClick);
    CopyScheme1->OnClick = notify(&TColor_Scan::SBCopyClick);
    SBPaste->OnClick = notify(&TColor_Scan::SBPasteClick);
    PasteScheme1->OnClick = notify(&TColor_Scan::SBPasteClick);
    for (const TSchemeAttribute& attribute : attributes_) {
        // The slot is captured by value, so each lambda keeps its own attribute after the loop
        // moves on.
        const SchemeSlot slot = attribute.slot;
        attribute.button->OnClick = [this, slot](QObject*) { loadAttribute(slot); };
        const auto copy = [this, slot](QObject*) { copyAttribute(slot); };
        // A double click on the caption or the summary, or the attribute's Copy menu item, all
        // copy the same attribute.
        attribute.caption->OnDblClick = copy;
        attribute.summary->OnDblClick = copy;
        attribute.copyItem->OnClick = copy;
    }
}
