// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>
#include <QToolTip>

namespace {

// Drives a TColor_Scan through real clicks and keys on its hex and decimal boxes, then checks what
// the sliders, boxes, summary captions and SchemeView show. SetUp gives each test a fresh window.
// typeInto clicks the box from elsewhere so that its text is selected and the keys replace it. A
// value goes in only when Enter, Tab or a click elsewhere enters it. The cases cover whole colours
// spread over three channels, refused keys that get a tooltip and no dialog, Escape, unfinished
// text, the paste and copy keys, and a menu command that enters pending text first.
class TypedValuesTest : public ::testing::Test {
protected:
    // The window is only started here; tests that need a tooltip or an active window call
    // showAndActivate themselves.
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    // A click into the box from elsewhere, which selects what it holds, then the keys.
    void typeInto(TEdit* box, const QString& keys)
    {
        // A click into a box that has the focus already only moves the cursor.
        if (box->hasFocus())
            w.RBBGColor->setFocus();
        // The point (5, 8) lies inside the box. The asserts below stop this helper if the click
        // did not leave the box focused with its text selected, because the keys would then be
        // inserted rather than replace the value.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_TRUE(box->hasSelectedText()) << "the click did not select the box";
        QTest::keyClicks(box, keys);
    }

    // Clicking a radio button makes its attribute the one the sliders and boxes edit, as the text
    // case below relies on.
    void choose(TRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8)); }

    // Joins the three hex boxes, so after #336699 is entered this reads 336699, the same form as a
    // summary caption.
    QString hexColumn() const { return w.EditRedHex->text() + w.EditGreenHex->text() + w.EditBlueHex->text(); }
    // Joins the decimal boxes with slashes, so 33, 66 and 99 in the hex boxes read as 51/102/153.
    QString decimalColumn() const
    {
        return w.EditRedDec->text() + u'/' + w.EditGreenDec->text() + u'/' + w.EditBlueDec->text();
    }

    TColor_Scan w;
};

TEST_F(TypedValuesTest, EnteredHexValueIsTheSliderMovedThere)
{
    // The same level reached with the slider's own keys, in a second window.
    TColor_Scan moved;
    ASSERT_TRUE(startAlone(moved));
    moved.ScrollGreen->setFocus();
    QTest::keyClick(moved.ScrollGreen, Qt::Key_Home);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(moved.ScrollGreen, Qt::Key_PageDown);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(moved.ScrollGreen, Qt::Key_Right);
    // Seven PageDown and fifteen Right presses from Home must land on 127, so the second window
    // holds the level that 7F names.
    ASSERT_EQ(moved.ScrollGreen->position(), 127);

    ASSERT_TRUE(showAndActivate(w));
    typeInto(w.EditGreenHex, QStringLiteral("7f"));
    QTest::keyClick(w.EditGreenHex, Qt::Key_Return);
    EXPECT_EQ(SchemeView::of(w), SchemeView::of(moved));
    // Lowercase 7f is shown back as 7F, and as 127 in decimal. The background summary reads 007F00
    // because green is the middle pair.
    EXPECT_EQ(w.EditGreenHex->text(), QStringLiteral("7F"));
    EXPECT_EQ(w.EditGreenDec->text(), QStringLiteral("127"));
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("007F00"));
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, EnterTabOrAClickElsewhereEntersTheValue)
{
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"Enter", [&] { QTest::keyClick(w.EditRedDec, Qt::Key_Enter); }},
        {"Tab", [&] { QTest::keyClick(w.EditRedDec, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { QTest::keyClick(w.EditRedDec, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the checked attribute button", [&] { choose(w.RBBGColor); }},
        // The strip's caption takes no focus; the click enters the value all the same.
        {"a click on the value strip", [&] { QTest::mouseClick(w.TextLbl, Qt::LeftButton, {}, QPoint(10, 6)); }},
    };
    // Each way gets the next level, 200 to 204, so a way that entered nothing would leave the
    // previous level and fail; 200 is C8 in hex.
    int level = 200;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const int blue = w.ScrollBlue->position();
        const int red = w.ScrollRed->position();
        typeInto(w.EditRedDec, QString::number(level));
        EXPECT_EQ(w.ScrollRed->position(), red) << "the value went in before it was entered";
        way.leave();
        EXPECT_EQ(w.ScrollRed->position(), level);
        EXPECT_EQ(w.EditRedHex->text(), QString::number(level, 16).toUpper());
        EXPECT_EQ(w.EditRedDec->text(), QString::number(level));
        // The background is edited by default and its summary starts with red's pair, so 200 shows
        // C8 at its left.
        EXPECT_EQ(w.LblBGSum->caption().left(2), QString::number(level, 16).toUpper());
        EXPECT_EQ(w.ScrollBlue->position(), blue);
        expectInvariantAtRest(w);
        ++level;
    }
}

TEST_F(TypedValuesTest, EscapeRestoresTheBoxAndChangesNothing)
{
    // Link is chosen so the boxes show its 008080. Escape must bring back blue's 80 from the link,
    // not the background's 00.
    choose(w.RBLink);
    const SchemeView before = SchemeView::of(w);
    typeInto(w.EditBlueHex, QStringLiteral("12"));
    EXPECT_EQ(w.EditBlueHex->text(), QStringLiteral("12"));
    QTest::keyClick(w.EditBlueHex, Qt::Key_Escape);
    EXPECT_EQ(w.EditBlueHex->text(), QStringLiteral("80"));
    // Nothing left to enter when the focus moves on.
    QTest::keyClick(w.EditBlueHex, Qt::Key_Tab);
    EXPECT_EQ(SchemeView::of(w), before);
}

TEST_F(TypedValuesTest, AWholeColourInAHexBoxSpreadsOverTheThreeChannels)
{
    const struct {
        const char* typed;
        TEdit* TColor_Scan::*box;
        const char* scheme;
    } cases[] = {
        {"#336699", &TColor_Scan::EditRedHex, "336699"},
        {"aaff7f", &TColor_Scan::EditGreenHex, "AAFF7F"},
        {"#369", &TColor_Scan::EditBlueHex, "336699"},
        {"#FA0", &TColor_Scan::EditRedHex, "FFAA00"},
    };
    // Text is chosen once before the loop, so every case edits the text colour and its expected
    // view starts from the state the previous case left.
    choose(w.RBText);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SchemeView expected = SchemeView::of(w);
        typeInto(w.*c.box, QLatin1String(c.typed));
        QTest::keyClick(w.*c.box, Qt::Key_Return);
        const QString scheme = QLatin1String(c.scheme);
        // The expected levels come from the pairs of the scheme string. The three-digit forms
        // double each digit, so #369 becomes 336699 and #FA0 becomes FFAA00.
        const TColor value = rgbColor(scheme.mid(0, 2).toInt(nullptr, 16), scheme.mid(2, 2).toInt(nullptr, 16),
            scheme.mid(4, 2).toInt(nullptr, 16));
        // Only these fields are changed, so any change to the background or link entries fails the
        // compare.
        expected.summaries[1] = scheme;
        expected.sampleFonts[0] = value;
        for (int i = 0; i < 3; ++i) {
            expected.hex[i] = scheme.mid(2 * i, 2);
            expected.levels[i] = scheme.mid(2 * i, 2).toInt(nullptr, 16);
            expected.decimal[i] = QString::number(expected.levels[i]);
        }
        expected.working = scheme;
        // Only the text colour changes: the attribute being edited.
        EXPECT_EQ(SchemeView::of(w), expected);
        expectInvariantAtRest(w);
    }
}

TEST_F(TypedValuesTest, TabFromBoxToBoxFillsAColumn)
{
    typeInto(w.EditRedHex, QStringLiteral("33"));
    // Tab moves from red hex to green hex and selects it, so the keys replace its 00.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.EditGreenHex);
    QTest::keyClicks(w.EditGreenHex, QStringLiteral("66"));
    QTest::keyClick(w.EditGreenHex, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.EditBlueHex);
    QTest::keyClicks(w.EditBlueHex, QStringLiteral("99"));
    QTest::keyClick(w.EditBlueHex, Qt::Key_Tab);
    // Leaving blue with Tab enters 336699, and the focus goes on to the red decimal box.
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("336699"));
    EXPECT_EQ(decimalColumn(), QStringLiteral("51/102/153"));
    ASSERT_EQ(QApplication::focusWidget(), w.EditRedDec);
    // Typed over, as Tab selects the box.
    QTest::keyClicks(w.EditRedDec, QStringLiteral("255"));
    QTest::keyClick(w.EditRedDec, Qt::Key_Return);
    // 255 is FF, so only red's pair changes: FF6699.
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("FF6699"));
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, InvalidTextIsRefusedInPlaceWithNoBox)
{
    const struct {
        TEdit* TColor_Scan::*box;
        const char* keys;
        const char* shown;
    } cases[] = {
        // No colour name starts with Q: refused over the selection, the
        // box keeps its text.
        {&TColor_Scan::EditRedHex, "Q", "00"},
        {&TColor_Scan::EditRedHex, "3x3", "33"},
        // Eight hex digits are the longest colour (#RRGGBBAA).
        {&TColor_Scan::EditRedHex, "#336699001", "#33669900"},
        {&TColor_Scan::EditRedHex, "33#", "33"},
        {&TColor_Scan::EditRedDec, "256", "25"},
        {&TColor_Scan::EditRedDec, "1000", "100"},
        {&TColor_Scan::EditRedDec, "-5", "5"},
        {&TColor_Scan::EditRedDec, "1 2", "12"},
        {&TColor_Scan::EditGreenDec, "a", "0"},
    };
    // Escape after each case restores the box, and each case selects the box again, so no case
    // builds on another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        typeInto(w.*c.box, QLatin1String(c.keys));
        // A refused key is dropped where it was typed. 3x3 shows 33, 256 keeps 25 because a 6
        // would pass 255, -5 keeps 5, and the ninth hex digit after #33669900 is dropped.
        EXPECT_EQ((w.*c.box)->text(), QLatin1String(c.shown));
        // No modal dialog may open for a refused key.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QTest::keyClick(w.*c.box, Qt::Key_Escape);
    }
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, ARefusedKeySaysWhyAndNothingTheUserDidNotTypeIsEntered)
{
    const struct {
        TEdit* TColor_Scan::*box;
        const char* keys;
        const char* why;
    } cases[] = {
        {&TColor_Scan::EditRedDec, "300", "0 to 255"},
        {&TColor_Scan::EditRedHex, "G2", "00 to FF, or a whole colour such as #336699"},
        {&TColor_Scan::EditGreenHex, "3x", "00 to FF, or a whole colour such as #336699"},
    };
    ASSERT_TRUE(showAndActivate(w));
    const SchemeView before = SchemeView::of(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TEdit* box = w.*c.box;
        // Hiding any earlier tooltip first makes isVisible below depend on this case's refusal
        // alone.
        QToolTip::hideText();
        typeInto(box, QLatin1String(c.keys));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QLatin1String(c.why));
        // Enter after a refusal must leave the scheme as it was; on failure the message shows the
        // text the box held.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(SchemeView::of(w), before) << "entered " << box->text().toStdString();
    }
    // Deleting corrects the text: what is left is the person's own.
    typeInto(w.EditRedDec, QStringLiteral("300"));
    // One Backspace after the refused 300 leaves a level of 3 for Enter to put in, as the position
    // check expects.
    QTest::keyClick(w.EditRedDec, Qt::Key_Backspace);
    QTest::keyClick(w.EditRedDec, Qt::Key_Return);
    EXPECT_EQ(w.ScrollRed->position(), 3);
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, UnfinishedTextGoesBackWhenEntered)
{
    const SchemeView before = SchemeView::of(w);
    for (const char* unfinished : {"#33", "3366", "#", ""}) {
        SCOPED_TRACE(unfinished);
        // Typing 1 and then Backspace empties the box while it is still being typed, so the
        // unfinished text that follows is all the box holds.
        typeInto(w.EditGreenHex, QStringLiteral("1"));
        QTest::keyClick(w.EditGreenHex, Qt::Key_Backspace);
        QTest::keyClicks(w.EditGreenHex, QLatin1String(unfinished));
        QTest::keyClick(w.EditGreenHex, Qt::Key_Return);
        // No unfinished text is entered, even none at all; the box shows background green, 00,
        // again.
        EXPECT_EQ(w.EditGreenHex->text(), QStringLiteral("00"));
    }
    typeInto(w.EditGreenDec, QStringLiteral("7"));
    QTest::keyClick(w.EditGreenDec, Qt::Key_Backspace);
    QTest::keyClick(w.EditGreenDec, Qt::Key_Tab);
    // The decimal box goes back to 0 in the same way when Tab leaves it empty.
    EXPECT_EQ(w.EditGreenDec->text(), QStringLiteral("0"));
    EXPECT_EQ(SchemeView::of(w), before);
}

TEST_F(TypedValuesTest, PastingAColourIntoAHexBoxReplacesItsTextAndEnterSpreadsIt)
{
    // The clipboard text has spaces and a newline, and the box must not keep them.
    QGuiApplication::clipboard()->setText(QStringLiteral("  #336699\n"));
    QTest::mouseClick(w.EditRedHex, Qt::LeftButton, {}, QPoint(5, 8));
    // The cursor anywhere: a whole value replaces what the box holds.
    QTest::keyClick(w.EditRedHex, Qt::Key_End);
    QTest::keyClick(w.EditRedHex, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EditRedHex->text(), QStringLiteral("#336699"));
    // Pasting alone enters nothing: the summary stays 000000 until Return.
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("000000"));
    QTest::keyClick(w.EditRedHex, Qt::Key_Return);
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("336699"));
    EXPECT_EQ(hexColumn(), QStringLiteral("336699"));

    // Shift+Insert is the other paste key; a decimal box takes a level.
    QGuiApplication::clipboard()->setText(QStringLiteral("200"));
    QTest::mouseClick(w.EditBlueDec, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::keyClick(w.EditBlueDec, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(w.EditBlueDec, Qt::Key_Return);
    // 200 is C8, so only blue's pair of the background changes: 3366C8.
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("3366C8"));
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, CopyAndPasteKeysInABoxWorkOnTheBoxOnlyWhenItHasSomethingToDo)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A selection in the box: Ctrl+C copies it, as in any text field.
    QTest::mouseClick(w.EditGreenDec, Qt::LeftButton, {}, QPoint(5, 8));
    ASSERT_TRUE(w.EditGreenDec->hasSelectedText());
    QTest::keyClick(w.EditGreenDec, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("0"));
    clipboard->setText(QStringLiteral("old"));
    // The clipboard was set to other text first, so the check shows that Ctrl+Insert wrote the
    // selection again.
    QTest::keyClick(w.EditGreenDec, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("0"));

    // No selection: Ctrl+C is Copy Scheme.
    QTest::keyClick(w.EditGreenDec, Qt::Key_End);
    ASSERT_FALSE(w.EditGreenDec->hasSelectedText());
    QTest::keyClick(w.EditGreenDec, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral(R"(BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")"));

    // A BODY tag is no value for a box: Ctrl+V is Paste Scheme.
    clipboard->setText(QStringLiteral(R"(<body bgcolor="#FFFFCC" text="#000080">)"));
    QTest::keyClick(w.EditGreenDec, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("FFFFCC"));
    EXPECT_EQ(w.LblTextSum->caption(), QStringLiteral("000080"));
    // The green decimal box follows the green FF of the pasted background, 255.
    EXPECT_EQ(w.EditGreenDec->text(), QStringLiteral("255"));
    expectInvariantAtRest(w);
}

TEST_F(TypedValuesTest, AMenuCommandEntersTheValueBeingTypedFirst)
{
    typeInto(w.EditRedHex, QStringLiteral("ab"));
    // The menu command reached by E then C copies the scheme. The typed ab must already be red's
    // level in it: AB0000, which is 171 in decimal.
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral(R"(BGCOLOR="#AB0000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")"));
    EXPECT_EQ(w.EditRedDec->text(), QStringLiteral("171"));
}

} // namespace
