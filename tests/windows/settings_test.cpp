// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"
#include "support/Files.h"
#include "support/KillPoints.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Splash/Splash.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <optional>
#include <set>

namespace {

// Every test starts and ends with no settings file, and TearDown resets the global Application so
// the next start builds fresh windows.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(settingsPath()); }
    void TearDown() override
    {
        Application->Reset();
        QFile::remove(settingsPath());
    }
    // Builds the program's windows on the global Application, which sets the global Color_Scan the
    // tests read.
    static void start() { createProgramWindows(*Application); }
};

// Nine keys: four colours, three options, and X and Y; closing the window also ends the program.
TEST_F(SettingsTest, NoFileGivesTheDefaultsAndClosingWritesAllNineKeys)
{
    start();
    EXPECT_EQ(Color_Scan->pos(), QPoint(0, 0));
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("000000"));
    EXPECT_EQ(Color_Scan->LblVlinkSum->caption(), QStringLiteral("00FFFF"));
    EXPECT_TRUE(Color_Scan->HlpHints->checked());
    EXPECT_TRUE(Color_Scan->ToolBarMnu->checked());
    EXPECT_TRUE(Color_Scan->SaveSettings->checked());
    Color_Scan->close();
    EXPECT_TRUE(Application->terminated());
    EXPECT_EQ(readFile(settingsPath()),
        QByteArray("[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                   "[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n[General]\nX=0\nY=0\n"));
}

TEST_F(SettingsTest, StoredSchemeAndPositionComeBack)
{
    // Only two colours are stored, so link and visited link keep their defaults; Y is given in
    // hex.
    writeFile(settingsPath(), "[Colors]\nBGCOLOR=ffffcc\nTEXT=000080\n[General]\nX=-40\nY=0x10\n");
    start();
    // A negative X is kept as it is, and 0x10 reads as 16.
    EXPECT_EQ(Color_Scan->pos(), QPoint(-40, 16));
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("FFFFCC")) << "the reader's handler rewrites it";
    // The tile holds the colour with its bytes in the reverse order of the hex text, so FFFFCC
    // becomes 0xCCFFFF and 000080 becomes 0x800000.
    EXPECT_EQ(Color_Scan->ColorPanel->color(), 0xCCFFFF);
    EXPECT_EQ(Color_Scan->LblText->fontColor(), 0x800000);
    EXPECT_EQ(Color_Scan->LblTextSum->caption(), QStringLiteral("000080"));
}

TEST_F(SettingsTest, SaveSettingsOffWritesTheSnapshotAndLeavesToolBarAlone)
{
    // An eight-digit colour and a ToolBar value written as 0x0 test what the reader accepts and
    // what a later write leaves alone.
    writeFile(settingsPath(), "[Colors]\nBGCOLOR=00000012\n[Options]\nToolBar=0x0\n[General]\nX=5\n");
    start();
    // The colour is cut to its first six characters.
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("000000"));
    // Turning SaveSettings off means the close writes the values as read at start: the later
    // caption edit and the move are not stored, and only SaveSettings=0 reflects the change.
    Color_Scan->SaveSettings->action()->trigger();
    EXPECT_FALSE(Color_Scan->SaveSettings->checked());
    Color_Scan->LblTextSum->setCaption(QStringLiteral("123456"));
    Color_Scan->move(100, 100);
    Color_Scan->close();
    EXPECT_EQ(readFile(settingsPath()),
        QByteArray("[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n[Options]\nToolBar=0x0\n"
                   "Hints=1\nSaveSettings=0\n[General]\nX=5\nY=0\n"));
}

// One row of the table: the stored BGCOLOR text, the error box text expected, the summary caption
// shown, and the tile colour in the tile's byte order.
struct StoredColour {
    const char* stored;
    // An empty text means no box is expected; ShownBox stays at its default when none appears.
    const char* error; // empty: no box
    const char* shown;
    TColor tile;
};

// Rows cover a leading '#', a bad hex digit, a doubled '#', a seventh character, which is cut, and
// an empty value; each error text names the value exactly as the reader built it.
const StoredColour storedColours[] = {
    {"#336699", "", "336699", 0x996633},
    {"abc", "'$abc' is not a valid integer value.", "000000", clBlack},
    {"12345G", "'$5G3412' is not a valid integer value.", "000000", clBlack},
    {"##336699", "'$6936#3' is not a valid integer value.", "000000", clBlack},
    {"#3366991", "", "336699", 0x996633}, // cut to six, as it always was
    {"", "'$' is not a valid integer value.", "000000", clBlack},
};

class StoredBackground : public SettingsTest, public ::testing::WithParamInterface<StoredColour> {};

// Each stored colour is read on its own: a bad one is named in the error
// box, keeps the design colour and takes nothing of the next key.
TEST_P(StoredBackground, EachStoredColourIsReadOnItsOwn)
{
    const StoredColour& c = GetParam();
    // A good TEXT key follows the bad one, to show a bad colour does not disturb the next key.
    writeFile(settingsPath(), "[Colors]\nBGCOLOR=" + QByteArray(c.stored) + "\nTEXT=000080\n");
    ShownBox box;
    {
        // Each box raised during start is read and dismissed with OK; the answerer's scope ends
        // before the checks.
        ModalAnswer answer([&](QWidget* modal) {
            box = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        start();
    }
    ASSERT_NE(Color_Scan, nullptr);
    EXPECT_EQ(box.text, QString::fromLatin1(c.error));
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QString::fromLatin1(c.shown));
    EXPECT_EQ(Color_Scan->ColorPanel->color(), c.tile);
    EXPECT_EQ(Color_Scan->LblTextSum->caption(), QStringLiteral("000080"));
    EXPECT_EQ(Color_Scan->LblText->fontColor(), 0x800000);

    Color_Scan->close();
    // The close writes back the colour shown, never the bad stored text.
    EXPECT_TRUE(readFile(settingsPath()).startsWith("[Colors]\nBGCOLOR=" + QByteArray(c.shown) + "\nTEXT=000080\n"))
        << readFile(settingsPath()).toStdString();
}

// Each instance is named after its stored text.
INSTANTIATE_TEST_SUITE_P(
    SettingsTest, StoredBackground, ::testing::ValuesIn(storedColours), FieldValueName<&StoredColour::stored>());

// Text a failed paste leaves in a label stays there while the program runs,
// but the file gets the colour the preview shows, which comes back quietly.
TEST_F(SettingsTest, TextLeftByAFailedPasteIsStoredAsTheColourShown)
{
    start();
    // The splash timer's tick hands over to the main window, so it can be shown and clicked.
    Color_Scan->TmrSplash->tick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Color_Scan));
    const auto paste = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        // Clicks the paste button, which reads the clipboard's text.
        QTest::mouseClick(Color_Scan->SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
    };
    paste(QStringLiteral(R"(bgcolor="#336699" link="#a0b0c0")"));
    {
        ModalAnswer answer([](QWidget* modal) { ModalAnswer::pressButton(modal, QStringLiteral("OK")); });
        // A bad hex value raises an error box, which is answered with OK.
        paste(QStringLiteral(R"(BGCOLOR="#12345G")"));
    }
    // The label keeps the pasted bad text, but the preview keeps 336699.
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("12345G"));
    Color_Scan->close();
    EXPECT_EQ(readFile(settingsPath()),
        QByteArray("[Colors]\nBGCOLOR=336699\nTEXT=FFFFFF\nLINK=A0B0C0\nVLINK=00FFFF\n"
                   "[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n[General]\nX=0\nY=0\n"));

    // A second start reads back the file the first one wrote; any box raised now counts as a
    // failure.
    Application->Reset();
    ModalAnswer noBox([](QWidget* modal) { ModalAnswer::pressButton(modal, QStringLiteral("OK")); });
    start();
    EXPECT_FALSE(noBox.answered()) << "the file the program wrote raised an error when read back";
    EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("336699"));
    EXPECT_EQ(Color_Scan->ColorPanel->color(), 0x996633);
}

struct StoredPosition {
    const char* stored;
    std::optional<QPoint> kept;
};

// The first two rows lie on screen and are kept exactly; the last three are expected off every
// screen the test runs with.
const StoredPosition storedPositions[] = {
    {"X=100\nY=50", QPoint(100, 50)},
    {"X=-40\nY=16", QPoint(-40, 16)},
    {"X=2000\nY=1500", std::nullopt},
    {"X=0\nY=-99999", std::nullopt},
    {"X=-99999\nY=0", std::nullopt},
};

class StoredWindowPosition : public SettingsTest, public ::testing::WithParamInterface<StoredPosition> {};

// A position on the screen is kept exactly; one where no screen shows the
// window's top goes to the middle of the primary screen.
TEST_P(StoredWindowPosition, StoredPositionOffEveryScreenIsCentredOnThePrimaryOne)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    writeFile(settingsPath(), "[General]\n" + QByteArray(GetParam().stored) + '\n');
    start();
    const QSize size = Color_Scan->frameGeometry().size();
    // The centre is worked out from the window's frame size inside the primary screen's available
    // area, the same place the program is expected to choose.
    const QPoint centred(
        area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    const QPoint expected = GetParam().kept.value_or(centred);
    EXPECT_EQ(Color_Scan->pos(), expected);
    Color_Scan->close();
    // The position actually used, kept or centred, is what the close writes.
    EXPECT_TRUE(readFile(settingsPath())
                    .contains(QStringLiteral("[General]\nX=%1\nY=%2\n").arg(expected.x()).arg(expected.y()).toLatin1()))
        << readFile(settingsPath()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(SettingsTest, StoredWindowPosition, ::testing::ValuesIn(storedPositions),
    FieldValueName<&StoredPosition::stored>());

TEST_F(SettingsTest, FailedWriteAtCloseIsReportedOnceAndTheProgramEnds)
{
    start();
    // Ticks past the splash so the close behaves as in a normal run.
    Color_Scan->TmrSplash->tick();
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // A plain file named blocker, with the config folder pointed beneath it, makes the settings
    // folder impossible to create, so the write must fail.
    const QString blocker = QString::fromLocal8Bit(saved) + QStringLiteral("/blocker");
    writeFile(blocker, "x");
    qputenv("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());
    ShownBox box;
    int boxes = 0;
    {
        ModalAnswer answer([&](QWidget* modal) {
            ++boxes;
            box = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        Color_Scan->close();
    }
    // The environment is restored at once, so a failing check below cannot leak the changed path
    // into later tests.
    qputenv("XDG_CONFIG_HOME", saved);
    // The failed write leaves the blocker file as it was.
    EXPECT_EQ(readFile(blocker), QByteArray("x"));
    QFile::remove(blocker);
    EXPECT_EQ(box.text, QStringLiteral("Unable to write to Huewise.ini."));
    // Exactly one box, and the program still ends and hides its window.
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(Application->terminated());
    EXPECT_FALSE(Color_Scan->isVisible());
}

TEST_F(SettingsTest, TheCssFormatIsKeptOnceChosen)
{
    start();
    EXPECT_TRUE(Color_Scan->CssHexMnu->checked());
    EXPECT_FALSE(Color_Scan->CssPropertiesMnu->checked());
    Color_Scan->CssHslMnu->click();
    Color_Scan->CssPropertiesMnu->click();
    Color_Scan->close();
    const QByteArray written = readFile(settingsPath());
    // The two CSS keys follow the nine standard ones in Options.
    EXPECT_TRUE(
        written.contains("[Options]\nHints=1\nToolBar=1\nSaveSettings=1\nCssNotation=hsl\nCssCustomProperties=1\n"))
        << written.toStdString();
    Application->Reset();

    start();
    EXPECT_TRUE(Color_Scan->CssHslMnu->checked());
    EXPECT_FALSE(Color_Scan->CssHexMnu->checked());
    EXPECT_TRUE(Color_Scan->CssPropertiesMnu->checked());
    // Back to the program's own format: the keys stay, saying so.
    Color_Scan->CssHexMnu->click();
    Color_Scan->CssPropertiesMnu->click();
    Color_Scan->close();
    // Going back to hex still writes both keys, now with hex and 0.
    EXPECT_TRUE(readFile(settingsPath()).contains("CssNotation=hex\nCssCustomProperties=0\n"));
    Application->Reset();

    // A value the program does not know is its own format.
    writeFile(settingsPath(), "[Options]\nCssNotation=lab\n");
    start();
    EXPECT_TRUE(Color_Scan->CssHexMnu->checked());
}

// A kill or a power cut at any point of the close's write leaves the old file
// or the new one, whole, never a mix; and what the kill left beside it is
// gone after the next write.
TEST_F(SettingsTest, AKillAnywhereInTheClosesWriteLeavesTheOldFileOrTheNewOne)
{
    // The old file has a comment line and an unknown section, both of which the new write keeps.
    const QByteArray old = "; mine\n[Colors]\nBGCOLOR=111111\nTEXT=222222\n[Mine]\nkept=1\n[General]\nX=5\n";
    writeFile(settingsPath(), old);
    start();
    Color_Scan->ProcString(QStringLiteral(R"(BGCOLOR="#336699" TEXT="#FFFFCC" LINK="#A0B0C0")"));
    Color_Scan->move(20, 30);
    const QDir folder = QFileInfo(settingsPath()).dir();

    std::set<QByteArray> seen;
    int point = 0;
    // Each pass kills the save just before its next file call, one call later each time, until a
    // pass runs to the end; each pass starts from the old file.
    for (;; ++point) {
        writeFile(settingsPath(), old);
        const TracedEnd end = killBeforeFileCall([] { Color_Scan->saveSettings(); }, point);
        // Failed would mean the traced run went wrong, not that it was killed.
        ASSERT_NE(end, TracedEnd::Failed) << "at point " << point;
        if (end == TracedEnd::Finished)
            break;
        seen.insert(readFile(settingsPath()));
        // The next run's close sweeps what this kill left.
        Color_Scan->saveSettings();
        EXPECT_EQ(
            folder.entryList({QStringLiteral(".huewise-*")}, QDir::Files | QDir::Hidden | QDir::System), QStringList())
            << "a temporary left by the kill at point " << point << " outlived the next write";
    }
    const QByteArray written = readFile(settingsPath());
    // The new file keeps the comment and the Mine section in place, updates the colours and
    // position, and appends Options at the end.
    EXPECT_EQ(written,
        QByteArray("; mine\n[Colors]\nBGCOLOR=336699\nTEXT=FFFFCC\nLINK=A0B0C0\nVLINK=00FFFF\n[Mine]\nkept=1\n"
                   "[General]\nX=20\nY=30\n[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n"));
    // More than three points shows the kill fell inside the write, not only before or after it.
    EXPECT_GT(point, 3) << "the write was not stopped inside";
    for (const QByteArray& file : seen)
        EXPECT_TRUE(file == old || file == written) << "a kill left this:\n" << file.toStdString();
}

} // namespace
