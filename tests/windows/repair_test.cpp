// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorWords.h"
#include "core/SchemeChecks.h"
#include "platform/BackgroundJob.h"
#include "platform/BitBtn.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Contrast_frm/Contrast_frm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

// The suggestion expected for the default scheme while the background is kept and the goal is AA:
// only the link and the visited link move, to these two colours.
const TColor repairedLink = rgbColor(0x00, 0x82, 0x81);
const TColor repairedVisited = rgbColor(0x05, 0xA5, 0xAE);

// A click on the box itself, where a person clicks it.
void clickBox(QAbstractButton* box)
{
    // Clicks near the left edge at mid height, on the box's indicator, rather than at the widget's
    // centre, so the click lands where a person's would.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Each test gets its own main window, started on its own in SetUp; a failed start stops the test
// before any step reads the window.
class RepairTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    TContrastForm& openContrast()
    {
        // Opens the Contrast window through the menu keys O then C, then waits for the suggestion,
        // so every test begins with a known suggestion.
        EXPECT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_C));
        EXPECT_TRUE(rests());
        // EXPECT rather than ASSERT above, so the form is returned even when a step fails and the
        // test goes on to report what it sees.
        return *w.ContrastForm;
    }

    // The result lines as one text, the way they read.
    QString said() const
    {
        // Only visible lines are joined, with one space between them; hidden result lines add
        // nothing, so a one-line result reads as that line alone.
        QStringList lines;
        for (TLabel* line : w.ContrastForm->resultLines()) {
            if (line->isVisible())
                lines += line->caption();
        }
        return lines.join(u' ');
    }

    // The suggestion is worked out in the background once the scheme rests.
    bool rests() const
    {
        // All three must hold together: a running timer means a new background job is still to
        // start, and a busy job means the shown suggestion may be stale. Waits at most 10 s.
        return QTest::qWaitFor(
            [this] { return !w.SuggestionTimer->enabled() && !w.SuggestionJob->busy() && w.suggestionKnown(); }, 10000);
    }

    // Slot 0 is the tile's background, slots 1 to 3 the sample fonts' colours (text, link, visited
    // link), the same order the keep boxes and repair::Locks use.
    SchemeColors scheme() const
    {
        const SchemeView v = SchemeView::of(w);
        SchemeColors colors{};
        colors[0] = v.tile;
        for (int i = 0; i < 3; ++i)
            colors[i + 1] = v.sampleFonts[i];
        return colors;
    }

    TColor_Scan w;
};

// With the defaults (black, white, #008080, #00FFFF) only the links fail AA on black; the nearest
// pass moves the link just far enough to read 4.51:1, one step above 4.5:1.
TEST_F(RepairTest, SuggestedTileShowsTheNearestPassingSchemeAndItsChangesInWords)
{
    const TContrastForm& form = openContrast();
    const TContrastForm::VisionPreview& suggested = form.suggested();
    EXPECT_EQ(suggested.name->caption(), QStringLiteral("Suggested"));
    EXPECT_EQ(suggested.tile->color(), clBlack);
    EXPECT_EQ(suggested.text->fontColor(), clWhite);
    EXPECT_EQ(suggested.link->fontColor(), repairedLink);
    EXPECT_EQ(suggested.visited->fontColor(), repairedVisited);
    EXPECT_EQ(said(), QStringLiteral("Link #008080 \u2192 #008281, Visited link #00FFFF \u2192 #05A5AE"));
    EXPECT_EQ(suggested.checks[1]->caption(), QStringLiteral("4.51:1 \u2713 pass"));
    EXPECT_EQ(suggested.tile->accessibleDescription(),
        words::schemeInWords({clBlack, clWhite, repairedLink, repairedVisited}));
    EXPECT_TRUE(form.applyButton()->isEnabled());
    // Background kept and AA at first, as the boxes show.
    const bool kept[] = {true, false, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.keepBoxes()[i]->checked(), kept[i]) << i;
    EXPECT_TRUE(form.goalAA()->checked());
    EXPECT_FALSE(form.goalEveryVision()->checked());
}

// Keep boxes are indexed background, text, link, visited link; the locks follow them in that
// order.
TEST_F(RepairTest, KeepBoxesDecideWhatMayMove)
{
    TContrastForm& form = openContrast();
    // Keep the visited link: the text must darken for it instead.
    clickBox(form.keepBoxes()[3]);
    EXPECT_TRUE(form.keepBoxes()[3]->checked());
    // Background and visited link are now held, so only the text and the link may move.
    EXPECT_EQ(w.repairLocks(), (repair::Locks{true, false, false, true}));
    EXPECT_TRUE(said().startsWith(QStringLiteral("Text #FFFFFF \u2192 "))) << said().toStdString();
    EXPECT_FALSE(said().contains(QStringLiteral("Visited link")));
    // The kept visited link stays aqua in the suggested tile.
    EXPECT_EQ(form.suggested().visited->fontColor(), clAqua);

    // From the keyboard too: the box has the focus, Space turns it.
    form.keepBoxes()[3]->setFocus();
    QTest::keyClick(form.keepBoxes()[3], Qt::Key_Space);
    // Turning the box off again restores the default locks, and the suggestion comes back
    // unchanged.
    EXPECT_EQ(w.repairLocks(), repair::defaultLocks);
    EXPECT_EQ(said(), QStringLiteral("Link #008080 \u2192 #008281, Visited link #00FFFF \u2192 #05A5AE"));
}

// Keeping text, link and visited link on top of the kept background locks all four colours, so no
// scheme can pass.
TEST_F(RepairTest, WhenNothingCanPassItSaysWhatToUnlockAndApplyWaits)
{
    TContrastForm& form = openContrast();
    for (int i : {1, 2, 3})
        clickBox(form.keepBoxes()[i]);
    EXPECT_EQ(said(),
        QStringLiteral("Links on background reach only 4.39:1, not 4.5:1, while both colours are kept; unlock "
                       "Background or Link."));
    EXPECT_FALSE(form.applyButton()->isEnabled());
    // The menu command greys along with the window's button.
    EXPECT_FALSE(w.ApplySuggested1->enabled());
    EXPECT_FALSE(form.suggested().link->isVisible());
    // With no suggestion the tile's description says so.
    EXPECT_EQ(form.suggested().tile->accessibleDescription(), QStringLiteral("No scheme to suggest."));
    // Every line fits its label.
    for (TLabel* line : form.resultLines())
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->caption()), line->width());

    // Letting the two links go is enough.
    clickBox(form.keepBoxes()[2]);
    // With only background and text kept, the links can move again and a suggestion returns.
    clickBox(form.keepBoxes()[3]);
    EXPECT_TRUE(form.applyButton()->isEnabled());
    EXPECT_TRUE(said().startsWith(QStringLiteral("Link #008080"))) << said().toStdString();
}

// The stricter goal must also give a scheme that repair::passes confirms for that goal before
// anything is applied.
TEST_F(RepairTest, EveryVisionTypeGoalPassesEveryTileOnceApplied)
{
    TContrastForm& form = openContrast();
    clickBox(form.goalEveryVision());
    EXPECT_EQ(w.repairGoal(), repair::Goal::EveryVision);
    ASSERT_TRUE(form.applyButton()->isEnabled());
    // Taken before applying, so the wait below can compare the live scheme with it.
    const SchemeColors suggested = w.suggestion().colors;
    EXPECT_TRUE(repair::passes(suggested, repair::Goal::EveryVision));

    // Alt+A, the button's key, in the Contrast window; the button shows
    // itself pressed a moment before it clicks.
    ASSERT_TRUE(showAndActivate(form));
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    // The click comes a moment after the key, so the test waits up to 2 s for the scheme to change
    // instead of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scheme() == suggested; }, 2000));
    // The previews refresh only once the scheme rests, so their checks are read after that.
    ASSERT_TRUE(rests());
    for (const TContrastForm::VisionPreview& preview : form.previews()) {
        for (TLabel* check : preview.checks)
            EXPECT_TRUE(check->caption().endsWith(QStringLiteral("pass"))) << check->caption().toStdString();
    }
    EXPECT_EQ(said(), QStringLiteral("The scheme passes every check for every vision type."));
    // Once applied nothing is left to suggest, so Apply greys.
    EXPECT_FALSE(form.applyButton()->isEnabled());
}

// Applying must update every view a manual edit would: summaries, sample fonts, the active
// attribute's sliders, the ratio rows and the panel's description.
TEST_F(RepairTest, ApplyMovesStripSlidersAndPreviewAsAnyChangeDoes)
{
    TContrastForm& form = openContrast();
    // Editing the link: its sliders and boxes follow it to the new colour.
    QTest::mouseClick(w.RBLink, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(rests());
    ASSERT_TRUE(form.applyButton()->isEnabled());
    QTest::mouseClick(form.applyButton(), Qt::LeftButton);

    const SchemeView v = SchemeView::of(w);
    EXPECT_EQ(v.summaries[0], QStringLiteral("000000"));
    EXPECT_EQ(v.summaries[1], QStringLiteral("FFFFFF"));
    EXPECT_EQ(v.summaries[2], QStringLiteral("008281"));
    EXPECT_EQ(v.summaries[3], QStringLiteral("05A5AE"));
    EXPECT_EQ(v.sampleFonts[1], repairedLink);
    EXPECT_EQ(v.sampleFonts[2], repairedVisited);
    // The link stays active after the apply, and its sliders read 00, 82, 81, the new link colour.
    EXPECT_EQ(v.active, u'L');
    EXPECT_EQ(v.levels[0], 0x00);
    EXPECT_EQ(v.levels[1], 0x82);
    EXPECT_EQ(v.levels[2], 0x81);
    expectInvariantAtRest(w);
    EXPECT_EQ(form.rows()[1].ratio->caption(), QStringLiteral("4.51:1"));
    EXPECT_EQ(
        w.ColorPanel->accessibleDescription(), words::schemeInWords({clBlack, clWhite, repairedLink, repairedVisited}));

    // Nothing left to apply, here or in the menu, once it has rested.
    ASSERT_TRUE(rests());
    EXPECT_EQ(said(), QStringLiteral("The scheme passes every check."));
    EXPECT_FALSE(form.applyButton()->isEnabled());
    EXPECT_FALSE(w.ApplySuggested1->enabled());
}

TEST_F(RepairTest, EditMenuAppliesTheSuggestionWithoutTheWindow)
{
    // Edit menu, key E then A, applies without the Contrast window, which stays unopened.
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_A));
    EXPECT_EQ(w.ContrastForm, nullptr);
    EXPECT_EQ(scheme(), (SchemeColors{clBlack, clWhite, repairedLink, repairedVisited}));
    expectInvariantAtRest(w);
    // Once it rests there is nothing left to apply: the command is greyed.
    EXPECT_TRUE(w.ApplySuggested1->enabled()) << "greyed before it was known";
    ASSERT_TRUE(rests());
    EXPECT_FALSE(w.ApplySuggested1->enabled());

    // A failing scheme again: the key works as well as the menu.
    w.applySchemeColors({clBlack, clWhite, clTeal, clAqua});
    EXPECT_TRUE(w.ApplySuggested1->enabled());
    ASSERT_TRUE(showAndActivate(w));
    w.RBBGColor->setFocus();
    // Ctrl+Shift+A is sent to whatever has focus, as a person's key would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(scheme(), (SchemeColors{clBlack, clWhite, repairedLink, repairedVisited}));
}

TEST_F(RepairTest, ASliderDragWaitsUntilTheSchemeRests)
{
    TContrastForm& form = openContrast();
    // Makes the text the active attribute, so the red slider moves the text colour.
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(rests());
    ASSERT_TRUE(form.applyButton()->isEnabled());
    // The text down to grey: while the keys go, Apply waits.
    w.ScrollRed->setFocus();
    // One PageUp restarts the suggestion timer; Apply stays greyed until the timer fires and the
    // job ends, so an old suggestion is never applied mid-drag.
    QTest::keyClick(w.ScrollRed, Qt::Key_PageUp);
    EXPECT_FALSE(form.applyButton()->isEnabled());
    EXPECT_TRUE(w.SuggestionTimer->enabled());
    ASSERT_TRUE(rests());
    EXPECT_TRUE(form.applyButton()->isEnabled());
    EXPECT_EQ(
        w.suggestion().colors[2], repair::suggestRepair(scheme(), repair::defaultLocks, repair::Goal::AA).colors[2]);
}

TEST_F(RepairTest, ScreenReadersHearEachChoiceByName)
{
    const TContrastForm& form = openContrast();
    const char* names[] = {"Keep background", "Keep text", "Keep link", "Keep visited link"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.keepBoxes()[i]->accessibleName(), QLatin1String(names[i]));
    EXPECT_EQ(form.goalAA()->accessibleName(), QStringLiteral("Goal AA"));
    EXPECT_EQ(form.goalEveryVision()->accessibleName(), QStringLiteral("Goal AA for every vision type"));
    EXPECT_EQ(form.suggested().tile->accessibleName(), QStringLiteral("Suggested scheme"));
    EXPECT_FALSE(form.applyButton()->accessibleDescription().isEmpty());
    // Each choice is a Tab stop, in the order they stand.
    std::vector<QWidget*> order;
    // Walks the focus chain from the first keep box, keeping only visible widgets that take Tab
    // focus, until six are found.
    for (QWidget* next = form.keepBoxes()[0]; order.size() < 6; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus && next->isVisible())
            order.push_back(next);
    }
    // The every-vision goal is not expected between the AA goal and Apply while AA is checked.
    EXPECT_EQ(order,
        (std::vector<QWidget*>{form.keepBoxes()[0], form.keepBoxes()[1], form.keepBoxes()[2], form.keepBoxes()[3],
            form.goalAA(), form.applyButton()}));
}

} // namespace
