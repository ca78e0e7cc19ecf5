// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/TabbedNotebook.h"
#include "support/QtPrinters.h"
#include "support/ShowWindow.h"
#include "windows/About/About.h"
#include "windows/Help_frm/Help_frm.h"
#include "windows/Splash/Splash.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <iterator>

namespace {

// The tab's name is read through Qt's accessibility interface. If there is no interface, or no
// child at that index, the result is an empty string.
QString displayedTabText(TTabbedNotebook& notebook, int index)
{
    // What Qt itself reports as shown, after its handling of "&".
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(notebook.tabBar());
    QAccessibleInterface* tab = bar ? bar->child(index) : nullptr;
    return tab ? tab->text(QAccessible::Name) : QString();
}

void clickTab(TTabbedNotebook& notebook, int index)
{
    // The click goes through the tab bar's own mouse handling, at the middle of the tab's
    // rectangle, as a person would click, instead of setting the index directly.
    QTest::mouseClick(notebook.tabBar(), Qt::LeftButton, {}, notebook.tabBar()->tabRect(index).center());
}

class HelpTest : public ::testing::Test {
protected:
    // Each test builds its own help form, so a page chosen in one test does not carry over to the
    // next.
    THelpForm help;
};

// The pages as a person finds them, in tab order: the caption the tab
// shows, the memo named for the page and the first line with text.
struct ShownPage {
    const char* name;
    const char* caption;
    // A pointer to a member, so the same row can be looked up in any THelpForm instance.
    TMemo* THelpForm::*memo;
    const char* opening;
};
const ShownPage shownPages[] = {
    {"Introduction", "Introduction", &THelpForm::MemoIntro, "Welcome to Huewise 1.3 for Windows 95/NT"},
    {"MainForm", "Main Form", &THelpForm::MemoMain, "Screen Items:"},
    {"CustomColors", "Custom Colors", &THelpForm::MemoCsutom,
        "This dialog box allows you to choose a color to copy back to the "},
    {"CutAndPaste", "Cut & Paste", &THelpForm::MemoCnP, "To make your editing as easy as possible I have added copy "},
    {"About", "About", &THelpForm::MemoAbout, "We wrote Huewise because we were tired of guessing at hex digits"},
    {"More", "More", &THelpForm::MemoMore, "Contrast Check (Options menu) shows how well each pair of colors"},
};

QStringList tableLines(const THelpForm::Page& page)
{
    QStringList lines;
    // The table's C strings are read as Latin-1 so they can be compared with the memo's QStrings.
    for (const char* line : page.lines)
        lines << QString::fromLatin1(line);
    return lines;
}

// One row per page, by its position among the tabs.
class HelpPage : public HelpTest, public ::testing::WithParamInterface<int> {
protected:
    const ShownPage& shown() const { return shownPages[GetParam()]; }
    const THelpForm::Page& table() const { return THelpForm::pages()[GetParam()]; }
    // Resolves the row's member pointer against this test's form.
    TMemo* memo() const { return help.*shown().memo; }
};

// One row per entry of shownPages, each named after its name field.
INSTANTIATE_TEST_SUITE_P(Help, HelpPage, ::testing::Range(0, int(std::size(shownPages))),
    [](const ::testing::TestParamInfo<int>& info) { return std::string(shownPages[info.param].name); });

TEST_F(HelpTest, HasSixPagesFromItsTableAndOpensOnTheFirst)
{
    EXPECT_EQ(help.TabbedNotebook->count(), 6);
    // The form's table and shownPages must be the same length, so every row index is valid in
    // both.
    EXPECT_EQ(THelpForm::pages().size(), std::size(shownPages));
    EXPECT_EQ(help.TabbedNotebook->currentIndex(), 0);
}

TEST_P(HelpPage, ShowsItsCaptionAndEveryLineOfTheWindowsTable)
{
    TTabbedNotebook& notebook = *help.TabbedNotebook;
    ASSERT_EQ(notebook.count(), 6);
    ASSERT_EQ(THelpForm::pages().size(), 6u);
    EXPECT_EQ(displayedTabText(notebook, GetParam()), QLatin1String(shown().caption));
    // The table and the row must name the same memo, or the text would be checked on one page and
    // shown on another.
    EXPECT_EQ(help.*table().memo, memo()) << "the table puts another memo on this page";
    EXPECT_EQ(memo()->parentWidget(), notebook.page(GetParam()));

    const QStringList lines = memo()->lines();
    ASSERT_FALSE(table().lines.empty());
    const QStringList expected = tableLines(table());
    ASSERT_EQ(lines.size(), expected.size());
    // Checked line by line, so a failure reports the first differing line, counted from 1.
    for (qsizetype line = 0; line < lines.size(); ++line)
        EXPECT_EQ(lines[line], expected[line]) << "line " << line + 1;
    // Leading blank lines are skipped, so the opening is the first line that has text.
    const auto opening = std::find_if(lines.begin(), lines.end(), [](const QString& line) { return !line.isEmpty(); });
    ASSERT_NE(opening, lines.end());
    EXPECT_EQ(*opening, QLatin1String(shown().opening));
}

TEST_F(HelpTest, MainFormPageSaysWhatTheColourTileShowsAndDoes)
{
    const QStringList lines = help.MemoMain->lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("  * Color Tile - Display of the current color scheme.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  * Color Tile - Click once to pull up custom color creator.")));
}

TEST_F(HelpTest, AboutPageIsANoteTheTermsAndTheContactDetails)
{
    // A note of four lines, the terms in three, the contact details in five.
    const QStringList about = help.MemoAbout->lines();
    ASSERT_EQ(about.size(), 14);
    for (int line = 0; line < 14; ++line)
        EXPECT_EQ(about[line].isEmpty(), line == 4 || line == 8) << "line " << line + 1;
    EXPECT_TRUE(about.contains(QStringLiteral("E-mail: huewise@example.org")));
    EXPECT_TRUE(about.contains(QStringLiteral("Home page: https://huewise.example.org")));
}

TEST_F(HelpTest, MorePageNamesWhatTheFiveBeforeItLeaveOut)
{
    // The lines are joined with spaces, so a phrase that the text breaks over two lines still
    // matches.
    const QString more = help.MemoMore->lines().join(u' ');
    for (const char* topic : {"Contrast Check", "Copy Scheme as CSS", "Typing values", "Enter", "Esc", "#336699",
             "Ctrl+C", "Ctrl+V", "Ctrl+Shift+C", "F1", "Ctrl+Q", "Ctrl+Shift+S", "PgUp", "Undo", "Ctrl+Z", "Redo",
             "Paste takes a whole page", "a BODY tag", "attribute text", "CSS with oklch()", "color names",
             "short forms", "Apply Suggested Colors", "Ctrl+Shift+A", "huewise --check", "Pick from Screen",
             "Ctrl+Shift+P", "eyedropper", "portal", "Wayland", "magnifier", "ten with Shift"})
        EXPECT_TRUE(more.contains(QLatin1String(topic))) << topic;
}

TEST_P(HelpPage, MemoIsReadOnlyWrappedInTheBoldFontAndFillsItsPageWithTheWholeText)
{
    // The form has to be shown before its geometry, scroll bars and text layout can be checked.
    ASSERT_TRUE(showAndActivate(help));
    TTabbedNotebook& notebook = *help.TabbedNotebook;
    EXPECT_EQ(notebook.geometry(), help.client()->rect());
    ASSERT_EQ(notebook.count(), 6);
    clickTab(notebook, GetParam());
    ASSERT_EQ(notebook.currentIndex(), GetParam());
    TMemo* memo = this->memo();
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->geometry(), notebook.page(GetParam())->rect());
    EXPECT_GT(memo->width(), 380);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    if (memo == help.MemoMore) {
        // The catch-all page scrolls: its last line can be brought into view.
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        // Waiting for zero time lets pending events run, so the scroll takes effect before the
        // cursor's position is read.
        QTest::qWait(0);
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        // Once scrolled to the end, the last line's bottom edge must lie within the viewport.
        EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
    } else {
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
        // With no scroll bar to reach it, no line may fall below the bottom.
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_EQ(memo->font(), help.font());
    EXPECT_TRUE(memo->font().bold());

    // Every line of the pages fits the width: none is broken.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
}

TEST_F(HelpTest, LineWiderThanThePageWrapsAtABlank)
{
    ASSERT_TRUE(showAndActivate(help));
    TTabbedNotebook& notebook = *help.TabbedNotebook;
    clickTab(notebook, 3);
    // The first two lines run together without a space, giving a line that the next line checks is
    // wider than the viewport.
    const QString longLine = help.MemoCnP->lines().mid(0, 2).join(QString());
    ASSERT_GT(QFontMetrics(help.MemoCnP->font()).horizontalAdvance(longLine), help.MemoCnP->viewport()->width());
    help.MemoCnP->setLines({longLine});
    QTextLayout* layout = help.MemoCnP->document()->begin().layout();
    // Wrapping at the widget's width breaks it into exactly two lines.
    ASSERT_EQ(layout->lineCount(), 2);
    const QTextLine first = layout->lineAt(0);
    // The last character of the first line is a space, so the break came at a blank and not in the
    // middle of a word.
    EXPECT_EQ(longLine.at(first.textStart() + first.textLength() - 1), u' ');
    // Even with the extra line, the page still needs no scrolling.
    EXPECT_EQ(help.MemoCnP->verticalScrollBar()->maximum(), 0);
}

TEST_F(HelpTest, TabsUseTheRegularFontAndAllFitOneRow)
{
    ASSERT_TRUE(showAndActivate(help));
    QTabBar* bar = help.TabbedNotebook->tabBar();
    // The reference font is built with the same helper, so the family and pixel size are compared
    // as that helper produces them.
    const QFont expected = makeFont(QStringLiteral("MS Sans Serif"), 11, fsRegular);
    EXPECT_EQ(bar->font().family(), expected.family());
    EXPECT_EQ(bar->font().pixelSize(), expected.pixelSize());
    EXPECT_FALSE(bar->font().bold());
    const QFontMetrics metrics(bar->font());
    for (int tab = 0; tab < bar->count(); ++tab) {
        const QString shown = displayedTabText(*help.TabbedNotebook, tab);
        SCOPED_TRACE(shown.toStdString());
        // Each tab is at least as wide as its shown text, so no caption is cut short.
        EXPECT_GE(bar->tabRect(tab).width(), metrics.horizontalAdvance(shown));
        EXPECT_EQ(bar->tabRect(tab).top(), bar->tabRect(0).top()) << "one row";
    }
    // The last tab ends inside the bar, so all six are fully visible.
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width() - 1) << "the last tab is cut off";
    EXPECT_LE(bar->width(), help.clientWidth());
}

TEST_F(HelpTest, EscapeClosesItLikeTheCloseBox)
{
    ASSERT_TRUE(showAndActivate(help));
    clickTab(*help.TabbedNotebook, 5);
    // The focus on the page's text, where a reader leaves it.
    help.MemoMore->setFocus();
    // Escape is sent to whatever holds the focus, here the memo, so the form must act on Escape
    // even while its text has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    ASSERT_TRUE(showAndActivate(help));
    // Closing with Escape keeps the chosen page, just as the close box does.
    EXPECT_EQ(help.TabbedNotebook->currentIndex(), 5);
}

TEST_F(HelpTest, KeepsTheChosenPageFromOneShowingToTheNext)
{
    ASSERT_TRUE(showAndActivate(help));
    ASSERT_EQ(help.TabbedNotebook->currentIndex(), 0);
    clickTab(*help.TabbedNotebook, 3);
    ASSERT_EQ(help.TabbedNotebook->currentIndex(), 3);
    // The close box, as the window manager delivers it.
    help.close();
    EXPECT_FALSE(help.isVisible());
    ASSERT_TRUE(showAndActivate(help));
    EXPECT_EQ(help.TabbedNotebook->currentIndex(), 3);
    EXPECT_TRUE(help.MemoCnP->isVisible());
    EXPECT_EQ(help.MemoCnP->geometry(), help.TabbedNotebook->page(3)->rect());
}

} // namespace
