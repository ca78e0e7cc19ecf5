// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorWords.h"
#include "core/Contrast.h"
#include "platform/Application.h"
#include "platform/ColorDialog.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Notice.h"
#include "platform/Panel.h"
#include "platform/QtColor.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "platform/TabbedNotebook.h"
#include "support/Dialogs.h"
#include "support/ModalAnswer.h"
#include "support/ShowWindow.h"
#include "support/StandInPicker.h"
#include "windows/About/About.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Contrast_frm/Contrast_frm.h"
#include "windows/Help_frm/Help_frm.h"
#include "windows/Splash/Splash.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
// Only through the platform's accessibility object does Qt pass events on;
// Qt's own accessibility tests switch it on the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Only the pointer is kept, and wasHeard only compares it, so an entry may name an object that has
// since been destroyed.
struct HeardEvent {
    QObject* object;
    QAccessible::Event type;
};

// What Qt hands to the accessibility bridge, as a screen reader would get it.
std::vector<HeardEvent> heard;

// SetUp installs this as Qt's update handler, so it receives every accessibility event Qt sends
// while the test runs, in order.
void recordEvent(QAccessibleEvent* event)
{
    heard.push_back({event->object(), event->type()});
}

// True if any event since the last clear of `heard` matches; neither order nor count is checked,
// so an event heard twice also passes.
bool wasHeard(QObject* object, QAccessible::Event type)
{
    return std::any_of(
        heard.begin(), heard.end(), [&](const HeardEvent& e) { return e.object == object && e.type == type; });
}

// Returns Qt's interface for the object, or null where it has none. nameOf and descriptionOf use
// the result without a check, so they take only widgets Qt describes.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

// The controls a screen reader stops at: everything but the bare containers
// and what a window's frame holds.
bool isControlRole(QAccessible::Role role)
{
    // A role not listed, such as a bare container's, is not checked itself, but collectUnnamed
    // still visits everything it holds.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::ToolBar:
    case QAccessible::Grouping:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::AlertMessage: return true;
    default: return false;
    }
}

// Visible controls without a name, as "role at path" for the failure text.
void collectUnnamed(QAccessibleInterface* node, const QString& path, QStringList& unnamed)
{
    // Walks the accessible tree depth-first; an invisible or null child is skipped together with
    // everything it holds. The path gives child indexes from the window down, as "window/2/0" for
    // the first child of the third.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString here = path + u'/' + QString::number(i);
        // A name of blanks only counts as no name.
        if (isControlRole(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("role %1 at %2").arg(int(child->role())).arg(here);
        collectUnnamed(child, here, unnamed);
    }
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(accessible(window), QStringLiteral("window"), unnamed);
    return unnamed;
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler goes in first, then the platform accessibility is made active. `heard` is
        // cleared after both, so the window's own start-up events are recorded but none from the
        // switching on.
        QAccessible::installUpdateHandler(recordEvent);
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        heard.clear();
        // The clipboard is emptied so that no test pastes what an earlier one left there.
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(startAlone(w));
        ASSERT_TRUE(showAndActivate(w));
    }
    void TearDown() override
    {
        // Removing the handler means later tests in the same process record nothing into `heard`;
        // the platform accessibility stays active.
        QAccessible::installUpdateHandler(nullptr);
        heard.clear();
    }

    QString schemeNowShown() const
    {
        // The scheme is read back from what the window shows: each attribute's sample text colour,
        // or the preview panel's colour for an attribute with no sample. words::schemeInWords
        // turns it into the sentence the preview's description should match.
        SchemeColors colors{};
        for (const TSchemeAttribute& attribute : w.attributes())
            colors[slotIndex(attribute.slot)] =
                attribute.sample ? attribute.sample->fontColor() : w.ColorPanel->color();
        return words::schemeInWords(colors);
    }

    TColor_Scan w;
};

TEST_F(AccessibilityTest, MainWindowControlsHaveTheirNamesRolesAndDescriptions)
{
    // An empty description in a row checks nothing, since every text contains the empty string.
    // The other descriptions need only be contained, not equal.
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
        const char* description; // contained in it
    } expected[] = {
        {w.ScrollRed, QAccessible::Slider, "Red level", "Red level of the background colour, 0 to 255."},
        {w.ScrollGreen, QAccessible::Slider, "Green level", "Green level of the background colour"},
        {w.ScrollBlue, QAccessible::Slider, "Blue level", "Blue level of the background colour"},
        {w.SBCopy, QAccessible::Button, "Copy scheme", "Copy Color Schemet to Windows Clipboard."},
        {w.SBPaste, QAccessible::Button, "Paste scheme", "Paste colors from clipboard."},
        {w.SBColor, QAccessible::Button, "Colour dialog", "View custom colors."},
        {w.SBHelp, QAccessible::Button, "Help", "Help.  What's going on here?"},
        {w.SBQuit, QAccessible::Button, "Quit", "Bye! Bye!"},
        {w.SBPick, QAccessible::Button, "Pick from screen", "Pick a colour from the screen"},
        {w.EditRedHex, QAccessible::EditableText, "Red hexadecimal", "Two hexadecimal digits"},
        {w.EditGreenHex, QAccessible::EditableText, "Green hexadecimal", "#RRGGBB"},
        {w.EditBlueHex, QAccessible::EditableText, "Blue hexadecimal", "Enter applies it."},
        {w.EditRedDec, QAccessible::EditableText, "Red decimal", "0 to 255"},
        {w.EditGreenDec, QAccessible::EditableText, "Green decimal", "0 to 255"},
        {w.EditBlueDec, QAccessible::EditableText, "Blue decimal", "0 to 255"},
        {w.ColorPanel, QAccessible::Graphic, "Preview",
            "Background black #000000, text white #FFFFFF, link dark cyan #008080, visited link cyan #00FFFF."},
        {w.LblBGSum, QAccessible::StaticText, "Background #000000", "Copy Background (Alt+E, B)"},
        {w.LblTextSum, QAccessible::StaticText, "Text #FFFFFF", "Copy Text (Alt+E, T)"},
        {w.LblLinkSum, QAccessible::StaticText, "Link #008080", "Copy Link (Alt+E, L)"},
        {w.LblVlinkSum, QAccessible::StaticText, "Visited link #00FFFF", "Copy VLink (Alt+E, V)"},
        {w.BGLbl, QAccessible::StaticText, "BGColor #", "Double-click"},
        // Hints become descriptions where there is no better one.
        {w.RBBGColor, QAccessible::RadioButton, "BGColor", "Change background color."},
        {w.RBVlink, QAccessible::RadioButton, "VLink", "Change visted link color."},
        {w.LblLink, QAccessible::StaticText, "This is how links will appear.", "The color of places yet"},
        {w.LabelGreenSlide, QAccessible::StaticText, "Green", ""},
        {w.PanelSB, QAccessible::ToolBar, "Tool bar", ""},
    };
    // SCOPED_TRACE puts the row's expected name in every failure message of the loop, so a failing
    // row is named.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* iface = accessible(e.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(e.name));
        EXPECT_TRUE(iface->text(QAccessible::Description).contains(QLatin1String(e.description)))
            << iface->text(QAccessible::Description).toStdString();
    }
    // Besides the listed controls, no visible control anywhere in the window may be left without a
    // name.
    EXPECT_EQ(unnamedControls(&w), QStringList());
}

TEST_F(AccessibilityTest, SlidersReportTheirLevelAndMoveLikeAPersonWhenSet)
{
    // The accessible value comes from the slider's range, 0 to 255 in steps of 1. It starts at 0,
    // the red of the black background.
    QAccessibleValueInterface* red = accessible(w.ScrollRed)->valueInterface();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->currentValue().toInt(), 0);
    EXPECT_EQ(red->minimumValue().toInt(), 0);
    EXPECT_EQ(red->maximumValue().toInt(), 255);
    EXPECT_EQ(red->minimumStepSize().toInt(), 1);

    // 200 is C8 in hexadecimal. With green and blue at 0 the background becomes #C80000, and the
    // hex field, decimal field, summary label and preview description all follow.
    red->setCurrentValue(200);
    EXPECT_EQ(w.ScrollRed->position(), 200);
    EXPECT_EQ(w.EditRedHex->text(), QStringLiteral("C8"));
    EXPECT_EQ(w.EditRedDec->text(), QStringLiteral("200"));
    EXPECT_EQ(w.LblBGSum->caption(), QStringLiteral("C80000"));
    EXPECT_EQ(accessible(w.ScrollRed)->text(QAccessible::Value), QStringLiteral("200"));
    EXPECT_TRUE(descriptionOf(w.ColorPanel).startsWith(QStringLiteral("Background red #C80000, ")))
        << descriptionOf(w.ColorPanel).toStdString();
    EXPECT_TRUE(wasHeard(w.ScrollRed, QAccessible::ValueChanged));
    EXPECT_TRUE(wasHeard(w.ColorPanel, QAccessible::DescriptionChanged));
    EXPECT_TRUE(wasHeard(w.LblBGSum, QAccessible::NameChanged));

    // Out of range is held at the end, as a drag past it would be.
    red->setCurrentValue(999);
    EXPECT_EQ(w.ScrollRed->position(), 255);
    EXPECT_EQ(w.EditRedHex->text(), QStringLiteral("FF"));
}

TEST_F(AccessibilityTest, EveryWayOfChangingTheSchemeRedescribesThePreview)
{
    const struct {
        const char* way;
        std::function<void(TColor_Scan&)> change;
    } ways[] = {
        {"slider key",
            [](TColor_Scan& w) {
                // Focus comes first, so the End key goes to the green slider and moves it to its
                // end.
                w.ScrollGreen->setFocus();
                QTest::keyClick(w.ScrollGreen, Qt::Key_End);
            }},
        {"typed value",
            [](TColor_Scan& w) {
                w.EditBlueHex->setFocus();
                w.EditBlueHex->selectAll();
                QTest::keyClicks(w.EditBlueHex, QStringLiteral("80"));
                // The description promises that Enter applies the value, so the typed 80 is
                // applied only by this key.
                QTest::keyClick(w.EditBlueHex, Qt::Key_Return);
            }},
        {"paste",
            [](TColor_Scan& w) {
                QGuiApplication::clipboard()->setText(QStringLiteral(R"(<BODY BGCOLOR="#FFFFE0" TEXT="#102030">)"));
                QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
            }},
        {"colour dialog",
            [](TColor_Scan& w) {
                // The answer is set up before the menu opens the dialog, which then runs modally
                // and is answered with #336699.
                ModalAnswer answer([](QWidget* modal) { chooseInColourDialog(modal, QColor(0x33, 0x66, 0x99)); });
                ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_U));
                EXPECT_TRUE(answer.answered());
            }},
    };
    // The ways run in order on the same window, each from where the last left it, and each must
    // change the description. The final check is the scheme the last two ways left.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const QString before = descriptionOf(w.ColorPanel);
        // Cleared for each way, so the DescriptionChanged must come from that way alone.
        heard.clear();
        way.change(w);
        EXPECT_NE(descriptionOf(w.ColorPanel), before);
        EXPECT_EQ(descriptionOf(w.ColorPanel), schemeNowShown());
        EXPECT_TRUE(wasHeard(w.ColorPanel, QAccessible::DescriptionChanged));
    }
    EXPECT_EQ(descriptionOf(w.ColorPanel),
        QStringLiteral("Background blue #336699, text dark blue #102030, link dark cyan #008080, "
                       "visited link cyan #00FFFF."));
}

TEST_F(AccessibilityTest, APickFromTheScreenIsHeardAsANoticeAndAsTheNewPreview)
{
    delete w.ScreenPicker;
    auto* picker = new StandInPicker(&w);
    picker->portal = {TPortalOutcome::Picked, rgbColor(0x33, 0x66, 0x99), {}};
    w.ScreenPicker = picker;
    // Selecting the text attribute first, by mouse, so that the notice and the preview both name
    // the text.
    QTest::mouseClick(w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
    // Cleared after the click, so only events from the pick are counted.
    heard.clear();
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_I));
    TNotice* notice = w.pasteNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(nameOf(notice), QStringLiteral("Picked blue #336699 for the text."));
    EXPECT_TRUE(wasHeard(notice, QAccessible::Alert));
    EXPECT_EQ(descriptionOf(w.ColorPanel), schemeNowShown());
    EXPECT_TRUE(descriptionOf(w.ColorPanel).contains(QStringLiteral("text blue #336699")));
    EXPECT_TRUE(wasHeard(w.ColorPanel, QAccessible::DescriptionChanged));
}

TEST_F(AccessibilityTest, SwitchingTheAttributeRedescribesTheSliders)
{
    // After the click the sliders stand for the visited link; each one's description must say so
    // and must have been heard changing.
    QTest::mouseClick(w.RBVlink, Qt::LeftButton, {}, QPoint(6, 8));
    for (TScrollBar* bar : {w.ScrollRed, w.ScrollGreen, w.ScrollBlue}) {
        EXPECT_TRUE(descriptionOf(bar).contains(QStringLiteral("of the visited link colour")))
            << descriptionOf(bar).toStdString();
        EXPECT_TRUE(wasHeard(bar, QAccessible::DescriptionChanged));
    }
    // The levels are now the visited link's, #00FFFF.
    EXPECT_EQ(accessible(w.ScrollGreen)->valueInterface()->currentValue().toInt(), 255);
}

TEST_F(AccessibilityTest, ConfirmationAndErrorBoxesAreAlertsThatSayTheirMessage)
{
    struct Seen {
        QAccessible::Role role = QAccessible::NoRole;
        QString name, description;
        QStringList buttons;
    };
    // The box is read inside the answer, while it is still open; each read fills `seen` for the
    // checks made after the box is gone.
    const auto read = [](QWidget* box, Seen& seen) {
        QAccessibleInterface* iface = accessible(box);
        seen.role = iface->role();
        seen.name = iface->text(QAccessible::Name);
        seen.description = iface->text(QAccessible::Description);
        for (QPushButton* button : box->findChildren<QPushButton*>())
            seen.buttons << nameOf(button);
    };

    Seen confirmation;
    {
        ModalAnswer answer([&](QWidget* box) {
            read(box, confirmation);
            ModalAnswer::pressButton(box, QStringLiteral("No"));
        });
        // Keyboard alone: Edit, Copy Background.
        ASSERT_TRUE(chooseFromMenu(w, Qt::Key_E, Qt::Key_B));
        // This stops the test here when no box showed, since the checks that follow would
        // otherwise read an empty Seen.
        ASSERT_TRUE(answer.answered());
    }
    EXPECT_EQ(confirmation.role, QAccessible::AlertMessage);
    EXPECT_EQ(confirmation.name, QStringLiteral("Confirm"));
    EXPECT_EQ(confirmation.description, QStringLiteral("Copy BGCOLOR setting to Windows Clip Board?"));
    EXPECT_EQ(confirmation.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));

    Seen error;
    {
        ModalAnswer answer([&](QWidget* box) {
            read(box, error);
            ModalAnswer::pressButton(box, QStringLiteral("OK"));
        });
        // "GG" is no hex pair, so the paste must end in the error box rather than in a new colour.
        QGuiApplication::clipboard()->setText(QStringLiteral(R"(BGCOLOR="#GG0000")"));
        w.SBPaste->click();
        ASSERT_TRUE(answer.answered());
    }
    EXPECT_EQ(error.role, QAccessible::AlertMessage);
    // The error box is named after the application, unlike the confirmation, which is named
    // Confirm.
    EXPECT_EQ(error.name, Application->title());
    EXPECT_TRUE(error.description.endsWith(u'.')) << error.description.toStdString();
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(error.buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(AccessibilityTest, EveryOtherWindowNamesItsControlsAndSaysWhatItIs)
{
    TFormSplash splash;
    TAboutBox about;
    THelpForm help;
    // The contrast window is opened through its menu, so the window's own ContrastForm is the one
    // checked.
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_C));
    ASSERT_NE(w.ContrastForm, nullptr);
    const struct {
        const char* window;
        TForm* form;
        const char* description; // contained in it
    } windows[] = {
        {"splash", &splash, "Press any key"},
        {"About", &about, "Enter or Escape closes it."},
        {"Help", &help, "Escape closes it."},
        {"Contrast", w.ContrastForm, "colour-vision type"},
    };
    // Each window is shown and exposed before it is read, since collectUnnamed skips invisible
    // controls and a hidden window would pass with nothing checked.
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        window.form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form));
        EXPECT_TRUE(descriptionOf(window.form).contains(QLatin1String(window.description)));
        EXPECT_EQ(unnamedControls(window.form), QStringList());
    }
    EXPECT_EQ(nameOf(splash.Label1), QStringLiteral("Huewise"));
    EXPECT_EQ(nameOf(about.ProgramIcon), QStringLiteral("Huewise picture"));
    EXPECT_EQ(accessible(about.ProgramIcon)->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(help.MemoCnP), QStringLiteral("Cut & Paste"));
    // As its description says, Ctrl+Tab turns the page from inside one.
    help.activateWindow();
    help.MemoIntro->setFocus();
    QTest::keyClick(help.MemoIntro, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(help.TabbedNotebook->currentIndex(), 1);
    // Only the three local forms are hidden here; the contrast form stays as the window left it.
    for (TForm* form : {static_cast<TForm*>(&splash), static_cast<TForm*>(&about), static_cast<TForm*>(&help)})
        form->hide();
}

TEST_F(AccessibilityTest, ContrastPreviewsSayTheSchemeAsEachVisionSeesIt)
{
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_C));
    ASSERT_NE(w.ContrastForm, nullptr);
    QStringList names;
    // The expected list of names below follows findChildren's order of the tiles; panels not shown
    // as pictures are passed over.
    for (TPanel* tile : w.ContrastForm->findChildren<TPanel*>()) {
        if (accessible(tile)->role() != QAccessible::Graphic)
            continue;
        names << nameOf(tile);
        // Every tile starts from the window's scheme at start-up, with a black background and
        // white text.
        EXPECT_TRUE(descriptionOf(tile).startsWith(QStringLiteral("Background black #000000, text white #FFFFFF")))
            << descriptionOf(tile).toStdString();
    }
    // Then the suggested scheme beside them, a picture too.
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("Typical preview"), QStringLiteral("Protanopia preview"),
            QStringLiteral("Deuteranopia preview"), QStringLiteral("Tritanopia preview"),
            QStringLiteral("Suggested scheme")}));
}

TEST_F(AccessibilityTest, TabOrderStaysAndFocusIsAlwaysVisible)
{
    const QWidget* designed[] = {w.RBBGColor, w.ScrollRed, w.ScrollGreen, w.ScrollBlue, w.EditRedHex, w.EditGreenHex,
        w.EditBlueHex, w.EditRedDec, w.EditGreenDec, w.EditBlueDec};
    // Reached by a key: styles draw the focus only once the keyboard moved it.
    w.ScrollRed->setFocus();
    // Backtab from the red slider must land on the first stop, the BGColor button. The move is
    // made by keyboard so that the focus frame is drawn from the start.
    QTest::keyClick(w.ScrollRed, Qt::Key_Backtab);
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, designed[i]) << "stop " << i;
        // Each stop is grabbed with the focus, then grabbed again once Tab has moved the focus on;
        // equal images would mean the focus never showed.
        const QImage withFocus = focused->grab().toImage();
        QTest::keyClick(focused, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), focused);
        // The same control without the focus looks different: the focus shows.
        EXPECT_NE(focused->grab().toImage(), withFocus) << "stop " << i;
    }
}

TEST_F(AccessibilityTest, ChannelCaptionsKeepTheirColourAndReachThreeToOne)
{
    const struct {
        TLabel* caption;
        TColor color;
        bool outlined;
    } captions[] = {
        {w.LabelRedSlide, clRed, false},
        {w.LabelGreenSlide, clLime, true},
        {w.LabelBlueSlide, clBlue, false},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.caption->caption().toStdString());
        EXPECT_EQ(c.caption->fontColor(), c.color);
        EXPECT_EQ(c.caption->outline().has_value(), c.outlined);
        // The background as drawn, from the label's colour and palette. A ringed caption is
        // measured against its outline colour instead, the colour right beside its letters.
        const TColor ground = shownColor(c.caption->color(), c.caption->palette());
        const double seen = contrast::ratio(c.color, c.caption->outline().value_or(ground));
        // This is the three to one the test's name asks for.
        EXPECT_GE(seen, contrast::largeTextAA) << seen;
    }
    // Without the ring green would fail on the window grey.
    EXPECT_LT(contrast::ratio(clLime, shownColor(clBtnFace, w.LabelGreenSlide->palette())), contrast::largeTextAA);

    // The ring is painted: green letters with black beside them.
    const QImage image = w.LabelGreenSlide->grab().toImage();
    // Only exact pixels count, so antialiased edges are neither green nor black. More black than
    // green shows a ring drawn around the letters.
    int green = 0, black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            green += pixel == QColor(0, 255, 0);
            black += pixel == QColor(0, 0, 0);
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(black, green);
}

TEST_F(AccessibilityTest, ThePasteNoticeIsAnAlertThatSaysWhatWasTaken)
{
    // The oklch colour sits in a CSS rule's `color`, which the notice below reports as link and
    // visited link.
    QGuiApplication::clipboard()->setText(QStringLiteral("a { color: oklch(0.5 0.1 250) }"));
    QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    TNotice* notice = w.pasteNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(accessible(notice)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(nameOf(notice), QStringLiteral("Pasted link and visited link."));
    EXPECT_TRUE(wasHeard(notice, QAccessible::Alert));
    // The window keeps the focus: the reader goes on where the person was.
    EXPECT_FALSE(notice->hasFocus());
}

} // namespace
