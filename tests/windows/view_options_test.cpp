// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/ShowWindow.h"
#include "windows/About/About.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Help_frm/Help_frm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

// A test fixture that starts the main window from a given settings text and checks the stored and
// menu-switched tool bar and hint options, the layout they produce, and that Help and About open
// without blocking the main window. Each test calls startWith first, because it is what builds
// Color_Scan and the other program windows that every check reads. TearDown then resets the
// application and removes the settings file, so no test sees another's windows or stored options.
// balloonOf, hinted and tops are read-only probes: one tool-tip request per control, the controls
// expected to carry hints, and the top of nineteen named controls.
class ViewOptionsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Undoes what startWith built and removes any settings file it wrote, so the next test
        // starts from no file; the tool tip is hidden because a balloon raised by balloonOf would
        // otherwise still be visible to the next test's checks.
        Application->Reset();
        QFile::remove(settingsPath());
        QToolTip::hideText();
    }

    static void startWith(const QByteArray& settings)
    {
        // An old file is removed even when no settings are given, so an empty argument means no
        // file at all, which the no-file test relies on.
        QFile::remove(settingsPath());
        if (!settings.isEmpty()) {
            // Stops here if the file could not be written, so no window is built from settings
            // that are not there.
            ASSERT_NO_FATAL_FAILURE(writeFile(settingsPath(), settings));
        }
        createProgramWindows(*Application);
        // Runs the splash timer's step at once, so the test does not wait for its interval before
        // the main window is shown.
        Color_Scan->TmrSplash->tick();
        ASSERT_TRUE(showAndActivate(*Color_Scan));
    }

    static std::vector<TControl*> hinted(TColor_Scan& w)
    {
        // Every control here is expected to carry a hint of its own; the hints test asserts each
        // one's hint is non-empty.
        return {w.ColorPanel, w.LblText, w.LblLink, w.LblVLink, w.ScrollRed, w.ScrollGreen, w.ScrollBlue, w.EditRedHex,
            w.EditGreenHex, w.EditBlueHex, w.EditRedDec, w.EditGreenDec, w.EditBlueDec, w.RBBGColor, w.RBText, w.RBLink,
            w.RBVlink, w.BGLbl, w.TextLbl, w.LinkLbl, w.VLinkLbl, w.LblBGSum, w.LblTextSum, w.LblLinkSum, w.LblVlinkSum,
            w.PanelDigit, w.SBCopy, w.SBPaste, w.SBColor, w.SBHelp, w.SBQuit, w.HexLbl, w.DecLbl};
    }

    // The tool-tip event Qt sends when the mouse rests on a control.
    static QString balloonOf(TControl* control)
    {
        // The request is made at (2, 2) inside the control and at the same point in screen
        // coordinates; an empty result means no balloon was shown.
        QWidget& widget = control->widget();
        const QPoint at(2, 2);
        QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    static std::map<std::string, int> tops(TColor_Scan& w)
    {
        // A std::map keyed by name, so two layouts compare entry by entry with one equality and a
        // failing comparison names the control.
        std::map<std::string, int> t;
        const std::pair<const char*, TControl*> controls[] = {{"ColorPanel", w.ColorPanel},
            {"GBProperty", w.GBProperty}, {"LabelRedSlide", w.LabelRedSlide}, {"LabelGreenSlide", w.LabelGreenSlide},
            {"LabelBlueSlide", w.LabelBlueSlide}, {"ScrollRed", w.ScrollRed}, {"ScrollGreen", w.ScrollGreen},
            {"ScrollBlue", w.ScrollBlue}, {"HexLbl", w.HexLbl}, {"DecLbl", w.DecLbl}, {"EditRedHex", w.EditRedHex},
            {"EditRedDec", w.EditRedDec}, {"EditGreenHex", w.EditGreenHex}, {"EditGreenDec", w.EditGreenDec},
            {"EditBlueHex", w.EditBlueHex}, {"EditBlueDec", w.EditBlueDec}, {"PanelDigit", w.PanelDigit},
            {"PanelSB", w.PanelSB}, {"LblColor", w.LblColor}};
        for (const auto& [name, control] : controls)
            t[name] = control->top();
        return t;
    }
};

TEST_F(ViewOptionsTest, StoredToolBarOffStartsWithTheToolBarHidden)
{
    startWith("[Options]\nToolBar=0\n");
    TColor_Scan& w = *Color_Scan;
    EXPECT_FALSE(w.PanelSB->isVisible());
    // 7 is the designed top of 32 less 25, the height the hidden tool bar gives up; the client
    // height 295 is likewise 320 less 25.
    EXPECT_EQ(w.ColorPanel->top(), 7);
    EXPECT_EQ(w.GBProperty->top(), 159);
    EXPECT_EQ(w.PanelDigit->top(), 269);
    EXPECT_EQ(w.client()->size(), QSize(412, 295));
    EXPECT_EQ(w.PnlMain->widget().size(), QSize(412, 295));
    EXPECT_FALSE(w.ToolBarMnu->checked());
}

TEST_F(ViewOptionsTest, NoFileGivesTheDesignedLayoutAndTwoSwitchesComeBackExactly)
{
    startWith({});
    TColor_Scan& w = *Color_Scan;
    EXPECT_TRUE(w.PanelSB->isVisible());
    EXPECT_EQ(w.ColorPanel->top(), 32);
    EXPECT_EQ(w.clientHeight(), 320);
    const auto designed = tops(w);

    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_T));
    EXPECT_FALSE(w.ToolBarMnu->checked());
    EXPECT_EQ(w.clientHeight(), 295);
    auto hidden = tops(w);
    for (const auto& [name, top] : designed) {
        // Hiding the tool bar lifts every control by 25 except PanelSB, which keeps its own top
        // while hidden, and LblColor; for example ColorPanel goes from 32 to 7.
        const int expected = name == "PanelSB" || name == "LblColor" ? top : top - 25;
        EXPECT_EQ(hidden[name], expected) << name;
    }

    // The same menu item a second time must give back the designed layout exactly, with nothing
    // left shifted.
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_T));
    EXPECT_TRUE(w.ToolBarMnu->checked());
    EXPECT_TRUE(w.PanelSB->isVisible());
    EXPECT_EQ(w.clientHeight(), 320);
    EXPECT_EQ(tops(w), designed);
}

TEST_F(ViewOptionsTest, StoredHintsOffShowsNoBalloonUntilSwitchedOn)
{
    startWith("[Options]\nHints=0\n");
    TColor_Scan& w = *Color_Scan;
    EXPECT_FALSE(w.HlpHints->checked());
    QToolTip::hideText();
    // Waits up to 2000 ms for any earlier balloon to go, so one left visible cannot be read as
    // this control's.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    for (TControl* control : hinted(w))
        EXPECT_EQ(balloonOf(control), QString()) << control->hint().toStdString();

    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_H));
    EXPECT_TRUE(w.HlpHints->checked());
    for (TControl* control : hinted(w)) {
        // Without this check an empty hint would pass the next comparison trivially, since no
        // balloon also yields an empty string.
        ASSERT_FALSE(control->hint().isEmpty());
        EXPECT_EQ(balloonOf(control), control->hint());
    }
    // Controls without a hint of their own show none in either state.
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // LabelRedSlide is not in the hinted list, so even with hints on it must raise no balloon.
    EXPECT_EQ(balloonOf(w.LabelRedSlide), QString());
}

TEST_F(ViewOptionsTest, AStoredColourErrorStillAppliesTheStoredOptionsAndTheLayoutAgrees)
{
    // Presses OK on the error box raised by the bad background value, so start-up is not held by a
    // modal question.
    ModalAnswer errorBox([](QWidget* box) { ModalAnswer::pressButton(box, QStringLiteral("OK")); });
    // zzzzzz is not hexadecimal; the text value 102030 is valid, and the options follow in their
    // own section.
    startWith("[Colors]\nBGCOLOR=zzzzzz\nTEXT=102030\n[Options]\nToolBar=0\nHints=0\n");
    EXPECT_TRUE(errorBox.answered());
    TColor_Scan& w = *Color_Scan;
    // The good text colour is still applied although the background value before it failed.
    EXPECT_EQ(w.LblTextSum->caption(), QStringLiteral("102030")) << "the good colour was not applied";
    EXPECT_FALSE(w.ToolBarMnu->checked());
    EXPECT_FALSE(w.PanelSB->isVisible());
    EXPECT_EQ(w.ColorPanel->top(), 7);
    EXPECT_EQ(w.clientHeight(), 295);
    EXPECT_FALSE(w.HlpHints->checked());
    // With hints off, a control's own hint flag is off too, not only the menu check.
    EXPECT_FALSE(w.SBCopy->showHint());

    // The menu's two switches come back to the stored layout: no gap is left.
    const auto stored = tops(w);
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_T));
    EXPECT_TRUE(w.PanelSB->isVisible());
    EXPECT_EQ(w.clientHeight(), 320);
    EXPECT_EQ(w.ColorPanel->top(), 32);
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_T));
    EXPECT_EQ(w.clientHeight(), 295);
    // Switching the tool bar on and off again must return every control to the stored layout.
    EXPECT_EQ(tops(w), stored);
}

TEST_F(ViewOptionsTest, HelpAndAboutOpenModelesslyAndTheMainWindowKeepsWorking)
{
    startWith({});
    TColor_Scan& w = *Color_Scan;
    // A click inside the Help speed button, which must open the help window.
    QTest::mouseClick(w.SBHelp, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_TRUE(HelpForm->isVisible());
    THelpForm* const first = HelpForm;
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_H, Qt::Key_U));
    // Choosing help from the menu while it is open reuses the same window rather than making a
    // second.
    EXPECT_EQ(HelpForm, first);
    EXPECT_EQ(QApplication::topLevelWidgets().count(HelpForm), 1);
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_H, Qt::Key_A));
    EXPECT_TRUE(AboutBox->isVisible());
    // Both windows are open and none is modal, so input still reaches the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window opened modally";

    // The sliders still answer while both are open.
    w.ScrollRed->setFocus();
    QTest::keyClick(w.ScrollRed, Qt::Key_End);
    // The background is the attribute edited at start; End takes the red bar to its top, and the
    // background's summary then reads FF0000.
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("FF0000"));

    HelpForm->close();
    AboutBox->close();
    EXPECT_FALSE(HelpForm->isVisible());
    // Closing both information windows must leave the program running.
    EXPECT_FALSE(Application->terminated()) << "closing an information window ended the program";
}

} // namespace
