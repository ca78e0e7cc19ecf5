// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CssWriter.h"
#include "core/Exceptions.h"
#include "core/Scheme.h"
#include "core/SchemeRepair.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"

#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QUndoStack;
class TBackgroundJob;
class TColorDialog;
class TContrastForm;
class TEdit;
class TOpenDialog;
class TSaveDialog;
class TGroupBox;
class TLabel;
class TMainMenu;
class TMenuItem;
class TNotice;
class TPanel;
class TRadioButton;
class TScreenPicker;
class TSpeedButton;
class TTimer;

class TColor_Scan;

// What was loaded at start-up; written back at close when "&Save Settings" is off.
struct TStartupSnapshot {
    SchemeValues Colors; // at most six characters each
    int X = 0;
    int Y = 0;
    bool Hints = true;
};

// Everything a step of the scheme can change, and so what undo puts back:
// the four values as the strip shows them (even text a failed paste left)
// and as the preview shows them, the attribute being edited with its
// sliders and boxes, and the custom colours with the file Save writes.
struct TSchemeState {
    std::array<QString, 4> summaries;
    std::array<TColor, 4> colors;
    QChar active;
    std::array<int, 3> levels{};
    std::array<QString, 3> hex;
    std::array<QString, 3> decimal;
    QString working;
    QStringList customColors;
    QString colorFile;
    bool operator==(const TSchemeState&) const = default;
};

// One of the four attributes as the main window shows and edits it.
struct TSchemeAttribute {
    SchemeSlot slot;
    QChar letter; // ActiveProperty while it is being edited
    TRadioButton* button;
    TLabel* caption; // on the value strip, "BGColor #"
    TLabel* summary;
    TLabel* sample; // nullptr for the background, which is the tile itself
    TMenuItem* copyItem;
};

// One of the three channels: its slider, the two boxes that read its level
// out and take a typed one, and its caption.
struct TChannelRow {
    int (*levelOf)(TColor); // redOf, greenOf or blueOf
    TScrollBar* bar;
    TEdit* hexBox;
    TEdit* decimalBox;
    TLabel* caption;
};

// The one working window: tool bar, preview tile, channel sliders with their
// read-outs, the attribute buttons and the value strip. The scheme lives in
// these controls; there is no other copy of it.
class TColor_Scan : public TForm {
public:
    TColor_Scan();
    ~TColor_Scan() override;

    TColorDialog* ColorDlg;
    TMainMenu* MainMenu;
    TMenuItem* FileMnu;
    TMenuItem* NewMnu;
    TMenuItem* OpenMnu;
    TMenuItem* SaveMnu;
    TMenuItem* SaveAsMnu;
    TMenuItem* N2;
    TMenuItem* ExitMnu;
    TMenuItem* OptionsMnu;
    TMenuItem* SaveSettings;
    TMenuItem* HlpHints;
    TMenuItem* ToolBarMnu;
    TMenuItem* Help1;
    TMenuItem* HlpUsage;
    TMenuItem* HlpAbout;
    TSaveDialog* SaveDialog;
    TOpenDialog* OpenDialog;
    TTimer* TmrSplash;
    TMenuItem* Edit1;
    TMenuItem* CopyScheme1;
    TMenuItem* PasteScheme1;
    TMenuItem* CopyBackground1;
    TMenuItem* CopyText1;
    TMenuItem* CopyLink1;
    TMenuItem* CopyVLink1;
    TMenuItem* N1;
    TPanel* PnlMain;
    TPanel* PanelDigit;
    TLabel* TextLbl;
    TLabel* LblTextSum;
    TLabel* LinkLbl;
    TLabel* LblLinkSum;
    TLabel* VLinkLbl;
    TLabel* LblVlinkSum;
    TLabel* BGLbl;
    TLabel* LblBGSum;
    TGroupBox* GBProperty;
    TRadioButton* RBText;
    TRadioButton* RBLink;
    TRadioButton* RBVlink;
    TRadioButton* RBBGColor;
    TEdit* EditBlueDec;
    TEdit* EditBlueHex;
    TEdit* EditGreenHex;
    TEdit* EditGreenDec;
    TEdit* EditRedDec;
    TEdit* EditRedHex;
    TLabel* HexLbl;
    TLabel* DecLbl;
    TScrollBar* ScrollRed;
    TScrollBar* ScrollGreen;
    TScrollBar* ScrollBlue;
    TLabel* LabelBlueSlide;
    TLabel* LabelGreenSlide;
    TLabel* LabelRedSlide;
    TPanel* ColorPanel;
    TLabel* LblText;
    TLabel* LblLink;
    TLabel* LblVLink;
    TPanel* PanelSB;
    TSpeedButton* SBCopy;
    TSpeedButton* SBHelp;
    TSpeedButton* SBQuit;
    TSpeedButton* SBColor;
    TSpeedButton* SBPaste;
    TLabel* LblColor;
    TMenuItem* CustomColor1;
    // At the top of Edit: take a step of the scheme back, or do it again.
    TMenuItem* Undo1;
    TMenuItem* Redo1;
    TMenuItem* N6;
    void UndoClick(QObject* Sender);
    void RedoClick(QObject* Sender);
    QUndoStack* undoStack() const { return undoStack_; }

    // The scheme's state, read and written in this one place; writing it
    // runs no handler, as setting a control from code never does.
    TSchemeState schemeState() const;
    void restoreSchemeState(const TSchemeState& state);
    // Runs a change as one step that Undo takes back, named for the menu
    // ("Paste Scheme"); a change that changed nothing is no step. A change
    // that fails part way is a step for what it did, and its error goes on.
    void asStep(const QString& name, const std::function<void()>& change);

    TStartupSnapshot StartupSnapshot;

    // Built once from the named controls, in slot order; everything done to
    // all four attributes goes through it.
    const std::array<TSchemeAttribute, 4>& attributes() const { return attributes_; }
    const TSchemeAttribute& attribute(SchemeSlot slot) const { return attributes_[slotIndex(slot)]; }
    // Red, green, blue; built once like the attributes.
    const std::array<TChannelRow, 3>& channels() const { return channels_; }

    // At the end of Edit and Options, so the older items keep their places.
    TMenuItem* N3;
    TMenuItem* CopyCss1;
    TMenuItem* N4;
    TMenuItem* ContrastCheck1;
    // Made on first use, then the same window each time, opened beside this one.
    TContrastForm* ContrastForm = nullptr;
    void CopyCssClick(QObject* Sender);
    void ContrastCheckClick(QObject* Sender);

    // Edit, Apply Suggested Colors, after Copy Scheme as CSS: the nearest
    // scheme that passes the checks, for what the Contrast window keeps and
    // aims at (the background and AA until it is opened).
    TMenuItem* ApplySuggested1;
    // Restarted by every change; once the scheme rests the suggestion is
    // worked out by SuggestionJob on a thread of its own, so neither a
    // slider drag nor a key ever waits for it.
    TTimer* SuggestionTimer;
    TBackgroundJob* SuggestionJob;
    void ApplySuggestedClick(QObject* Sender);
    void SuggestionTimerTimer(QObject* Sender);
    // The one way a whole scheme comes in at once, from the menu command and
    // the Contrast window's Apply alike: all four colours as a paste takes
    // them, into the strip, the preview and its samples, the sliders and
    // boxes of the attribute being edited, the Contrast window and what
    // screen readers hear.
    void applySchemeColors(const SchemeColors& colors);
    const repair::Locks& repairLocks() const { return repairLocks_; }
    repair::Goal repairGoal() const { return repairGoal_; }
    void setRepairChoice(const repair::Locks& locks, repair::Goal goal);
    // For the scheme as it is now: worked out here if it changed since.
    const repair::Suggestion& suggestion();
    // Whether it is known without working it out.
    bool suggestionKnown() const { return suggestion_.has_value(); }
    // After the other Edit items and the other buttons: a colour taken from
    // anywhere on the screen for the attribute being edited.
    TMenuItem* PickScreen1;
    TSpeedButton* SBPick;
    TScreenPicker* ScreenPicker;
    void PickScreenClick(QObject* Sender);

    void ColorPanelClick(QObject* Sender);
    void OpenMnuClick(QObject* Sender);
    void SaveMnuClick(QObject* Sender);
    void SaveAsMnuClick(QObject* Sender);
    void ExitMnuClick(QObject* Sender);
    void NewMnuClick(QObject* Sender);
    void TextLblDblClick(QObject* Sender);
    void HlpAboutClick(QObject* Sender);
    void HlpUsageClick(QObject* Sender);
    void SBHelpClick(QObject* Sender);
    void SBQuitClick(QObject* Sender);
    void SBCopyClick(QObject* Sender);
    void ToolBarMnuClick(QObject* Sender);
    void SetBGColor();
    void SetTextColor();
    void SetLinkColor();
    void SetVLinkColor();
    void FormCreate(QObject* Sender);
    void RBBGColorClick(QObject* Sender);
    void RBTextClick(QObject* Sender);
    void RBLinkClick(QObject* Sender);
    void RBVlinkClick(QObject* Sender);
    void ScrollGreenScroll(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void ScrollBlueScroll(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void ScrollRedScroll(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void BGLblDblClick(QObject* Sender);
    void LinkLblDblClick(QObject* Sender);
    void VLinkLblDblClick(QObject* Sender);
    void SBPasteClick(QObject* Sender);
    // Each turns its option over; two calls in a row change nothing.
    void SwitchHints();
    void SwitchToolBar();
    // Applies the colours a scheme text carries; raises EConvertError at the
    // first value that is not hexadecimal, with the attributes before it applied.
    // `CaseKept` is the same text before the paste upper-cased it, from
    // which style sheets are read (CSS names keep their case).
    void ProcString(QString Text, const QString& CaseKept = QString());
    void SaveSettingsClick(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);
    void HlpHintsClick(QObject* Sender);
    void TmrSplashTimer(QObject* Sender);
    // Writes the settings file as closing does ("&Save Settings" honoured).
    void saveSettings();
    // Keeps the custom colours for the next run, as closing does, when they
    // changed since they were read at start.
    void keepCustomColors();

    // Options, CSS Format: the notation of Copy Scheme as CSS, one checked,
    // and whether the colours go into custom properties.
    TMenuItem* CssFormatMnu;
    TMenuItem* CssHexMnu;
    TMenuItem* CssRgbMnu;
    TMenuItem* CssHslMnu;
    TMenuItem* CssOklchMnu;
    TMenuItem* N5;
    TMenuItem* CssPropertiesMnu;
    void CssNotationClick(QObject* Sender);
    void CssPropertiesClick(QObject* Sender);
    CssFormat cssFormat() const;
    void setCssFormat(const CssFormat& format);

    // What the last paste took, in slot order, and the balloon that says so.
    const std::array<bool, 4>& pasteTaken() const { return pasteTaken_; }
    TNotice* pasteNotice() const { return pasteNotice_; }
    // After a paste: which attributes it took, or that it found no colours.
    void showPasteNotice();

private:
    void createControls();
    void createMenus();
    void createAttributeTable();
    void createChannelTable();
    void createUndoStack();
    void applyDesign();
    void applyTabOrder();
    void fitSummaries();
    void wireEvents();

    // The Set operation that ActiveProperty names; any other letter does nothing.
    void applyToActiveProperty();
    TColor sliderColor() const;
    // A slider's notification: the scroll itself, and the step it makes
    // once the interaction ends.
    void channelScrolled(const TChannelRow& channel, TScrollCode code);
    // The bar's level into its boxes, the working colour rebuilt from the
    // three hex boxes and handed to the attribute being edited.
    void scrollChannel(const TChannelRow& channel);
    // A colour taken whole, from the colour dialog or the screen: spread over
    // the sliders and boxes and given to the attribute being edited.
    void takeColor(TColor color);
    // The three hex boxes as one scheme value.
    QString hexBoxesColor() const;
    // Bar and both boxes at a level, with no handler run.
    void showLevel(const TChannelRow& channel, int level);
    // As if the slider, or all three, had been moved there.
    void moveChannelTo(const TChannelRow& channel, int level);
    void moveChannelsTo(TColor color);
    // A value typed into a box and entered: it moves the channel's slider
    // there and runs the slider's scroll handler. A whole colour typed into
    // a hex box moves all three.
    void hexTyped(const TChannelRow& channel);
    QString levelStepName(const TChannelRow& channel) const;
    void decimalTyped(const TChannelRow& channel);
    // The working colour into the attribute's summary, the sliders' colour
    // onto the preview.
    void applyWorkingColor(SchemeSlot slot);
    void loadAttribute(SchemeSlot slot);
    // What the preview shows for an attribute: the tile's colour or a sample's.
    TColor attributeColor(const TSchemeAttribute& attribute) const;
    void showAttributeColor(const TSchemeAttribute& attribute, TColor color);
    SchemeValues summaries() const;
    SchemeColors previewColors() const;
    void copyAttribute(SchemeSlot slot);
    // A stored colour that is not one keeps its design colour; the first
    // such error is returned for the caller to report.
    std::optional<EConvertError> loadSettings();
    // What the settings file gets for an attribute: always a colour.
    QString storedValue(const TSchemeAttribute& attribute) const;
    // The custom colours kept by the last run; the error of a kept file that
    // is not taken, for the caller to report.
    std::optional<Exception> loadKeptColors();
    // A stored position no screen shows goes to the middle of the primary one.
    void keepOnAScreen();
    void applyStoredOptions();
    // Brings an open Contrast window and the preview's description up to
    // the colours now shown.
    void schemeChanged();
    // The preview's accessible description: the scheme in words.
    void describePreview();
    // The bars' accessible descriptions name the attribute they now edit.
    void describeChannels(SchemeSlot slot);
    void placeContrastForm();
    // A short word about what just happened, by the value strip; it needs
    // no answer and goes by itself.
    void showNotice(const QString& text);
    void wireSuggestion();
    void wireRepairControls();
    // The scheme changed: the suggestion is worked out again once it rests.
    void suggestionStale();
    // In the background, unless it is known already.
    void workOutSuggestion();
    // A known suggestion into the menu item's state and an open Contrast window.
    void showSuggestion();

    std::array<TSchemeAttribute, 4> attributes_{};
    std::array<TChannelRow, 3> channels_{};
    QUndoStack* undoStack_ = nullptr;
    // The state before the slider interaction under way, if one is.
    std::optional<TSchemeState> sliderBefore_;
    void pushStep(const QString& name, const TSchemeState& before, const TSchemeState& after, int burst = -1);
    void asStep(const QString& name, const std::function<void()>& change, const TSchemeState& before);
    // The state before a value typed into a box of this channel was entered:
    // the box then read the bar's level, not the text typed.
    TSchemeState stateBeforeTyping(const TChannelRow& channel) const;
    void showUndoItems();
    // Where the Contrast window was last placed, to tell when it was moved.
    std::optional<QPoint> contrastPlacedAt_;
    bool contrastMoved_ = false;
    std::array<bool, 4> pasteTaken_{};
    TNotice* pasteNotice_ = nullptr;
    repair::Locks repairLocks_ = repair::defaultLocks;
    repair::Goal repairGoal_ = repair::Goal::AA;
    std::optional<repair::Suggestion> suggestion_;
    // Counts the scheme's changes, so an answer for an older one is let go.
    int suggestionRound_ = 0;
    // What the kept file holds, as read at start or last written.
    QStringList keptColors_;
    // A kept file that could not be taken is left alone for the whole run.
    bool keptColorsRefused_ = false;
};

// The one-letter marker of the attribute being edited: B, T, L or V.
extern QChar ActiveProperty;

extern TColor_Scan* Color_Scan;
