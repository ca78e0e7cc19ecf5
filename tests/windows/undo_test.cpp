// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/FileDialog.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Checks that each kind of change to a TColor_Scan scheme becomes exactly one step on its
// QUndoStack. It also checks that Ctrl+Z takes the step back, that Ctrl+Shift+Z or Ctrl+Y does it
// again, and that the Undo1 and Redo1 captions name the step. The fixture shows and activates a
// fresh window for each test. Its helpers act as a person would: keys go to the focused widget,
// typing ends with Return, and sliders get thumb drags and bursts of keys. EachKindOfStep runs
// every row of steps through one check of schemeState and SchemeView; the other tests cover merged
// bursts, failed pastes, changes that are no step, the edited attribute, pending typing and a
// thousand steps.
class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startAlone(w));
        ASSERT_TRUE(showAndActivate(w));
    }

public:
    // The keys go where the focus is, as a person's do.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Back in the window after a dialog or a box, as a person is.
        if (!w.isActiveWindow()) {
            // A dialog or a message box may leave the window inactive, and shortcuts only reach it
            // once it is active again.
            ASSERT_TRUE(showAndActivate(w));
        }
        QWidget* focused = QApplication::focusWidget();
        // With no widget focused, the keys go to the window itself.
        QTest::keyClick(focused ? focused : static_cast<QWidget*>(&w), key, modifiers);
    }
    void undo() { press(Qt::Key_Z); }
    // Redo is Ctrl+Shift+Z. Calling press with Y and the default Control modifier gives Ctrl+Y
    // instead.
    void redo() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // A click into the box, which selects what it holds, the keys, Enter.
    void typeInto(TEdit* box, const QString& keys)
    {
        // A click arriving from another widget selects the box's text. Return at the end enters
        // the value, so it becomes a step.
        if (box->hasFocus())
            w.RBBGColor->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void dragThumb(TScrollBar* bar, int pixels)
    {
        // The thumb is pressed at its centre, moved in three thirds and released at the full
        // offset; 40 pixels moves it 13, 26, then 40.
        const QPoint from = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(bar, from + QPoint(pixels * step / 3, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(pixels, 0));
    }

    void keysOn(TScrollBar* bar, Qt::Key key, int times)
    {
        // The bar takes the focus first, so every key lands on it.
        bar->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(bar, key);
    }

protected:
    TColor_Scan w;
    // A fresh temporary folder for each test, holding the file that OpenColours writes.
    QTemporaryDir folder;
};

// One kind of change per row. row names the test, name is what follows U&ndo and &Redo in the
// captions, and take makes the change on the fresh window.
struct Step {
    const char* row;
    const char* name; // as the Edit menu names it
    std::function<void(UndoTest&, TColor_Scan&, const QTemporaryDir&)> take;
};

const Step steps[] = {
    {"SliderDrag", "Red Level",
        [](UndoTest& t, TColor_Scan& w, const QTemporaryDir&) { t.dragThumb(w.ScrollRed, 40); }},
    {"SliderKeysInABurst", "Green Level",
        [](UndoTest& t, TColor_Scan& w, const QTemporaryDir&) {
            t.keysOn(w.ScrollGreen, Qt::Key_Right, 3);
            // Right, PageDown and End come with no pause between them, so they must merge into one
            // Green Level step.
            QTest::keyClick(w.ScrollGreen, Qt::Key_PageDown);
            QTest::keyClick(w.ScrollGreen, Qt::Key_End);
        }},
    {"TypedLevel", "Blue Level",
        [](UndoTest& t, TColor_Scan& w, const QTemporaryDir&) { t.typeInto(w.EditBlueDec, QStringLiteral("200")); }},
    {"TypedColour", "Typed Color",
        [](UndoTest& t, TColor_Scan& w, const QTemporaryDir&) { t.typeInto(w.EditRedHex, QStringLiteral("#336699")); }},
    {"Paste", "Paste Scheme",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir&) {
            QGuiApplication::clipboard()->setText(QStringLiteral(R"(<body bgcolor="#ffffe0" link="#102030">)"));
            QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
        }},
    {"ColourDialog", "Custom Color",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir&) {
            // ModalAnswer answers the dialog that the click below opens; answered checks that a
            // dialog appeared.
            ModalAnswer answer([](QWidget* modal) { chooseInColourDialog(modal, QColor(1, 2, 3)); });
            QTest::mouseClick(w.ColorPanel, Qt::LeftButton, {}, QPoint(10, 120));
            ASSERT_TRUE(answer.answered());
        }},
    {"ColourDialogsCustomColours", "Custom Color",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir&) {
            ModalAnswer answer([](QWidget* modal) { chooseInColourDialog(modal, QColor(0xFF, 0xFF, 0xFF), true); });
            QTest::mouseClick(w.SBColor, Qt::LeftButton, {}, QPoint(12, 12));
            ASSERT_TRUE(answer.answered());
        }},
    {"SuggestedColours", "Suggested Colors",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir&) {
            QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        }},
    {"NewColours", "New Colors",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir&) { ASSERT_TRUE(chooseFromMenu(w, Qt::Key_F, Qt::Key_N)); }},
    {"OpenColours", "Open Colors",
        [](UndoTest&, TColor_Scan& w, const QTemporaryDir& folder) {
            const QString file = folder.filePath(QStringLiteral("mine.clr"));
            writeFile(file, "ColorA=123456\r\nColorB=654321\r\n");
            ModalAnswer answer([&](QWidget* modal) { chooseInFileDialog(modal, file); });
            ASSERT_TRUE(chooseFromMenu(w, Qt::Key_F, Qt::Key_O));
            ASSERT_TRUE(answer.answered());
        }},
};

class EachKindOfStep : public UndoTest, public ::testing::WithParamInterface<Step> {};

TEST_P(EachKindOfStep, IsOneStepThatUndoTakesBackAndRedoDoesAgain)
{
    const Step& step = GetParam();
    const QString name = QLatin1String(step.name);
    EXPECT_FALSE(w.Undo1->enabled()) << "a step before any change";
    const TSchemeState before = w.schemeState();
    const SchemeView beforeView = SchemeView::of(w);

    step.take(*this, w, folder);
    const TSchemeState after = w.schemeState();
    const SchemeView afterView = SchemeView::of(w);
    // The test stops here if a row changed nothing, because the undo checks below would then prove
    // nothing.
    ASSERT_NE(after, before) << "the row changed nothing";
    EXPECT_EQ(w.undoStack()->count(), 1) << "not exactly one step";
    EXPECT_TRUE(w.Undo1->enabled());
    // For the red drag the caption reads U&ndo Red Level; with nothing left to undo it is the bare
    // U&ndo.
    EXPECT_EQ(w.Undo1->caption(), QStringLiteral("U&ndo ") + name);
    EXPECT_FALSE(w.Redo1->enabled());

    undo();
    EXPECT_EQ(w.schemeState(), before);
    // Both the stored state and every visible part must match, so an undo that restored the data
    // without refreshing the window fails.
    EXPECT_EQ(SchemeView::of(w), beforeView);
    EXPECT_FALSE(w.Undo1->enabled());
    EXPECT_EQ(w.Undo1->caption(), QStringLiteral("U&ndo"));
    EXPECT_EQ(w.Redo1->caption(), QStringLiteral("&Redo ") + name);

    redo();
    EXPECT_EQ(w.schemeState(), after);
    EXPECT_EQ(SchemeView::of(w), afterView);
    // A second undo sets up Ctrl+Y as the other way to redo.
    undo();
    // Ctrl+Y redoes too.
    press(Qt::Key_Y);
    EXPECT_EQ(w.schemeState(), after);
    expectInvariantAtRest(w);
}

INSTANTIATE_TEST_SUITE_P(Undo, EachKindOfStep, ::testing::ValuesIn(steps), FieldValueName<&Step::row>());

TEST_F(UndoTest, KeysOnOneBarMergeIntoOneStepUntilAPauseOfASecond)
{
    keysOn(w.ScrollRed, Qt::Key_Right, 4);
    EXPECT_EQ(w.undoStack()->count(), 1);
    // Four presses in one burst make one step; a wait of 1100 ms is longer than the one-second
    // pause.
    QTest::qWait(1100);
    keysOn(w.ScrollRed, Qt::Key_Right, 2);
    EXPECT_EQ(w.undoStack()->count(), 2) << "a pause of a second did not start a new step";
    // Another bar is another step at once.
    keysOn(w.ScrollBlue, Qt::Key_Right, 1);
    EXPECT_EQ(w.undoStack()->count(), 3);
    // Red stands at 6 after the two bursts. Two undos take back blue's step and then red's second
    // burst, leaving red at 4 and blue at 0.
    EXPECT_EQ(w.ScrollRed->position(), 6);
    undo();
    undo();
    EXPECT_EQ(w.ScrollRed->position(), 4);
    EXPECT_EQ(w.ScrollBlue->position(), 0);
    // Drags never merge, however close.
    dragThumb(w.ScrollGreen, 20);
    dragThumb(w.ScrollGreen, 20);
    // Undone steps still count until a new one is pushed. The first drag replaces the two undone
    // steps, making 2, and the second drag makes 3, so each drag is its own step.
    EXPECT_EQ(w.undoStack()->count(), 3);
}

TEST_F(UndoTest, AFailedPasteIsOneStepForWhatItAppliedAndRedoShowsNoBox)
{
    const TSchemeState before = w.schemeState();
    // TEXT holds no hex colour, so the paste fails there after applying BGCOLOR. LINK comes after
    // the bad value and stays 008080.
    QGuiApplication::clipboard()->setText(QStringLiteral(R"(BGCOLOR="#112233" TEXT="#GGHHII" LINK="#445566")"));
    {
        ModalAnswer errorBox([](QWidget* box) { ModalAnswer::pressButton(box, QStringLiteral("OK")); });
        QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
        ASSERT_TRUE(errorBox.answered());
    }
    const TSchemeState after = w.schemeState();
    EXPECT_EQ(after.summaries[0], QStringLiteral("112233"));
    EXPECT_EQ(after.summaries[1], QStringLiteral("GGHHII"));
    EXPECT_EQ(after.summaries[2], QStringLiteral("008080")) << "a value after the bad one was applied";
    EXPECT_EQ(w.undoStack()->count(), 1);

    int boxes = 0;
    // From here on every modal box is counted and closed. The 50 ms wait gives a late box time to
    // open, and none may show on redo.
    ModalAnswer anyBox([&](QWidget* box) {
        ++boxes;
        ModalAnswer::pressButton(box, QStringLiteral("OK"));
    });
    undo();
    EXPECT_EQ(w.schemeState(), before);
    redo();
    EXPECT_EQ(w.schemeState(), after) << "the text the failed paste left is back";
    QTest::qWait(50);
    EXPECT_EQ(boxes, 0);
}

TEST_F(UndoTest, WhatChangesNothingIsNoStep)
{
    // A paste of what is there, another attribute, copies, the options.
    QGuiApplication::clipboard()->setText(QStringLiteral(R"(BGCOLOR="#000000")"));
    QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseClick(w.RBLink, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(w.SBCopy, Qt::LeftButton, {}, QPoint(12, 12));
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_H));
    // Keys that come back where they began, within one burst.
    keysOn(w.ScrollRed, Qt::Key_Right, 1);
    keysOn(w.ScrollRed, Qt::Key_Left, 1);
    // Right then Left on red merge into one burst that ends where it began, so no step is kept.
    EXPECT_EQ(w.undoStack()->count(), 0);
    EXPECT_FALSE(w.Undo1->enabled());
}

TEST_F(UndoTest, UndoPutsBackTheAttributeBeingEditedWithItsSlidersAndIsHeard)
{
    QTest::mouseClick(w.RBLink, Qt::LeftButton, {}, QPoint(6, 8));
    keysOn(w.ScrollRed, Qt::Key_End, 1);
    // End on red takes the link colour from 008080 to FF8080.
    ASSERT_EQ(w.LblLinkSum->caption(), QStringLiteral("FF8080"));
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_EQ(ActiveProperty, u'T');

    undo();
    // Undo switches editing back to link, L, with its radio button checked and the sliders at
    // 008080: red 0, green 80.
    EXPECT_EQ(ActiveProperty, u'L');
    EXPECT_TRUE(w.RBLink->checked());
    EXPECT_FALSE(w.RBText->checked());
    EXPECT_EQ(w.LblLinkSum->caption(), QStringLiteral("008080"));
    EXPECT_EQ(w.ScrollRed->position(), 0);
    EXPECT_EQ(w.EditGreenHex->text(), QStringLiteral("80"));
    // Screen readers hear it as any change: the strip's name and the preview follow.
    EXPECT_EQ(w.LblLinkSum->accessibleName(), QStringLiteral("Link #008080"));
    EXPECT_TRUE(w.ColorPanel->accessibleDescription().contains(QStringLiteral("link dark cyan #008080")));
    expectInvariantAtRest(w);
}

TEST_F(UndoTest, InABoxBeingTypedCtrlZTakesBackTheTypingFirst)
{
    keysOn(w.ScrollRed, Qt::Key_End, 1);
    ASSERT_EQ(w.undoStack()->count(), 1);
    QTest::mouseClick(w.EditGreenHex, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::keyClicks(w.EditGreenHex, QStringLiteral("12"));
    // Clicking and typing with no Return leaves the box typing, so nothing is entered yet.
    ASSERT_TRUE(w.EditGreenHex->typing());
    press(Qt::Key_Z);
    EXPECT_NE(w.EditGreenHex->text(), QStringLiteral("12")) << "the typing was not taken back";
    // Ctrl+Z in the box being typed takes back the typing and leaves red's step to 255 on the
    // stack.
    EXPECT_EQ(w.ScrollRed->position(), 255) << "the scheme step went first";
    QTest::keyClick(w.EditGreenHex, Qt::Key_Escape);
    // Once nothing is being typed, the same key takes the step back.
    press(Qt::Key_Z);
    EXPECT_EQ(w.ScrollRed->position(), 0);
}

TEST_F(UndoTest, AThousandStepsGoBackAndForthAndANewStepDropsTheRedos)
{
    const TSchemeState start = w.schemeState();
    // Two bars in turn, so no two steps merge, each from end to end.
    for (int i = 0; i < 500; ++i) {
        // Alternating bars keeps any two steps from merging, and every press goes between Home and
        // End, so each one is a real change: 500 rounds of two make 1000.
        keysOn(w.ScrollRed, i % 2 ? Qt::Key_Home : Qt::Key_End, 1);
        keysOn(w.ScrollBlue, i % 2 ? Qt::Key_Home : Qt::Key_End, 1);
    }
    ASSERT_EQ(w.undoStack()->count(), 1000);
    const TSchemeState end = w.schemeState();
    // The focus is put on a slider rather than a text box, where Ctrl+Z would first take back
    // typing.
    w.ScrollRed->setFocus();
    for (int i = 0; i < 1000; ++i)
        undo();
    EXPECT_EQ(w.schemeState(), start);
    for (int i = 0; i < 1000; ++i)
        redo();
    EXPECT_EQ(w.schemeState(), end);

    for (int i = 0; i < 10; ++i)
        undo();
    keysOn(w.ScrollGreen, Qt::Key_End, 1);
    // Ten undos leave 990 steps done. The new Green step drops the ten redos, which gives 991.
    EXPECT_EQ(w.undoStack()->count(), 991);
    EXPECT_FALSE(w.Redo1->enabled());
}

} // namespace
