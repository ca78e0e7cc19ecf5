// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "support/ModalAnswer.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

const QString defaultScheme = QStringLiteral(R"(BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")");

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startAlone(w));
        // Puts known text on the clipboard before each test, so a copy that writes nothing can be
        // told apart from one that writes.
        setClipboardText(QStringLiteral("what was there before"));
    }

    // Opens the Edit menu by its access key E and then picks the item with accessKey; the ASSERT
    // stops the test if either step fails.
    void chooseFromEditMenu(Qt::Key accessKey) { ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, accessKey)); }

    // Runs the action and answers any box it brings up with `answer`.
    ShownBox withBox(const std::function<void()>& action, const std::function<void(QWidget*)>& answer)
    {
        // shown stays default-constructed if no box appears while action runs, so callers
        // comparing its text see the difference.
        ShownBox shown;
        // The handler is set up before action runs, because the box is modal and would block
        // action until something answers it.
        ModalAnswer modal([&](QWidget* box) {
            shown = readBox(box);
            answer(box);
        });
        // Any box raised here is read into shown and answered inside the handler before action
        // returns.
        action();
        return shown;
    }

    void paste(const QString& text)
    {
        setClipboardText(text);
        // Uses the Paste speed button rather than the menu, clicking a point inside its face.
        QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    }

    // The window under test; SetUp starts it alone before every test.
    TColor_Scan w;
};

TEST_F(ClipboardTest, WholeSchemeCopyFromButtonAndMenuAsksNothing)
{
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"Copy button", [&] { QTest::mouseClick(w.SBCopy, Qt::LeftButton, {}, QPoint(12, 12)); }},
        {"Edit menu", [&] { chooseFromEditMenu(Qt::Key_C); }},
    };
    for (const auto& [how, trigger] : triggers) {
        SCOPED_TRACE(how);
        setClipboardText(QStringLiteral("old"));
        // If a box appears it is simply closed, and answered() afterwards tells whether one came
        // up at all.
        ModalAnswer question([](QWidget* box) { box->close(); }, 300);
        trigger();
        // The short wait lets a box that arrives late still be caught before answered() is
        // checked.
        QTest::qWait(50);
        EXPECT_FALSE(question.answered()) << "the whole-scheme copy asked a question";
        // The clipboard must hold the whole start scheme, replacing the "old" text set for each
        // trigger.
        EXPECT_EQ(clipboardText(), defaultScheme);
    }
}

TEST_F(ClipboardTest, SingleCopyAsksAndCopiesOnlyOnYes)
{
    // Each row ties an attribute to the two labels whose double-click copies it, its Edit menu
    // access key and the fragment the clipboard must hold after Yes.
    const struct {
        const char* keyword;
        TLabel* caption;
        TLabel* summary;
        Qt::Key menuKey;
        const char* fragment;
    } attributes[] = {
        {"BGCOLOR", w.BGLbl, w.LblBGSum, Qt::Key_B, R"(BGCOLOR="#000000")"},
        {"TEXT", w.TextLbl, w.LblTextSum, Qt::Key_T, R"(TEXT="#FFFFFF")"},
        {"LINK", w.LinkLbl, w.LblLinkSum, Qt::Key_L, R"(LINK="#008080")"},
        {"VLINK", w.VLinkLbl, w.LblVlinkSum, Qt::Key_V, R"(VLINK="#00FFFF")"},
    };
    for (const auto& a : attributes) {
        const std::pair<const char*, std::function<void()>> triggers[] = {
            {"caption label", [&] { QTest::mouseDClick(a.caption, Qt::LeftButton, {}, QPoint(5, 5)); }},
            {"summary label", [&] { QTest::mouseDClick(a.summary, Qt::LeftButton, {}, QPoint(5, 5)); }},
            {"Edit menu", [&] { chooseFromEditMenu(a.menuKey); }},
        };
        for (const auto& [how, trigger] : triggers) {
            // The trace names both attribute and trigger, for example "LINK by Edit menu", so a
            // failure among the twelve runs shows which one.
            SCOPED_TRACE(std::string(a.keyword) + " by " + how);
            setClipboardText(QStringLiteral("old"));
            // Yes must copy only the single name="value" fragment, not the whole scheme.
            const ShownBox box = withBox(trigger, [](QWidget* modal) { ModalAnswer::pressButton(modal, "Yes"); });
            EXPECT_EQ(box.text, QStringLiteral("Copy %1 setting to Windows Clip Board?").arg(a.keyword));
            EXPECT_EQ(box.title, QStringLiteral("Confirm"));
            EXPECT_EQ(box.icon, QMessageBox::Question);
            EXPECT_EQ(clipboardText(), QLatin1String(a.fragment));
        }
    }
}

TEST_F(ClipboardTest, ConfirmationBoxOffersYesThenNoWithYesTheDefault)
{
    // Double-clicking the TEXT summary label raises the same question the caption label does.
    withBox([&] { QTest::mouseDClick(w.LblTextSum, Qt::LeftButton, {}, QPoint(5, 5)); },
        [](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            QAbstractButton *yes = nullptr, *no = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("&Yes"))
                    yes = button;
                if (button->text() == QStringLiteral("&No"))
                    no = button;
            }
            ASSERT_TRUE(yes && no);
            EXPECT_EQ(box->buttons().size(), 2);
            // Screen x positions are compared so the order is checked as the buttons are shown,
            // not as the box stores them.
            EXPECT_LT(yes->mapToGlobal(QPoint()).x(), no->mapToGlobal(QPoint()).x()) << "No stands before Yes";
            // The cast is needed because defaultButton returns a push button pointer while yes is
            // held as QAbstractButton.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), yes);
            // Enter answers with the default button.
            QTest::keyClick(box, Qt::Key_Return);
        });
    // Return reaches the default Yes, so the TEXT fragment lands on the clipboard.
    EXPECT_EQ(clipboardText(), QStringLiteral(R"(TEXT="#FFFFFF")"));
}

TEST_F(ClipboardTest, NoEscapeAndTheCloseBoxLeaveTheClipboardAlone)
{
    // Three ways of leaving the box without Yes; each must leave "keep me" on the clipboard.
    const std::pair<const char*, std::function<void(QWidget*)>> answers[] = {
        {"No", [](QWidget* box) { ModalAnswer::pressButton(box, "No"); }},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close box", [](QWidget* box) { box->close(); }},
    };
    for (const auto& [how, answer] : answers) {
        SCOPED_TRACE(how);
        setClipboardText(QStringLiteral("keep me"));
        const ShownBox box = withBox([&] { QTest::mouseDClick(w.VLinkLbl, Qt::LeftButton, {}, QPoint(5, 5)); }, answer);
        EXPECT_EQ(box.text, QStringLiteral("Copy VLINK setting to Windows Clip Board?"));
        EXPECT_EQ(clipboardText(), QStringLiteral("keep me"));
    }
}

TEST_F(ClipboardTest, PastedAttributeTextColoursTheSchemeAndMovesTheActiveSliders)
{
    // A lowercase attribute inside a body tag is still read; background is the attribute being
    // edited at start, so the sliders follow it.
    paste(QStringLiteral(R"(<body bgcolor="#ff00ff">)"));
    const SchemeView v = SchemeView::of(w);
    EXPECT_EQ(v.summaries[0], QStringLiteral("FF00FF"));
    EXPECT_EQ(v.tile, 0xFF00FF);
    for (TColor background : v.sampleBackgrounds)
        EXPECT_EQ(background, 0xFF00FF);
    // Levels are red, green and blue in that order: FF, 00 and FF give 255, 0 and 255.
    EXPECT_EQ(v.levels[0], 255);
    EXPECT_EQ(v.levels[1], 0);
    EXPECT_EQ(v.levels[2], 255);
    EXPECT_EQ(v.decimal[2], QStringLiteral("255"));
    // The TEXT summary keeps its start value because only BGCOLOR was pasted.
    EXPECT_EQ(v.summaries[1], QStringLiteral("FFFFFF"));
    expectInvariantAtRest(w);
}

TEST_F(ClipboardTest, PastingAnInactiveAttributeLeavesTheSlidersAlone)
{
    // The expected view starts as the state before the paste, and only the fields the paste should
    // touch are then changed.
    SchemeView expected = SchemeView::of(w);
    paste(QStringLiteral(R"(TEXT="#123456")"));
    expected.summaries[1] = QStringLiteral("123456");
    // The sample font colour holds the pasted hex with its byte pairs reversed: 12 34 56 gives
    // 0x563412.
    expected.sampleFonts[0] = 0x563412;
    EXPECT_EQ(SchemeView::of(w), expected);

    // Once TEXT is the attribute being edited, a paste brings its sliders along.
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    // Name and digits in lowercase; the hex edits show them in uppercase, and AB is 171 in
    // decimal.
    setClipboardText(QStringLiteral(R"(text="#abcdef")"));
    chooseFromEditMenu(Qt::Key_P);
    EXPECT_EQ(w.EditRedHex->text() + w.EditGreenHex->text() + w.EditBlueHex->text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(w.EditRedDec->text(), QStringLiteral("171"));
    expectInvariantAtRest(w);
}

TEST_F(ClipboardTest, ValueThatIsNotHexStopsThePasteWhereItIs)
{
    const SchemeView before = SchemeView::of(w);
    const ShownBox box = withBox([&] { paste(QStringLiteral(R"(BGCOLOR="#12345G" TEXT="#00FF00")")); },
        [](QWidget* modal) { ModalAnswer::pressButton(modal, "OK"); });
    // The message shows the bad value with its byte pairs reversed and a $ in front: 12 34 5G
    // becomes $5G3412.
    EXPECT_EQ(box.text, QStringLiteral("'$5G3412' is not a valid integer value."));
    EXPECT_EQ(box.title, QStringLiteral("Huewise32"));
    SchemeView expected = before;
    // Only the label takes the bad text; tile and sliders keep the old colour, and TEXT after it
    // is never applied because reading stops at the error.
    expected.summaries[0] = QStringLiteral("12345G");
    EXPECT_EQ(SchemeView::of(w), expected) << "the tile changed or TEXT was applied";

    // What the failed paste left in the label goes out unchanged.
    QTest::mouseClick(w.SBCopy, Qt::LeftButton, {}, QPoint(12, 12));
    // Copy writes the label texts as they stand, the invalid BGCOLOR value included.
    EXPECT_EQ(clipboardText(), QStringLiteral(R"(BGCOLOR="#12345G" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")"));
}

TEST_F(ClipboardTest, EmptyOrPictureClipboardChangesNothing)
{
    const SchemeView before = SchemeView::of(w);
    // First an empty clipboard, then a picture with no text; neither paste may raise a box or
    // change the view.
    QGuiApplication::clipboard()->clear();
    ModalAnswer noBox([](QWidget* box) { box->close(); }, 300);
    QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_FALSE(noBox.answered());
    EXPECT_EQ(SchemeView::of(w), before);
}

TEST_F(ClipboardTest, CopyThenPasteRestoresAllFourValuesAndColours)
{
    // Four different values, so a copy that mixed up attributes would fail the round trip.
    paste(QStringLiteral(R"(BGCOLOR="#102030" TEXT="#405060" LINK="#708090" VLINK="#A0B0C0")"));
    QTest::mouseClick(w.SBCopy, Qt::LeftButton, {}, QPoint(12, 12));
    const QString copied = clipboardText();
    const SchemeView wanted = SchemeView::of(w);

    // Pasting the default scheme in between, checked by the ASSERT_NE, makes sure the final match
    // comes from the second paste.
    paste(defaultScheme);
    ASSERT_NE(SchemeView::of(w), wanted);
    paste(copied);
    EXPECT_EQ(SchemeView::of(w), wanted);
    // sampleFonts at index 2 is expected to hold the VLINK colour, with its byte pairs reversed
    // from A0B0C0.
    EXPECT_EQ(wanted.sampleFonts[2], 0xC0B0A0);
}

} // namespace
