// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Notice.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// A sheet as a page written in 2026 holds it.
const char* const modernSheet = R"(:root {
  --brand: oklch(0.55 0.15 250);
  --bg: light-dark(#fbfaf7, #111);
}
@layer base { body { background: red; color: red } }
body { background: var(--bg); color: color-mix(in oklab, CanvasText 85%, var(--brand)) }
a { color: var(--brand) }
a:visited { color: oklch(from var(--brand) l c calc(h + 60)) }
@media (prefers-color-scheme: dark) { body { background: #000 } }
)";

class ModernCssTest : public ::testing::Test {
protected:
    // Each test starts from a window that startAlone has brought up; if that fails, ASSERT ends
    // the test at once.
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    void paste(const QString& text)
    {
        // The text goes to the system clipboard, and the paste button reads from there, as a real
        // paste would.
        QGuiApplication::clipboard()->setText(text);
        // (12, 12) is inside the 25 by 25 toolbar button.
        QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    }

    QString notice() const
    {
        // An empty string when no notice exists or it is hidden, so tests can compare the shown
        // text directly.
        return w.pasteNotice() && w.pasteNotice()->isVisible() ? w.pasteNotice()->text() : QString();
    }

    // Options, CSS Format, then the item, from the keyboard.
    void chooseCssFormat(Qt::Key item)
    {
        // Alt+O opens Options and F its CSS Format item; the open submenu is then the active
        // popup.
        ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_F));
        QWidget* submenu = QApplication::activePopupWidget();
        ASSERT_NE(submenu, nullptr) << "CSS Format opened no menu";
        // The submenu's access key picks the format, for example O for OKLCH and R for RGB.
        QTest::keyClick(submenu, item);
    }

    // A click into the box from elsewhere, which selects what it holds, then the keys.
    void typeInto(TEdit* box, const QString& keys)
    {
        // A box that already has focus would take the click as a caret move, so focus is moved
        // away first so the click can select all.
        if (box->hasFocus())
            w.RBBGColor->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
        ASSERT_TRUE(box->hasSelectedText()) << "the click did not select the box";
        // The keys replace the selected text, so the box ends up holding only what was typed.
        QTest::keyClicks(box, keys);
    }

    QString copiedCss()
    {
        // Ctrl+Shift+C copies the scheme as CSS; the result is then read back from the clipboard.
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QGuiApplication::clipboard()->text();
    }

    TColor_Scan w;
};

TEST_F(ModernCssTest, APasteOfTodaysCssTakesAllFourAndSaysSo)
{
    paste(QString::fromLatin1(modernSheet));
    // A snapshot of the four colours, with summaries in the order background, text, link, visited
    // link.
    const SchemeView v = SchemeView::of(w);
    EXPECT_EQ(v.summaries[0], QStringLiteral("FBFAF7"));
    // As Chromium paints them (tests/data/chromium_pages.txt).
    EXPECT_EQ(v.summaries[1], QStringLiteral("000206"));
    EXPECT_EQ(v.summaries[2], QStringLiteral("0F74C5"));
    EXPECT_EQ(v.summaries[3], QStringLiteral("8C54B2"));
    // levels[0] is the red level of the edited background, the FB that leads FBFAF7.
    EXPECT_EQ(v.levels[0], 0xFB) << "the background is being edited, so the sliders follow it";
    EXPECT_EQ(notice(), QStringLiteral("Pasted background, text, link and visited link."));
    // The balloon asks for nothing: the window keeps the focus and no box is up.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w.isActiveWindow());
    // The check from the support code that the window's controls agree once nothing is pending.
    expectInvariantAtRest(w);
}

TEST_F(ModernCssTest, TheNoticeNamesWhatWasTakenOrThatNothingWas)
{
    const struct {
        const char* clipboard;
        const char* said;
    } cases[] = {
        {"a:visited { color: oklch(0.5 0.1 300) }", "Pasted visited link."},
        {"body { color: hwb(0 0% 80%) } :any-link { color: teal }", "Pasted text, link and visited link."},
        {"<body bgcolor=white link=navy>", "Pasted background and link."},
        {"Nothing here to paste.", "No colors found on the clipboard."},
        {"body { color: var(--undefined) }", "No colors found on the clipboard."},
        {"", "No colors found on the clipboard."},
    };
    // All rows run in one window, so each notice must replace the one before it, including the
    // case where nothing was found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard);
        paste(QString::fromLatin1(c.clipboard));
        EXPECT_EQ(notice(), QString::fromLatin1(c.said));
    }
}

TEST_F(ModernCssTest, TheNoticeGoesByItselfOverTheValueStrip)
{
    paste(QStringLiteral("body { background: oklch(0.97 0.02 85) }"));
    TNotice* balloon = w.pasteNotice();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(balloon->isVisible());
    // The strip's rectangle in screen coordinates, the same ones the top-level balloon's geometry
    // uses.
    const QRect strip(w.PanelDigit->mapToGlobal(QPoint(0, 0)), w.PanelDigit->size());
    EXPECT_LE(balloon->geometry().bottom(), strip.top());
    // Centred over the strip to within a pixel, which allows for rounding with odd widths.
    EXPECT_NEAR(balloon->geometry().center().x(), strip.center().x(), 1);
    EXPECT_FALSE(balloon->hasFocus());
    // The balloon must hide by itself within 6000 ms without any input.
    QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), 6000);
}

TEST_F(ModernCssTest, AHexBoxTakesAnySingleColourValue)
{
    const struct {
        const char* typed;
        QChar attribute;
        const char* scheme;
    } cases[] = {
        {"rgb(58 110 165)", u'B', "3A6EA5"},
        {"steelblue", u'B', "4682B4"},
        {"oklch(0.6 0.1 250)", u'B', "4F84BA"},
        {"color-mix(in srgb, red, blue)", u'T', "800080"},
        // Alpha shows over the page for the text, over white for the page.
        {"rgb(255 255 255 / 50%)", u'T', "808080"},
        {"rgb(0 0 0 / 50%)", u'B', "7F7F7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Sets which attribute the typed value goes to, 'B' for background or 'T' for text.
        QTest::mouseClick(c.attribute == u'B' ? w.RBBGColor : w.RBText, Qt::LeftButton, {}, QPoint(6, 8));
        typeInto(w.EditGreenHex, QLatin1String(c.typed));
        EXPECT_EQ(w.EditGreenHex->text(), QLatin1String(c.typed)) << "a keystroke was refused";
        // Return commits the typed value to the checked attribute.
        QTest::keyClick(w.EditGreenHex, Qt::Key_Return);
        // Index into the summaries: 0 for background, 1 for text.
        const int slot = c.attribute == u'B' ? 0 : 1;
        EXPECT_EQ(SchemeView::of(w).summaries[static_cast<std::size_t>(slot)], QLatin1String(c.scheme));
        // After the commit, the three hex boxes hold the colour's two-digit pairs, as 3A, 6E and
        // A5 for the first row.
        EXPECT_EQ(w.EditRedHex->text() + w.EditGreenHex->text() + w.EditBlueHex->text(), QLatin1String(c.scheme));
        expectInvariantAtRest(w);
        // Back to black on black, so the next row starts from the same page.
        typeInto(w.EditGreenHex, QStringLiteral("#000000"));
        QTest::keyClick(w.EditGreenHex, Qt::Key_Return);
    }
}

TEST_F(ModernCssTest, CopySchemeAsCssKeepsItsOutputUntilAnotherFormatIsChosen)
{
    const QString hex =
        QStringLiteral("body { background-color: #000000; color: #FFFFFF; }\na:link { color: #008080; }\n"
                       "a:visited { color: #00FFFF; }\n");
    // Hex is the format checked in a new window.
    EXPECT_TRUE(w.CssHexMnu->checked());
    EXPECT_EQ(copiedCss(), hex);

    chooseCssFormat(Qt::Key_O);
    EXPECT_TRUE(w.CssOklchMnu->checked());
    EXPECT_FALSE(w.CssHexMnu->checked());
    EXPECT_EQ(copiedCss(),
        QStringLiteral(
            "body { background-color: oklch(0% 0 0); color: oklch(100% 0 0); }\n"
            "a:link { color: oklch(54.31% 0.09271 194.77); }\na:visited { color: oklch(90.54% 0.15455 194.77); }\n"));

    // Custom Properties is a toggle kept across the later choice of RGB, so the RGB output that
    // follows comes wrapped in variables.
    chooseCssFormat(Qt::Key_C);
    EXPECT_TRUE(w.CssPropertiesMnu->checked());
    chooseCssFormat(Qt::Key_R);
    EXPECT_TRUE(w.CssRgbMnu->checked());
    EXPECT_EQ(copiedCss(),
        QStringLiteral(":root { --page-background: rgb(0 0 0); --page-text: rgb(255 255 255); --link: rgb(0 128 128); "
                       "--visited-link: rgb(0 255 255); }\n"
                       "body { background-color: var(--page-background); color: var(--page-text); }\n"
                       "a:link { color: var(--link); }\na:visited { color: var(--visited-link); }\n"));

    // Each form pastes back to the same four colours.
    const SchemeView before = SchemeView::of(w);
    // Properties stay on through this loop, so each format is pasted back in its variable form.
    for (Qt::Key notation : {Qt::Key_H, Qt::Key_R, Qt::Key_S, Qt::Key_O}) {
        chooseCssFormat(notation);
        const QString css = copiedCss();
        SCOPED_TRACE(css.toStdString());
        // Going to another attribute and back leaves the background as the edited attribute before
        // each paste.
        QTest::mouseClick(w.RBLink, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(w.RBBGColor, Qt::LeftButton, {}, QPoint(6, 8));
        paste(css);
        // The whole scheme must come back exactly as it was, not just close to it.
        EXPECT_EQ(SchemeView::of(w), before);
        EXPECT_EQ(notice(), QStringLiteral("Pasted background, text, link and visited link."));
    }
}

} // namespace
