// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Notice.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/ScreenPicker.h"
#include "platform/SpeedButton.h"
#include "support/Dialogs.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "support/StandInPicker.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Contrast_frm/Contrast_frm.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

namespace {

// Once picked, LblLinkSum shows this colour as 123456.
constexpr TColor picked = 0x563412; // #123456

// A screen of one colour, with another at one pixel and a third right of it.
constexpr TColor ground = 0x202020;
constexpr TColor dot = 0x33CC99;
constexpr TColor besideDot = 0x0000FF;
// besideDot is drawn at x 301, one pixel right of this point.
const QPoint dotAt(300, 200);

QColor qColor(TColor color)
{
    // Built from the three channel helpers, so the image pixels are in the same channel order
    // TColor uses.
    return {redOf(color), greenOf(color), blueOf(color)};
}

// A synthetic screen shot the size of the primary screen, returned together with that screen's
// geometry.
TScreenShot screenWithADot()
{
    const QRect geometry = QGuiApplication::primaryScreen()->geometry();
    QImage image(geometry.size(), QImage::Format_RGB32);
    image.fill(qColor(ground));
    image.setPixelColor(dotAt, qColor(dot));
    image.setPixelColor(dotAt + QPoint(1, 0), qColor(besideDot));
    return {geometry, image};
}

// Every pick goes through the StandInPicker installed in SetUp, so each test decides what the
// portal returns and which screens can be read.
class PickFromScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startAlone(w));
        ASSERT_TRUE(showAndActivate(w));
        // The window's own picker is deleted before the new one takes its pointer; the
        // StandInPicker has w as its parent.
        delete w.ScreenPicker;
        picker = new StandInPicker(&w);
        w.ScreenPicker = picker;
    }

    void editAttribute(TRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8)); }
    // (12, 12) is inside SBPick's 25 by 25 rectangle.
    void clickPickButton() { QTest::mouseClick(w.SBPick, Qt::LeftButton, {}, QPoint(12, 12)); }

    // The same attribute given the same colour through the colour dialog, in
    // a window of its own.
    SchemeView asTheColourDialogGivesIt(TRadioButton* TColor_Scan::*button, TColor color)
    {
        // A second window, so choosing the same colour through the colour dialog leaves w
        // untouched.
        TColor_Scan twin;
        EXPECT_TRUE(startAlone(twin));
        // The member pointer picks the same radio button in the twin as in w.
        QTest::mouseClick(twin.*button, Qt::LeftButton, {}, QPoint(6, 8));
        // Answers the colour dialog that the panel click opens, choosing the given colour.
        ModalAnswer answer([&](QWidget* modal) { chooseInColourDialog(modal, qColor(color)); });
        // A click on ColorPanel is what opens the colour dialog.
        QTest::mouseClick(twin.ColorPanel, Qt::LeftButton, {}, QPoint(10, 120));
        EXPECT_TRUE(answer.answered());
        return SchemeView::of(twin);
    }

    TColor_Scan w;
    // Points at the picker that w holds, for the tests to configure; it is not deleted here.
    StandInPicker* picker = nullptr;
};

// One way to start a pick, named for its test row.
struct Trigger {
    const char* name;
    std::function<void(TColor_Scan&)> pick;
};

class PickTriggers : public PickFromScreenTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(PickTriggers, ThePortalsColourGoesToTheAttributeAsTheColourDialogsDoesAsOneStep)
{
    editAttribute(w.RBLink);
    picker->portal = {TPortalOutcome::Picked, picked, {}};
    // Saved so the test can show that a pick does not add to the dialog's custom colours.
    const QStringList customColours = w.ColorDlg->customColors().lines();
    const int steps = w.undoStack()->count();

    GetParam().pick(w);

    // The whole scheme must match what the colour dialog would have produced for RBLink.
    EXPECT_EQ(SchemeView::of(w), asTheColourDialogGivesIt(&TColor_Scan::RBLink, picked));
    EXPECT_EQ(w.LblLinkSum->caption(), QStringLiteral("123456"));
    EXPECT_EQ(w.ColorDlg->customColors().lines(), customColours);
    expectInvariantAtRest(w);
    // A portal colour must be final; reading the screens as well would be a second try.
    EXPECT_EQ(picker->screensRead, 0) << "the screens were read after the portal gave a colour";
    // One undo step for the whole pick, named after it.
    EXPECT_EQ(w.undoStack()->count(), steps + 1);
    EXPECT_EQ(w.undoStack()->undoText(), QStringLiteral("Pick from Screen"));
}

INSTANTIATE_TEST_SUITE_P(PickFromScreen, PickTriggers,
    ::testing::Values(Trigger{"ToolBarButton",
                          [](TColor_Scan& w) { QTest::mouseClick(w.SBPick, Qt::LeftButton, {}, QPoint(12, 12)); }},
        Trigger{"EditMenu", [](TColor_Scan& w) { ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_I)); }},
        Trigger{"CtrlShiftP",
            [](TColor_Scan&) {
                // Sent to whatever has focus, to show that the shortcut works for the whole
                // window.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            }}),
    RowName());

TEST_F(PickFromScreenTest, UndoTakesThePickBackWholeAndRedoMakesItAgain)
{
    editAttribute(w.RBText);
    const SchemeView before = SchemeView::of(w);
    picker->portal = {TPortalOutcome::Picked, picked, {}};
    clickPickButton();
    const SchemeView after = SchemeView::of(w);
    ASSERT_NE(after, before);
    // The Undo item's caption takes the name of the step it would undo.
    EXPECT_EQ(w.Undo1->caption(), QStringLiteral("U&ndo Pick from Screen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SchemeView::of(w), before);
    // Ctrl+Shift+Z redoes, bringing back the picked scheme exactly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SchemeView::of(w), after);
}

TEST_F(PickFromScreenTest, APickIsAnnouncedAndTheContrastWindowFollowsIt)
{
    // Alt+O, then C, opens the contrast window.
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_C));
    ASSERT_NE(w.ContrastForm, nullptr);
    // The contrast window may have taken activation, so the main window is activated again before
    // the click.
    ASSERT_TRUE(showAndActivate(w));
    // The background is still the edited attribute, so white lands on the page, under the default
    // white text.
    picker->portal = {TPortalOutcome::Picked, clWhite, {}};
    clickPickButton();
    ASSERT_NE(w.pasteNotice(), nullptr);
    EXPECT_TRUE(w.pasteNotice()->isVisible());
    EXPECT_EQ(w.pasteNotice()->text(), QStringLiteral("Picked white #FFFFFF for the background."));
    EXPECT_TRUE(w.ColorPanel->accessibleDescription().startsWith(QStringLiteral("Background white #FFFFFF")))
        << w.ColorPanel->accessibleDescription().toStdString();
    // White text on a white page.
    EXPECT_EQ(w.ContrastForm->rows()[0].ratio->caption(), QStringLiteral("1.00:1"));
}

TEST_F(PickFromScreenTest, CancelledAtThePortalNothingChangesAndNothingElseIsTried)
{
    editAttribute(w.RBVlink);
    const SchemeView before = SchemeView::of(w);
    const int steps = w.undoStack()->count();
    picker->portal = {TPortalOutcome::Cancelled, 0, {}};
    // Readable screens are provided, so only the cancel keeps the picker from falling back to
    // reading them.
    picker->screens = {screenWithADot()};
    ModalAnswer anyBox([](QWidget* modal) { modal->close(); }, 500);
    clickPickButton();
    // Any modal box that shows up is closed and recorded, so a cancel must open none.
    EXPECT_FALSE(anyBox.answered()) << "a cancel brought something up";
    EXPECT_EQ(picker->screensRead, 0);
    EXPECT_EQ(SchemeView::of(w), before);
    EXPECT_EQ(w.undoStack()->count(), steps);
}

TEST_F(PickFromScreenTest, WithNeitherPortalNorReadableScreensTheMessageSaysWhatToInstall)
{
    editAttribute(w.RBText);
    const SchemeView before = SchemeView::of(w);
    const int steps = w.undoStack()->count();
    // Nothing is set on the picker here, so neither the portal nor the screens give a colour.
    ShownBox box;
    QString details;
    ModalAnswer answer([&](QWidget* modal) {
        box = readBox(modal);
        // The install hint is in the box's informative text, which is read before the box is
        // closed.
        if (auto* message = qobject_cast<QMessageBox*>(modal))
            details = message->informativeText();
        // Pressing OK closes the box so clickPickButton can return.
        ModalAnswer::pressButton(modal, QStringLiteral("OK"));
    });
    clickPickButton();
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(
        box.text, QStringLiteral("Picking from the screen needs xdg-desktop-portal with a backend for your desktop"));
    EXPECT_EQ(box.title, QStringLiteral("Huewise32"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    // The details name a concrete portal backend package to install.
    EXPECT_TRUE(details.contains(QStringLiteral("xdg-desktop-portal-gnome"))) << details.toStdString();
    EXPECT_EQ(SchemeView::of(w), before);
    EXPECT_EQ(w.undoStack()->count(), steps);
}

// What the person does in our own picker, on its window over the screen.
// The pointer reaches the window as the platform sends it: a
// widget's QCursor::setPos would go to the window under it, blocked by
// the picker's modality.
struct InOverlay {
    const char* name;
    std::function<void(QWidget* overlay)> act;
    std::optional<TColor> taken; // none: nothing changes
};

class OwnPicker : public PickFromScreenTest, public ::testing::WithParamInterface<InOverlay> {};

// No portal outcome is set, so the pick must use the given screen shot in the window's own
// overlay.
TEST_P(OwnPicker, WithoutAPortalOurOwnPickerTakesThePixelOrNothing)
{
    editAttribute(w.RBText);
    const SchemeView before = SchemeView::of(w);
    const int steps = w.undoStack()->count();
    picker->screens = {screenWithADot()};
    bool shown = false;
    // Only the first modal, the overlay, is acted on; anything after it is left alone.
    ModalAnswer answer([&](QWidget* modal) {
        if (shown)
            return;
        shown = true;
        // Over the whole screen, as the screen was.
        EXPECT_EQ(modal->geometry(), QGuiApplication::primaryScreen()->geometry());
        GetParam().act(modal);
    });
    clickPickButton();
    ASSERT_TRUE(shown) << "no picker came up";
    // Escape or a right click must leave the scheme and the undo stack as they were.
    if (!GetParam().taken) {
        EXPECT_EQ(SchemeView::of(w), before);
        EXPECT_EQ(w.undoStack()->count(), steps);
        return;
    }
    EXPECT_EQ(SchemeView::of(w), asTheColourDialogGivesIt(&TColor_Scan::RBText, *GetParam().taken));
    // A pick from the overlay counts as one undo step, as a pick through the portal does.
    EXPECT_EQ(w.undoStack()->count(), steps + 1);
    EXPECT_EQ(w.undoStack()->undoText(), QStringLiteral("Pick from Screen"));
}

INSTANTIATE_TEST_SUITE_P(PickFromScreen, OwnPicker,
    ::testing::Values(InOverlay{"ClickOnThePixel",
                          [](QWidget* overlay) {
                              // A move to another point first, so the click that follows is a
                              // fresh pointer movement onto the dot.
                              QTest::mouseMove(overlay->windowHandle(), QPoint(40, 40));
                              QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, {}, dotAt);
                          },
                          dot},
        InOverlay{"ArrowKeyToTheNextPixelThenEnter",
            [](QWidget* overlay) {
                QTest::mouseMove(overlay->windowHandle(), QPoint(40, 40));
                QTest::mouseMove(overlay->windowHandle(), dotAt);
                // Right moves the picked pixel one to the right, from the dot to besideDot.
                QTest::keyClick(overlay, Qt::Key_Right);
                QTest::keyClick(overlay, Qt::Key_Return);
            },
            besideDot},
        InOverlay{"ShiftArrowTenPixelsThenEnter",
            [](QWidget* overlay) {
                QTest::mouseMove(overlay->windowHandle(), dotAt - QPoint(9, 0));
                // Shift+Right moves ten pixels: from dotAt − 9 that lands on dotAt + 1, which is
                // besideDot.
                QTest::keyClick(overlay, Qt::Key_Right, Qt::ShiftModifier);
                // The keypad Enter must confirm just as Return does.
                QTest::keyClick(overlay, Qt::Key_Enter);
            },
            besideDot},
        InOverlay{"Escape",
            [](QWidget* overlay) {
                QTest::mouseMove(overlay->windowHandle(), dotAt);
                QTest::keyClick(overlay, Qt::Key_Escape);
            },
            std::nullopt},
        InOverlay{"RightClick",
            [](QWidget* overlay) { QTest::mouseClick(overlay->windowHandle(), Qt::RightButton, {}, dotAt); },
            std::nullopt}),
    RowName());

TEST_F(PickFromScreenTest, TheToolBarButtonIsTheSixthAfterQuitWithItsHint)
{
    EXPECT_EQ(w.SBPick->parentWidget(), w.PanelSB);
    EXPECT_EQ(w.SBPick->geometry(), QRect(127, 0, 25, 25));
    // SBQuit covers x 102 to 102 + 25 − 1 = 126, so SBPick starts at 127 with no gap.
    EXPECT_EQ(w.SBPick->geometry().left(), w.SBQuit->geometry().right() + 1);
    // Moved into PanelSB's parent coordinates, so the whole button lies within the panel.
    EXPECT_TRUE(w.PanelSB->geometry().contains(w.SBPick->geometry().translated(w.PanelSB->pos())));
    EXPECT_EQ(w.SBPick->hint(), QStringLiteral("Pick a colour from the screen"));
    EXPECT_EQ(w.SBPick->accessibleName(), QStringLiteral("Pick from screen"));
    // Hint Balloons turns its tip off with the others'.
    ASSERT_TRUE(w.SBPick->showHint());
    // Turning hint balloons off must reach this button too, which is why its ShowHint is checked
    // first.
    w.SwitchHints();
    EXPECT_FALSE(w.SBPick->showHint());
}

} // namespace
