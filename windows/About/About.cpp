// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/About/About.h"

#include "art/NameLetters.h"
#include "art/ProgramArt.h"
#include "platform/BitBtn.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"

#include <QFontMetrics>
#include <algorithm>

// Builds the modeless About box: the constructor creates every control, lays them out from one
// design table, sets the finishing touches and then wires the OK button to close it.
// createControls has to run before applyDesign, since the design and the later calls all work on
// the pointers it fills. Every label and the picture sit on one bevelled panel, and the OK button
// sits below it on the client area. Seven of the labels each show one letter of the program's name
// in its own colour, set tightly from a fixed left edge.
TAboutBox* AboutBox = nullptr;

namespace {

// The panel's blue (red 0, green 0, blue 149) and the terms' green.
constexpr TColor panelBlue = 9764864;
constexpr TColor termsGreen = 4225024;

constexpr TFontDesign captionFont{"MS Sans Serif", 11, fsBold};
constexpr TFontDesign contactFont{"System", 13, fsBold};

// The left edge of the first name letter; the letters share the top of 22 with the first caption.
constexpr int firstLetterLeft = 200;
// Closer than the letters are wide: the name is set tight, each letter
// overlapping the next one's box.
constexpr int letterStep = 8;

} // namespace

TAboutBox::TAboutBox()
{
    // The controls must exist before the design or the OK handler can be applied to them.
    createControls();
    applyDesign();
    OKButton->OnClick = [this](QObject* sender) { OKButtonClick(sender); };
}

void TAboutBox::createControls()
{
    // Every label and the picture are children of Panel1; only the OK button lies outside it.
    Panel1 = new TPanel(client());
    ProgramIcon = new TImage(Panel1);
    // Fifteen labels; Label1 and Label4 to Label9 become the seven name letters placed below.
    for (TLabel** label : {&Label1, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &ProductName, &Version,
             &Label2, &Label12, &Comments, &Label13, &LblAddress1, &LblAddress2})
        *label = new TLabel(Panel1);
    OKButton = new TBitBtn(client());
}

void TAboutBox::applyDesign()
{
    ::applyDesign(*this,
        {
            .caption = QStringLiteral("About"),
            .icon = programIcon(),
            .borderStyle = TBorderStyle::bsDialog,
            .position = TPosition::poScreenCenter,
            .clientWidth = 298,
            .clientHeight = 231,
            .font = {"System", 13},
            .accessibleDescription = QStringLiteral("Huewise 1.3 by the Huewise team. Enter or Escape closes it."),
        },
        {
            {Panel1, {8, 8, 281, 191}, {}, {}, {"About Huewise", {}, QAccessible::Grouping}, TFontDesign{"System", 13},
                {}, panelBlue},
            {ProductName, {112, 22, 87, 13}, "Program Name:", {}, {}, captionFont, {}, clBlack},
            {Version, {112, 48, 47, 13}, "Version:", {}, {}, captionFont, {}, clBlack},
            {Label2, {160, 48, 111, 13}, "1.3 for Windows 95", {}, {}, captionFont, {}, clBlack},
            // The panel's font and colour.
            {Label12, {112, 72, 123, 16}, "by the Huewise team"},
            {Comments, {48, 109, 188, 26}, "Free to use and to give away, with no warranty of any kind.", {}, {},
                TFontDesign{"MS Sans Serif", 12, fsBold}, {}, termsGreen},
            {Label13, {36, 137, 201, 16}, "E-mail: huewise@example.org", {}, {}, contactFont, {}, panelBlue},
            {LblAddress1, {44, 153, 156, 16}, "12 Palette Lane", {}, {}, contactFont, {}, panelBlue},
            {LblAddress2, {82, 169, 138, 16}, "Colourton CT1 2AB", {}, {}, contactFont, {}, panelBlue},
            {OKButton, {111, 202, 77, 27}, "OK", {}, {}, captionFont, {}, clBlack},
        });

    // Escape closes the box, as its accessible description says, while Enter reaches the default
    // OK button.
    closeOnEscape(*this);
    // A raised inner and lowered outer bevel frame the panel.
    Panel1->setBevelInner(TBevelCut::bvRaised);
    Panel1->setBevelOuter(TBevelCut::bvLowered);

    placeProgramPicture(ProgramIcon);

    // The terms line is centred and wraps inside its box instead of running past the panel.
    Comments->setAlignment(TAlignment::taCenter);
    Comments->setWordWrap(true);

    const NameLetter name[] = {
        {Label1, u'H', clMaroon},
        {Label4, u'u', clGreen},
        {Label5, u'e', clOlive},
        {Label6, u'w', clNavy},
        {Label7, u'i', clPurple},
        {Label8, u's', clTeal},
        {Label9, u'e', clRed},
    };
    // Bold italic, so the letters differ from the bold captions that use the same face and size.
    const QFont letterFont = makeFont(QStringLiteral("MS Sans Serif"), 11, fsBold | fsItalic);
    // Each letter gets the font's line height and starts letterStep pixels right of the one
    // before, from x 200 and top 22.
    placeNameLetters(name, letterFont, firstLetterLeft, 22, QFontMetrics(letterFont).height(), letterStep);

    // The glyph is loaded from the program's resources.
    OKButton->setGlyph(QPixmap(QStringLiteral(":/glyphs/ok.xpm")));
    // The OK kind is the default button: Enter presses it.
    OKButton->setDefault(true);
    // The window's active control: it has the focus whenever the box opens.
    OKButton->setFocus();
}

void TAboutBox::OKButtonClick(QObject*)
{
    // Clicking OK closes the box in the same way as Escape.
    Close();
}
