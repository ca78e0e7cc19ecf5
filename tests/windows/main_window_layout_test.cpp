// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"
#include "support/ShowWindow.h"
#include "support/ValueStrip.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <map>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Each test gets its own window, because gtest builds a new fixture per test; DoCreate runs
    // first, and the splash timer is then switched off so it cannot fire in the middle of a test.
    void SetUp() override
    {
        w.DoCreate();
        // Only this fixture's window loses its timer; DesignedStateShowsTheDefaultScheme checks on
        // a separate window that the timer runs from creation.
        w.TmrSplash->setEnabled(false);
    }

    TColor_Scan w;
};

// One designed control: its parent widget, its rectangle in that parent's coordinates, and the
// caption and hint it must carry, where an empty string means none.
struct Expected {
    const char* name;
    TControl* control;
    QWidget* parent;
    int left, top, width, height;
    const char* caption;
    const char* hint;
};

// Every row is checked against the live widget, so moving, resizing or re-parenting any control,
// or rewording a caption or hint, must be matched here; PanelSB's six 25-pixel buttons from x 2
// end at 2 + 6 × 25 − 1 = 151, inside its 153-pixel width.
TEST_F(MainWindowTest, EveryControlStandsWhereDesignedWithItsCaptionAndHint)
{
    // The one hint shared by all eight labels of the value strip.
    const char* copy = "Double-Click here to copy to clipboard!";
    const Expected expected[] = {
        {"PnlMain", w.PnlMain, w.client(), 0, 0, 412, 320, "", ""},
        // Wider by the sixth button; where it starts is as designed.
        {"PanelSB", w.PanelSB, w.PnlMain, -1, 1, 153, 25, "", ""},
        {"ColorPanel", w.ColorPanel, w.PnlMain, 32, 32, 345, 137, "", "Press Mouse Button here for Custom Colors!"},
        {"GBProperty", w.GBProperty, w.PnlMain, 288, 184, 89, 97, "Property", ""},
        {"PanelDigit", w.PanelDigit, w.PnlMain, 1, 294, 410, 25, "", "Current Scheme."},
        {"LblText", w.LblText, w.ColorPanel, 48, 32, 231, 16, "This is how regular text will appear.",
            "Basic text colors."},
        {"LblLink", w.LblLink, w.ColorPanel, 48, 56, 188, 16, "This is how links will appear.",
            "The color of places yet to be explored."},
        {"LblVLink", w.LblVLink, w.ColorPanel, 48, 80, 236, 16, "This is how visited links will appear.",
            "The color of places you have already visted."},
        {"HexLbl", w.HexLbl, w.PnlMain, 200, 176, 26, 16, "Hex", "Hexagonal value."},
        {"DecLbl", w.DecLbl, w.PnlMain, 240, 176, 25, 16, "Dec", "Decimal Value."},
        {"LabelRedSlide", w.LabelRedSlide, w.PnlMain, 29, 196, 26, 16, "Red", ""},
        // Grown a pixel to the left for its ring; it still ends where it was.
        {"LabelGreenSlide", w.LabelGreenSlide, w.PnlMain, 18, 227, 40, 16, "Green", ""},
        {"LabelBlueSlide", w.LabelBlueSlide, w.PnlMain, 28, 259, 30, 16, "Blue", ""},
        {"ScrollRed", w.ScrollRed, w.PnlMain, 64, 192, 121, 25, "", "Change Red color level."},
        {"ScrollGreen", w.ScrollGreen, w.PnlMain, 64, 224, 121, 25, "", "Change Green color level."},
        {"ScrollBlue", w.ScrollBlue, w.PnlMain, 64, 256, 121, 25, "", "Change Blue color level."},
        {"EditRedHex", w.EditRedHex, w.PnlMain, 200, 192, 26, 25, "00", "Red hexadecimal value."},
        {"EditGreenHex", w.EditGreenHex, w.PnlMain, 200, 224, 26, 25, "00", "Green hexadecimal value."},
        {"EditBlueHex", w.EditBlueHex, w.PnlMain, 200, 256, 26, 25, "00", "Blue hexadecimal value."},
        {"EditRedDec", w.EditRedDec, w.PnlMain, 240, 192, 33, 24, "0", "Red decimal value."},
        {"EditGreenDec", w.EditGreenDec, w.PnlMain, 240, 224, 33, 24, "0", "Green decimal value."},
        {"EditBlueDec", w.EditBlueDec, w.PnlMain, 240, 256, 33, 24, "0", "Blue decimal value."},
        {"LblColor", w.LblColor, w.PnlMain, 176, 8, 48, 16, "000000", ""},
        // Room for the bold caption and its focus box inside the group's frame.
        {"RBBGColor", w.RBBGColor, w.GBProperty, 8, 17, 79, 19, "BGColor", "Change background color."},
        {"RBText", w.RBText, w.GBProperty, 8, 37, 57, 17, "Text", "Change text color."},
        {"RBLink", w.RBLink, w.GBProperty, 8, 57, 60, 17, "Link", "Change link color."},
        {"RBVlink", w.RBVlink, w.GBProperty, 8, 77, 60, 17, "VLink", "Change visted link color."},
        // The values are as wide as six of the face's widest digit.
        {"BGLbl", w.BGLbl, w.PanelDigit, 3, 4, 59, 13, "BGColor #", copy},
        {"LblBGSum", w.LblBGSum, w.PanelDigit, 62, 4, 51, 13, "000000", copy},
        {"TextLbl", w.TextLbl, w.PanelDigit, 121, 4, 38, 13, "Text #", copy},
        {"LblTextSum", w.LblTextSum, w.PanelDigit, 159, 4, 51, 13, "FFFFFF", copy},
        {"LinkLbl", w.LinkLbl, w.PanelDigit, 217, 4, 37, 13, "Link #", copy},
        {"LblLinkSum", w.LblLinkSum, w.PanelDigit, 254, 4, 51, 13, "008080", copy},
        {"VLinkLbl", w.VLinkLbl, w.PanelDigit, 310, 4, 45, 13, "VLink #", copy},
        {"LblVlinkSum", w.LblVlinkSum, w.PanelDigit, 355, 4, 51, 13, "00FFFF", copy},
        {"SBCopy", w.SBCopy, w.PanelSB, 2, 0, 25, 25, "", "Copy Color Schemet to Windows Clipboard."},
        {"SBPaste", w.SBPaste, w.PanelSB, 27, 0, 25, 25, "", "Paste colors from clipboard."},
        {"SBColor", w.SBColor, w.PanelSB, 52, 0, 25, 25, "", "View custom colors."},
        {"SBHelp", w.SBHelp, w.PanelSB, 77, 0, 25, 25, "", "Help.  What's going on here?"},
        {"SBQuit", w.SBQuit, w.PanelSB, 102, 0, 25, 25, "", "Bye! Bye!"},
        {"SBPick", w.SBPick, w.PanelSB, 127, 0, 25, 25, "", "Pick a colour from the screen"},
    };
    for (const Expected& e : expected) {
        // Names the row in every failure message, since the same four checks run for each control.
        SCOPED_TRACE(e.name);
        // Pointer comparison; PnlMain sits in the window's client widget and everything else sits
        // in a panel or the group box.
        EXPECT_EQ(e.control->widget().parentWidget(), e.parent);
        // geometry() is relative to the parent checked above, so a control moved to another parent
        // needs new numbers even if it looks the same on screen.
        EXPECT_EQ(e.control->widget().geometry(), QRect(e.left, e.top, e.width, e.height));
        // Compared as Latin-1, so the expected captions must stay plain ASCII; "00" and "0" are
        // the boxes' designed starting text.
        EXPECT_EQ(e.control->caption(), QLatin1String(e.caption));
        EXPECT_EQ(e.control->hint(), QLatin1String(e.hint));
    }
}

// Only the fixed geometry limits the captions, so a font or style with wider glyphs shows up here
// before it clips text on screen.
TEST_F(MainWindowTest, NoCaptionOfTheFixedLayoutIsClipped)
{
    // findChildren reaches every TLabel at any depth, including the samples in ColorPanel and the
    // value strip in PanelDigit.
    for (TLabel* label : w.findChildren<TLabel*>()) {
        SCOPED_TRACE(label->caption().toStdString());
        const QFontMetrics metrics(label->font());
        // The caption's advance in the label's own font must fit its width; "BGColor #" must fit
        // in 59 pixels, for example.
        EXPECT_LE(metrics.horizontalAdvance(label->caption()), label->width());
        // Only the ascent is held to the height, so descenders may reach past a 13-pixel label.
        EXPECT_LE(metrics.ascent(), label->height());
    }
    for (TRadioButton* button : w.findChildren<TRadioButton*>()) {
        SCOPED_TRACE(button->caption().toStdString());
        // The option is filled from the button and its caption, as the style would fill it for
        // painting, so the rectangle below is the one actually used.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->caption();
        // The contents rectangle is the space right of the indicator, where the caption is drawn.
        const QRect text = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        // The ink, not the advance: a bitmap glyph's advance ends in a blank column.
        EXPECT_LE(QFontMetrics(button->font()).boundingRect(button->caption()).right(), text.width());
    }
}

TEST_F(MainWindowTest, TheValueStripShowsEverySixDigitValueWhole)
{
    // The check lives in the support code, so the main window and other tests share one rule for
    // the strip.
    EXPECT_TRUE(valueStripShowsEveryDigitWhole(w));
}

// The caption with its focus box, where the style draws them.
QRect focusBoxOf(const TRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->caption();
    // The focus flag is set so the style returns the box it would draw with focus, whether or not
    // the button has focus now.
    option.state |= QStyle::State_HasFocus;
    return button->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, button);
}

// The bold caption of RBBGColor is the widest case, which is why that button was made 79 by 19 in
// the layout table.
TEST_F(MainWindowTest, BoldCaptionAndItsFocusBoxStayInsideTheButtonAndTheGroupFrame)
{
    // Styles lay out their rectangles once the window is shown, so the checks run on the shown
    // window; ASSERT stops the test if it could not be shown.
    ASSERT_TRUE(showAndActivate(w));
    for (TRadioButton* button : {w.RBBGColor, w.RBText, w.RBLink, w.RBVlink}) {
        SCOPED_TRACE(button->caption().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->caption();
        const QRect contents = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        // Places the caption left-aligned and vertically centred in the contents, as the style
        // paints it, giving the rectangle the focus box surrounds.
        const QRect text = button->style()->itemTextRect(
            QFontMetrics(button->font()), contents, Qt::AlignLeft | Qt::AlignVCenter, true, button->caption());
        // The ink, a pixel short of the edge; the box a pixel around the text.
        EXPECT_LT(contents.left() + QFontMetrics(button->font()).boundingRect(button->caption()).right(),
            button->width() - 1);
        // Grown by one pixel on every side, which is the room the focus box needs around the
        // caption.
        EXPECT_TRUE(button->rect().contains(text.adjusted(-1, -1, 1, 1)))
            << "no room for the focus box around the caption";
        // The style's own focus rectangle must also fit, in case it draws more than a pixel around
        // the text.
        EXPECT_TRUE(button->rect().contains(focusBoxOf(button)));
        // The frame's lines are the group's last two columns.
        EXPECT_LT(button->geometry().right(), w.GBProperty->width() - 2) << "the button runs into the group's frame";
    }
    // The taller first button must not overlap the next: RBBGColor covers y 17 to 17 + 19 − 1 =
    // 35, and RBText starts at 37.
    EXPECT_LT(w.RBBGColor->geometry().bottom(), w.RBText->geometry().top());
}

TEST_F(MainWindowTest, WindowIsFixedWithCloseBoxOnlyAndAnUndecoratedCaption)
{
    // Both the control's caption and Qt's window title are checked, since either could be set
    // without the other.
    EXPECT_EQ(w.caption(), QStringLiteral("Huewise"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Huewise"));
    // The client area has PnlMain's designed 412 by 320 before the window is shown.
    EXPECT_EQ(w.clientWidth(), 412);
    EXPECT_EQ(w.clientHeight(), 320);
    EXPECT_FALSE(w.windowIcon().isNull());
    // Only the close box may be asked for; minimize and maximize hints must be absent.
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ASSERT_TRUE(showAndActivate(w));
    // Equal minimum and maximum sizes are what keep the window fixed once shown.
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the window must not be resizable";
    // Checked again once shown, so frame or menu bar do not eat into the designed client area.
    EXPECT_EQ(w.client()->size(), QSize(412, 320));
}

TEST_F(MainWindowTest, DesignedStateShowsTheDefaultScheme)
{
    // 'B' is the attribute letter for the background, which goes with RBBGColor being the one
    // checked button.
    EXPECT_EQ(ActiveProperty, u'B');
    EXPECT_TRUE(w.RBBGColor->checked());
    EXPECT_FALSE(w.RBText->checked() || w.RBLink->checked() || w.RBVlink->checked());
    // LblColor exists in the layout but is hidden as long as the window shows it.
    EXPECT_FALSE(w.LblColor->isVisibleTo(&w));
    EXPECT_EQ(w.ColorPanel->color(), clBlack);
    // Each sample label sits on the black page in its own colour; the two link samples are
    // underlined.
    const struct {
        TLabel* sample;
        TColor fontColor;
        bool underline;
    } samples[] = {{w.LblText, clWhite, false}, {w.LblLink, clTeal, true}, {w.LblVLink, clAqua, true}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s.sample->caption().toStdString());
        EXPECT_EQ(s.sample->color(), clBlack);
        EXPECT_EQ(s.sample->fontColor(), s.fontColor);
        EXPECT_TRUE(s.sample->font().bold());
        EXPECT_EQ(s.sample->font().underline(), s.underline);
        // Each sample shows its own hint and does not take the setting from its parent.
        EXPECT_TRUE(s.sample->showHint());
        EXPECT_FALSE(s.sample->parentShowHint());
    }
    // The three bars run over one byte, 0 to 255, moving by one per arrow step and 16 per page.
    for (TScrollBar* bar : {w.ScrollRed, w.ScrollGreen, w.ScrollBlue}) {
        EXPECT_EQ(bar->min(), 0);
        EXPECT_EQ(bar->max(), 255);
        EXPECT_EQ(bar->position(), 0);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 16);
    }
    // The boxes take typed values; a hex box has room for "#RRGGBB" and
    // for a CSS colour value such as "color-mix(in oklab, steelblue 40%, white)".
    for (TEdit* edit : {w.EditRedHex, w.EditGreenHex, w.EditBlueHex, w.EditRedDec, w.EditGreenDec, w.EditBlueDec})
        EXPECT_FALSE(edit->isReadOnly());
    // Room for a whole CSS colour value, as the comment above says; a decimal box holds at most
    // "255".
    EXPECT_EQ(w.EditRedHex->maxLength(), 120);
    EXPECT_EQ(w.EditBlueDec->maxLength(), 3);
    // 5000 ms.
    EXPECT_EQ(w.TmrSplash->interval(), 5000);
    // A new temporary window, untouched by this fixture's SetUp, shows the timer's state as
    // created; it is destroyed at the end of the statement.
    EXPECT_TRUE(TColor_Scan().TmrSplash->enabled()) << "the hand-over timer runs from creation";
}

TEST_F(MainWindowTest, OnlyBGColorIsBold)
{
    EXPECT_TRUE(w.RBBGColor->font().bold());
    // The bold button keeps black text; only the weight sets it apart.
    EXPECT_EQ(w.RBBGColor->fontColor(), clBlack);
    for (TRadioButton* button : {w.RBText, w.RBLink, w.RBVlink})
        EXPECT_FALSE(button->font().bold()) << button->caption().toStdString();
    // Drawn differently too, not just flagged.
    const QFontMetrics bold(w.RBBGColor->font());
    const QFontMetrics plain(w.RBText->font());
    // The same word must measure differently, which shows that the bold flag reached the font
    // actually used for drawing.
    EXPECT_NE(bold.horizontalAdvance(QStringLiteral("Text")), plain.horizontalAdvance(QStringLiteral("Text")));
}

// Only the checked radio button is a tab stop; the other three are skipped, and so are the labels
// and toolbar.
TEST_F(MainWindowTest, TabCyclesThroughTheCheckedButtonTheThreeBarsAndThenTheBoxes)
{
    ASSERT_TRUE(showAndActivate(w));
    w.RBBGColor->setFocus();
    // The cycle below starts from a known widget; if focus could not be set, the rest would be
    // meaningless.
    ASSERT_EQ(QApplication::focusWidget(), w.RBBGColor);
    // The boxes come after the bars, a column at a time.
    const QWidget* expected[] = {w.ScrollRed, w.ScrollGreen, w.ScrollBlue, w.EditRedHex, w.EditGreenHex, w.EditBlueHex,
        w.EditRedDec, w.EditGreenDec, w.EditBlueDec, w.RBBGColor, w.ScrollRed};
    // Each Tab goes to the widget that has focus now; the last two entries show the wrap from
    // EditBlueDec back to RBBGColor and on to ScrollRed.
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // After choosing another attribute, that button is the stop instead.
    QTest::mouseClick(w.RBLink, Qt::LeftButton, {}, QPoint(6, 8));
    w.EditBlueDec->setFocus();
    // From the last box, Tab wraps straight to the newly checked button.
    QTest::keyClick(w.EditBlueDec, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.RBLink);
}

// Each toolbar button has a fixed number of images in its glyph bitmap, two or four.
TEST_F(MainWindowTest, ToolBarButtonsCarryTheirGlyphs)
{
    const struct {
        TSpeedButton* button;
        int images;
    } buttons[] = {{w.SBCopy, 2}, {w.SBPaste, 2}, {w.SBColor, 4}, {w.SBHelp, 2}, {w.SBQuit, 4}, {w.SBPick, 2}};
    for (const auto& b : buttons)
        EXPECT_EQ(b.button->numGlyphs(), b.images) << b.button->hint().toStdString();
}

// A plain TEST without the fixture, so DoCreate never runs and the check marks are the designed
// ones.
TEST(MainWindowMenus, HoldTheirItemsInOrderWithTheDesignedCheckMarks)
{
    // As designed: the creation handler has not loaded the stored options yet.
    TColor_Scan w;
    // One menu entry: its caption with '&' before the access key, its hint, and whether it is
    // checked; "-" stands for a separator.
    struct Item {
        const char* caption;
        const char* hint;
        bool checked;
    };
    const struct {
        TMenuItem* menu;
        const char* caption;
        const char* hint;
        std::vector<Item> items;
        // Our own additions that stand before the designed items.
        std::vector<Item> leading = {};
    } menus[] = {
        {w.FileMnu, "&File", "Open Custom Color File.",
            {{"&New", "Reset custom colors.", false}, {"&Open...", "Load custom color file.", false},
                {"&Save", "Save Custom Color File.", false}, {"Save &As...", "Create New Custom Color File.", false},
                {"-", "", false}, {"E&xit", "Bye Bye!", false}}},
        {w.Edit1, "&Edit", "",
            {{"&Copy Scheme", "Copy Color Scheme to Clipboard.", false},
                {"&Paste Scheme", "Paste Color Scheme from Clipboard.", false}, {"C&ustom Color", "", false},
                {"-", "", false}, {"Copy &Background", "Copy Background Color to Clipboard.", false},
                {"Copy &Text", "Copy Text Color to Clipboard.", false},
                {"Copy &Link", "Copy Link Color to Clipboard.", false},
                {"Copy &VLink", "Copy VLink Color to Clipboard.", false}},
            {{"U&ndo", "Take back the last change of the scheme.", false},
                {"&Redo", "Make again the change taken back.", false}, {"-", "", false}}},
        {w.OptionsMnu, "&Options", "",
            {{"&Hint Balloons", "", false}, {"&Save Settings", "", true}, {"&ToolBar", "", true}}},
        {w.Help1, "&Help", "", {{"&Usage", "", false}, {"&About...", "", false}}},
    };
    const std::vector<TMenuItem*>& bar = w.MainMenu->items();
    // Exactly four top menus, or the index loop below would read past one of the two lists.
    ASSERT_EQ(bar.size(), std::size(menus));
    for (std::size_t m = 0; m < std::size(menus); ++m) {
        const auto& menu = menus[m];
        // The menu must stand at its designed place in the bar.
        EXPECT_EQ(bar[m], menu.menu);
        EXPECT_EQ(menu.menu->caption(), QLatin1String(menu.caption));
        EXPECT_EQ(menu.menu->hint(), QLatin1String(menu.hint));
        // The QMenuBar must hold the same actions in the same order, or the bar on screen would
        // differ from the item list.
        EXPECT_EQ(w.MainMenu->bar()->actions().at(static_cast<int>(m)), menu.menu->action());
        // Our own additions may follow, after a separator, at the end.
        std::vector<Item> expected = menu.leading;
        // Leading items first, then the designed ones; for Edit that gives 3 + 8 = 11 items that
        // must match in order.
        expected.insert(expected.end(), menu.items.begin(), menu.items.end());
        const auto& items = menu.menu->items();
        // Fewer items than designed stops the check of this menu, since the index loop would go
        // out of range.
        ASSERT_GE(items.size(), expected.size()) << menu.caption;
        // Extra items are allowed only after a separator at the first index past the expected
        // ones.
        if (items.size() > expected.size()) {
            EXPECT_TRUE(items[expected.size()]->action()->isSeparator()) << menu.caption;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].caption);
            EXPECT_EQ(items[i]->caption(), QLatin1String(expected[i].caption));
            EXPECT_EQ(items[i]->hint(), QLatin1String(expected[i].hint));
            EXPECT_EQ(items[i]->checked(), expected[i].checked);
            // A separator must be an entry whose caption is exactly "-", and only those entries
            // may be separators.
            EXPECT_EQ(items[i]->action()->isSeparator(), expected[i].caption == std::string("-"));
        }
    }
}

TEST(MainWindowMenus, NoTwoItemsOfAMenuShareAnAccessKey)
{
    // Qt only moves between the items that share a key, so Alt+E, P would
    // no longer paste at once.
    TColor_Scan w;
    // The bar's own items form the first group, because Alt plus a letter chooses among them too.
    std::vector<std::vector<TMenuItem*>> menus{w.MainMenu->items()};
    for (TMenuItem* menu : w.MainMenu->items())
        menus.push_back(menu->items());
    for (const auto& items : menus) {
        // Maps each access key, as one combined key code, to the first caption that used it.
        std::map<int, QString> taken;
        for (TMenuItem* item : items) {
            // The key is Alt with the letter after '&': "&Copy Scheme" gives Alt+C and "C&ustom
            // Color" gives Alt+U, so they do not clash.
            const QKeySequence key = QKeySequence::mnemonic(item->caption());
            // Separators and captions without '&' have no access key and cannot clash.
            if (key.isEmpty())
                continue;
            // emplace leaves the map as it was on a duplicate and points to the earlier entry,
            // whose caption the failure then names.
            const auto [at, fresh] = taken.emplace(key[0].toCombined(), item->caption());
            EXPECT_TRUE(fresh) << item->caption().toStdString() << " shares its key with " << at->second.toStdString();
        }
    }
}

} // namespace
