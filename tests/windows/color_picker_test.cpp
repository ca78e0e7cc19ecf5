// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// What the person does in the colour dialog.
struct Pick {
    std::optional<QColor> colour; // typed into the HTML field; none keeps the offered one
    bool addToCustomColours = false;
    bool ok = true;
};

struct SeenInDialog {
    bool shown = false;
    QColor offered;
    QColor firstCustomBox;
};

// Answers one modal that the trigger brings up. Anything that is not a QColorDialog is closed at
// once, which leaves seen.shown false so the caller can tell that no colour dialog appeared.
// Otherwise it records what the dialog offered, types the colour, optionally adds it to the custom
// colours, and ends with OK or Cancel.
void answerColourDialog(QWidget* modal, const Pick& pick, SeenInDialog& seen)
{
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    if (!dialog) {
        modal->close();
        return;
    }
    seen.shown = true;
    // Read before anything is typed, so this is the colour the window handed to the dialog, not
    // the one the pick puts there.
    seen.offered = dialog->currentColor();
    // Taken as the dialog opens, so a test can check that the first custom box was loaded from the
    // window's list.
    seen.firstCustomBox = QColorDialog::customColor(0);
    if (pick.colour) {
        // The HTML field is the one line edit that is not inside a spin box.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            // Spin boxes hold line edits of their own for the numeric fields; skipping them leaves
            // only the HTML field.
            if (qobject_cast<QSpinBox*>(edit->parentWidget()))
                continue;
            // Selecting first makes the typed text replace the field's contents instead of being
            // inserted into them.
            edit->selectAll();
            // QColor::name() gives "#rrggbb"; for example, QColor(18, 52, 86) is typed as
            // "#123456".
            QTest::keyClicks(edit, pick.colour->name());
        }
    }
    if (pick.addToCustomColours) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // Mnemonic ampersands are stripped so the match works wherever the translation puts
            // the "&".
            if (button->text().remove(u'&').startsWith(QStringLiteral("Add to Custom")))
                button->click();
        }
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    // The dialog's own button box is used, so the answer goes through the dialog's normal accept
    // or reject path.
    buttons->button(pick.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
}

class ColorPickerTest : public ::testing::Test {
protected:
    // An assertion in SetUp stops the test before its body runs if the main window could not be
    // started.
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    SeenInDialog pickThroughTile(const Pick& pick)
    {
        // Every pick through the tile clicks the same bare spot, away from the sample lines.
        return pickThrough([&] { clickBareTile(); }, pick);
    }

    SeenInDialog pickThrough(const std::function<void()>& trigger, const Pick& pick)
    {
        SeenInDialog seen;
        // The answer is set up before the trigger runs so that it is in place when the modal
        // dialog comes up.
        ModalAnswer answer([&](QWidget* modal) { answerColourDialog(modal, pick, seen); });
        trigger();
        // This is an EXPECT rather than an ASSERT so that what was seen is still returned and the
        // caller's checks still run.
        EXPECT_TRUE(answer.answered()) << "no dialog came up";
        return seen;
    }

    // Within the colour panel, (10, 120) is a point that no sample label covers, so the click
    // reaches the tile itself.
    void clickBareTile() { QTest::mouseClick(w.ColorPanel, Qt::LeftButton, {}, QPoint(10, 120)); }

    TColor_Scan w;
};

TEST_F(ColorPickerTest, WhiteWithOkFromTheDefaultState)
{
    const SeenInDialog seen = pickThroughTile({QColor(255, 255, 255)});
    // From the default state the dialog opens on black.
    EXPECT_EQ(seen.offered, QColor(0, 0, 0));
    const SchemeView v = SchemeView::of(w);
    EXPECT_EQ(v.hex[0] + v.hex[1] + v.hex[2], QStringLiteral("FFFFFF"));
    EXPECT_EQ(v.levels[0] + v.levels[1] + v.levels[2], 3 * 255);
    EXPECT_EQ(v.working, QStringLiteral("FFFFFF"));
    // The tile value is compared with clWhite here; the next test shows how its bytes are ordered.
    EXPECT_EQ(v.tile, clWhite);
    EXPECT_EQ(v.summaries[0], QStringLiteral("FFFFFF"));
    // Both read-outs of a level agree after a pick.
    for (const QString& decimal : v.decimal)
        EXPECT_EQ(decimal, QStringLiteral("255"));
    expectInvariantAtRest(w);
}

TEST_F(ColorPickerTest, ChosenColourIsSpreadOverSlidersBoxesAndWorkingColour)
{
    pickThroughTile({QColor(18, 52, 86)});
    const SchemeView v = SchemeView::of(w);
    // 18, 52 and 86 are 0x12, 0x34 and 0x56, so each channel gets its two-digit hex box.
    EXPECT_EQ(v.hex[0] + u' ' + v.hex[1] + u' ' + v.hex[2], QStringLiteral("12 34 56"));
    EXPECT_EQ(v.levels[0], 18);
    EXPECT_EQ(v.levels[1], 52);
    EXPECT_EQ(v.levels[2], 86);
    EXPECT_EQ(v.decimal[0] + u' ' + v.decimal[1] + u' ' + v.decimal[2], QStringLiteral("18 52 86"));
    EXPECT_EQ(v.working, QStringLiteral("123456"));
    // Red is in the low byte: (18, 52, 86) becomes 0x563412, with blue in the high byte.
    EXPECT_EQ(v.tile, 0x563412);
    expectInvariantAtRest(w);
}

TEST_F(ColorPickerTest, EachSampleLineOpensTheDialogAsTheTileDoes)
{
    // The help page promises the tile; the sample lines cover much of it.
    const std::pair<TLabel*, QColor> lines[] = {
        {w.LblText, QColor(1, 2, 3)}, {w.LblLink, QColor(4, 5, 6)}, {w.LblVLink, QColor(7, 8, 9)}};
    // Each label gets its own colour, so a summary left over from an earlier line cannot pass for
    // this line's result.
    for (const auto& [line, colour] : lines) {
        SCOPED_TRACE(line->caption().toStdString());
        pickThrough([&] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(20, 8)); }, {colour});
        // The summary is the colour's "#rrggbb" name without its "#" and in upper case; QColor(1,
        // 2, 3) gives "010203".
        EXPECT_EQ(SchemeView::of(w).summaries[0], colour.name().mid(1).toUpper());
    }
}

TEST_F(ColorPickerTest, DecimalBoxesAgreeWithTheHexBoxesAfterAPick)
{
    // Moved first, so the boxes held other numbers before the pick.
    w.ScrollGreen->setFocus();
    // Page Down moves green by one page step, which the next line checks is 16, so the decimal
    // boxes no longer match the default before the pick.
    QTest::keyClick(w.ScrollGreen, Qt::Key_PageDown);
    ASSERT_EQ(w.EditGreenDec->text(), QStringLiteral("16"));
    pickThroughTile({QColor(0xAA, 0xFF, 0x7F)});
    const SchemeView v = SchemeView::of(w);
    EXPECT_EQ(v.hex[0] + u' ' + v.hex[1] + u' ' + v.hex[2], QStringLiteral("AA FF 7F"));
    // 0xAA, 0xFF and 0x7F are 170, 255 and 127, so both read-outs of each channel must agree.
    EXPECT_EQ(v.decimal[0] + u' ' + v.decimal[1] + u' ' + v.decimal[2], QStringLiteral("170 255 127"));
    expectInvariantAtRest(w);
}

TEST_F(ColorPickerTest, CancelReappliesTheSliderColour)
{
    // Choosing the text radio button makes the text colour the active one; the dialog then offers
    // white, as checked below.
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    // The label's colour is set directly, without going through the sliders, so only reapplying
    // the slider colour can bring it back to white.
    w.LblText->setFontColor(clRed); // not what the sliders say
    const SchemeView before = SchemeView::of(w);
    // Here the Pick is colour (1, 2, 3), not added to the custom colours, and ended with Cancel.
    const SeenInDialog seen = pickThroughTile({QColor(1, 2, 3), false, false});
    EXPECT_EQ(seen.offered, QColor(255, 255, 255));
    const SchemeView after = SchemeView::of(w);
    // After Cancel the sample takes the sliders' white again, not the red set by hand and not the
    // typed colour.
    EXPECT_EQ(after.sampleFonts[0], clWhite);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(after.levels[i], before.levels[i]);
        EXPECT_EQ(after.decimal[i], before.decimal[i]);
    }
    expectInvariantAtRest(w);
}

TEST_F(ColorPickerTest, WithTextActiveOnlyTheTextSampleChanges)
{
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    // The whole view is captured and only the fields the pick should touch are changed, so any
    // other field that moves makes the comparison fail.
    SchemeView expected = SchemeView::of(w);
    pickThroughTile({QColor(18, 52, 86)});
    expected.summaries[1] = QStringLiteral("123456");
    // The text sample's font colour uses the same low-byte-red order as the tile, 0x563412.
    expected.sampleFonts[0] = 0x563412;
    expected.hex[0] = QStringLiteral("12");
    expected.hex[1] = QStringLiteral("34");
    expected.hex[2] = QStringLiteral("56");
    expected.levels[0] = 18;
    expected.levels[1] = 52;
    expected.levels[2] = 86;
    expected.decimal[0] = QStringLiteral("18");
    expected.decimal[1] = QStringLiteral("52");
    expected.decimal[2] = QStringLiteral("86");
    expected.working = QStringLiteral("123456");
    EXPECT_EQ(SchemeView::of(w), expected);
}

TEST(ColorPickerTriggers, TileButtonAndMenuGiveIdenticalResults)
{
    std::vector<SchemeView> results;
    const std::pair<const char*, std::function<void(TColor_Scan&)>> triggers[] = {
        {"tile", [](TColor_Scan& w) { QTest::mouseClick(w.ColorPanel, Qt::LeftButton, {}, QPoint(10, 120)); }},
        {"button", [](TColor_Scan& w) { QTest::mouseClick(w.SBColor, Qt::LeftButton, {}, QPoint(12, 12)); }},
        {"Edit menu", [](TColor_Scan& w) { ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_U)); }},
    };
    for (const auto& [how, trigger] : triggers) {
        SCOPED_TRACE(how);
        // Each trigger gets a fresh window, so all three start from the same default state and the
        // results can be compared as wholes.
        TColor_Scan w;
        ASSERT_TRUE(startAlone(w));
        SeenInDialog seen;
        ModalAnswer answer([&](QWidget* modal) { answerColourDialog(modal, {QColor(18, 52, 86)}, seen); });
        trigger(w);
        ASSERT_TRUE(answer.answered());
        results.push_back(SchemeView::of(w));
    }
    // Whole-view equality, so the three ways of opening the dialog must leave the same state in
    // every field.
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
    EXPECT_EQ(results[0].working, QStringLiteral("123456"));
}

TEST_F(ColorPickerTest, BadListEntryStopsEveryOpeningUntilTheListChanges)
{
    TStringList& list = w.ColorDlg->customColors();
    // "XYZ" cannot be read as a number, so the window must refuse to open the dialog.
    list.add(QStringLiteral("ColorA=XYZ"));
    const SchemeView before = SchemeView::of(w);
    // Two attempts, to show that the error comes back on each opening rather than only the first
    // time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ShownBox box;
        ModalAnswer answer([&](QWidget* modal) {
            // The only modal allowed is the message box; a colour dialog here is a failure.
            EXPECT_EQ(qobject_cast<QColorDialog*>(modal), nullptr) << "the colour dialog opened";
            box = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        clickBareTile();
        ASSERT_TRUE(answer.answered());
        // The message quotes the value with a "$" in front of it.
        EXPECT_EQ(box.text, QStringLiteral("'$XYZ' is not a valid integer value."));
        EXPECT_EQ(box.title, QStringLiteral("Huewise32"));
    }
    // A refused opening changes nothing in the window.
    EXPECT_EQ(SchemeView::of(w), before);
    // Once the bad entry is gone, the dialog opens again.
    list.clear();
    // An empty Pick types nothing and presses OK.
    EXPECT_TRUE(pickThroughTile({}).shown);
}

TEST_F(ColorPickerTest, UntouchedOkRewritesTheListInTheDialogsForm)
{
    TStringList& list = w.ColorDlg->customColors();
    list.clear();
    // Only one entry, with a lower-case key and a short value.
    list.add(QStringLiteral("colora=ff"));
    const SeenInDialog seen = pickThroughTile({});
    // "ff" fills the lowest byte, which is red, so box 1 shows (255, 0, 0).
    EXPECT_EQ(seen.firstCustomBox, QColor(255, 0, 0)) << "box 1 was not filled from ColorA";
    // OK without any change still writes all sixteen entries.
    ASSERT_EQ(list.count(), 16);
    // The key is written in its canonical case and the value as six upper-case digits: "ff"
    // becomes "0000FF".
    EXPECT_EQ(list[0], QStringLiteral("ColorA=0000FF"));
    // A box that was never set is written as FFFFFFFF, eight digits, so it cannot be confused with
    // white.
    EXPECT_EQ(list[1], QStringLiteral("ColorB=FFFFFFFF"));
    EXPECT_EQ(list[15], QStringLiteral("ColorP=FFFFFFFF"));
}

TEST_F(ColorPickerTest, CustomColourDefinedInTheDialogGoesIntoItsEntry)
{
    // Qt keeps one set of custom colours for all dialogs in the process; it is saved first so that
    // any change to it can be seen afterwards.
    const QColor qtOwn = QColorDialog::customColor(0);
    pickThroughTile({QColor(0x12, 0x34, 0x56), true});
    TStringList& list = w.ColorDlg->customColors();
    ASSERT_EQ(list.count(), 19);
    EXPECT_EQ(list[0], QStringLiteral("$FFFFFF"));
    // Typed as #123456 and written in the same reversed byte order as the tile: 563412.
    EXPECT_EQ(list[3], QStringLiteral("ColorA=563412"));
    EXPECT_EQ(list[4], QStringLiteral("ColorB=FFFFFFFF"));
    EXPECT_EQ(QColorDialog::customColor(0), qtOwn) << "our custom colours leaked into Qt's shared ones";
}

TEST_F(ColorPickerTest, CancelLeavesTheListAlone)
{
    const QStringList before = w.ColorDlg->customColors().lines();
    // The colour is added to the custom colours and then Cancel is pressed; the list must still be
    // exactly as it was.
    pickThroughTile({QColor(1, 2, 3), true, false});
    EXPECT_EQ(w.ColorDlg->customColors().lines(), before);
}

// The custom colours' well of Qt's dialog, and the middle of a box in it:
// sixteen boxes, filled column by column in two rows of eight, of 28 x 24
// pixels each.
QWidget* customWell(QWidget* dialog)
{
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        // Qt's dialog has more than one well; accepting drops is what marks the custom one.
        if (child->inherits("QWellArray") && child->acceptDrops())
            return child;
    }
    return nullptr;
}

QPoint boxCentre(int box)
{
    // Column first, then row: box 1 is (14, 36), at row 1 and column 0, and box 2 is (42, 12).
    return QPoint(box / 2 * 28 + 14, box % 2 * 24 + 12);
}

void addToCustomColours(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().remove(u'&').startsWith(QStringLiteral("Add to Custom")))
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

void typeColour(QWidget* dialog, const QColor& colour)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        // As in answerColourDialog, the line edits inside spin boxes are passed over, so the HTML
        // field is the one that gets typed into.
        if (qobject_cast<QSpinBox*>(edit->parentWidget()))
            continue;
        edit->selectAll();
        QTest::keyClicks(edit, colour.name());
    }
}

// The ways a person sets an empty custom box (white, as it shows) to white.
struct WhiteInAnEmptyBox {
    std::string name;
    // The custom box, 0 to 15, that this way is expected to set to white.
    int box;
    std::function<void(QWidget* dialog)> set;
};

const WhiteInAnEmptyBox whiteInAnEmptyBox[] = {
    {"TypedThenAdded", 0,
        [](QWidget* dialog) {
            // With no box selected, Add puts the colour into box 0, which matches this row's box.
            typeColour(dialog, Qt::white);
            addToCustomColours(dialog);
        }},
    {"BoxClickedThenAdded", 1,
        [](QWidget* dialog) {
            // A colour that is not white is typed first, so the white checked below can only have
            // come from clicking the box.
            typeColour(dialog, QColor(0x12, 0x34, 0x56));
            QWidget* well = customWell(dialog);
            ASSERT_NE(well, nullptr);
            // The empty box gives its white to the dialog's colour, and is where Add puts it.
            QTest::mouseClick(well, Qt::LeftButton, {}, boxCentre(1));
            // boxCentre(1) is (14, 36), which is row 1 and column 0 of the well.
            ASSERT_EQ(well->property("selectedRow").toInt(), 1);
            ASSERT_EQ(well->property("selectedColumn").toInt(), 0);
            ASSERT_EQ(qobject_cast<QColorDialog*>(dialog)->currentColor(), QColor(Qt::white));
            addToCustomColours(dialog);
        }},
    {"WhiteDropped", 2,
        [](QWidget* dialog) {
            QWidget* well = customWell(dialog);
            ASSERT_NE(well, nullptr);
            // A drag from elsewhere comes in, moves to the box and is let go there.
            QMimeData data;
            data.setColorData(QColor(Qt::white));
            QDragEnterEvent enter(boxCentre(2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(well, &enter);
            // The well has to accept the enter event, or it never receives the drop.
            ASSERT_TRUE(enter.isAccepted());
            QDragMoveEvent move(boxCentre(2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(well, &move);
            QDropEvent drop(QPointF(boxCentre(2)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(well, &drop);
            // An accepted drop means the well took the colour into box 2.
            ASSERT_TRUE(drop.isAccepted());
        }},
};

class WhiteSetInAnEmptyBox : public ColorPickerTest, public ::testing::WithParamInterface<WhiteInAnEmptyBox> {};

// A box the user set counts as set, even to the white it showed: it is
// saved as white, FFFFFF, not as an empty box's FFFFFFFF.
TEST_P(WhiteSetInAnEmptyBox, IsSavedAsWhite)
{
    const WhiteInAnEmptyBox& c = GetParam();
    bool answered = false;
    ModalAnswer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        answered = true;
        // The row's actions run inside the dialog, and OK is pressed after them so that the custom
        // colours are written out.
        c.set(dialog);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    clickBareTile();
    ASSERT_TRUE(answered);
    const QStringList lines = w.ColorDlg->customColors().lines();
    // Three lines before the sixteen entries, as in the test of a custom colour defined in the
    // dialog.
    ASSERT_EQ(lines.size(), 19);
    // All sixteen entries are checked, so a change to any other box, or a white saved in the wrong
    // place, fails too.
    for (int box = 0; box < 16; ++box) {
        EXPECT_EQ(lines[3 + box],
            QStringLiteral("Color%1=%2").arg(QChar(u'A' + box)).arg(box == c.box ? "FFFFFF" : "FFFFFFFF"));
    }
}

INSTANTIATE_TEST_SUITE_P(ColorPickerTest, WhiteSetInAnEmptyBox, ::testing::ValuesIn(whiteInAnEmptyBox), RowName());

} // namespace
