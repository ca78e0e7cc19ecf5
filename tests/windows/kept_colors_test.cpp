// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "core/RegularFile.h"
#include "platform/Application.h"
#include "platform/ColorDialog.h"
#include "platform/Menu.h"
#include "platform/Timer.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/ShowWindow.h"
#include "support/UnusualFiles.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The custom colours a run leaves for the next, beside the settings.
QString keptPath()
{
    // The kept colours sit in the settings file's folder under their own name.
    return QFileInfo(settingsPath()).dir().filePath(QStringLiteral("Huewise.clr"));
}

void removeKept()
{
    // A folder in the kept file's place is removed as well as a file; the settings go too, so each
    // test starts as a first run.
    QDir(keptPath()).removeRecursively();
    QFile::remove(keptPath());
    QFile::remove(settingsPath());
}

// The list the dialog holds when no kept file is read.
const QStringList startLines{"$FFFFFF", "$FF00FF", "$00FF00"};

// Lines for boxes from box to 15, lettered A to P; entriesFrom(1, "FFFFFFFF") gives ColorB to
// ColorP, fifteen lines.
QStringList entriesFrom(int box, const char* value)
{
    QStringList lines;
    for (; box < 16; ++box)
        lines << QStringLiteral("Color%1=%2").arg(QChar(u'A' + box)).arg(QLatin1String(value));
    return lines;
}

class KeptColorsTest : public ::testing::Test {
protected:
    void SetUp() override { removeKept(); }
    void TearDown() override
    {
        Application->Reset();
        removeKept();
    }

    // Starts the program, answering any box at start; what they said.
    static QStringList start()
    {
        QStringList boxes;
        ModalAnswer answer([&](QWidget* modal) {
            boxes << readBox(modal).text;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        createProgramWindows(*Application);
        return boxes;
    }
    static void handOver()
    {
        // One tick of the splash timer hands over to the main window.
        Color_Scan->TmrSplash->tick();
        ASSERT_TRUE(showAndActivate(*Color_Scan));
    }
    static TStringList& list() { return Color_Scan->ColorDlg->customColors(); }

    // Edit, Custom Color, a colour added to the custom ones, OK; what the
    // first custom box showed when the dialog opened.
    static QColor defineCustomColour(const QColor& colour)
    {
        QColor firstBox;
        ModalAnswer answer([&](QWidget* modal) {
            // The first box is read as the dialog opens, before the new colour is chosen and
            // added.
            firstBox = QColorDialog::customColor(0);
            chooseInColourDialog(modal, colour, true);
        });
        // Edit, Custom Color through the menu keys.
        EXPECT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_E, Qt::Key_U));
        EXPECT_TRUE(answer.answered());
        return firstBox;
    }
};

TEST_F(KeptColorsTest, CustomColoursMadeInOneRunAreThereInTheNext)
{
    start();
    handOver();
    defineCustomColour(QColor(0x12, 0x34, 0x56));
    // Red 12, green 34, blue 56 is stored as 563412; the fifteen boxes never set follow as
    // FFFFFFFF after the start lines.
    const QStringList made = startLines + QStringList{"ColorA=563412"} + entriesFrom(1, "FFFFFFFF");
    ASSERT_EQ(list().lines(), made);
    Color_Scan->close();
    // Written at close: the list's lines joined by CRLF, with one more at the end.
    EXPECT_EQ(readFile(keptPath()), (made.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1())
        << "not a colour file of the usual form";

    Application->Reset();
    // Reset then start is the next run; reading the kept file must raise no box.
    EXPECT_EQ(start(), QStringList());
    handOver();
    EXPECT_EQ(list().lines(), made);
    EXPECT_EQ(defineCustomColour(QColor(0xAB, 0xCD, 0xEF)), QColor(0x12, 0x34, 0x56))
        << "the dialog did not show the kept colour";

    // The user's own files are still the File menu's, and the kept one is none of them.
    QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("own.clr"));
    {
        ModalAnswer answer([&](QWidget* modal) { chooseInFileDialog(modal, own); });
        // Save As to a file of the user's own.
        EXPECT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_F, Qt::Key_A));
    }
    // Each opening of the dialog adds to its first box again.
    EXPECT_TRUE(readFile(own).contains("ColorA=EFCDAB\r\n")) << readFile(own).toStdString();
    // The kept file is written only when the program ends.
    EXPECT_EQ(readFile(keptPath()), (made.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1())
        << "the kept file changed before the program ended";
    Color_Scan->close();
    EXPECT_TRUE(readFile(keptPath()).contains("ColorA=EFCDAB\r\n"));
}

TEST_F(KeptColorsTest, NewIsKeptAsAnEmptyListAndNothingChangedWritesNothing)
{
    start();
    Color_Scan->close();
    // A run that changed no colour writes no kept file.
    EXPECT_FALSE(QFileInfo::exists(keptPath())) << "colours nobody touched were written";

    Application->Reset();
    start();
    handOver();
    // File, New empties the list, which is then written at close as an empty file.
    ASSERT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_F, Qt::Key_N));
    Color_Scan->close();
    EXPECT_EQ(readFile(keptPath()), QByteArray());

    Application->Reset();
    // The empty kept file is read at the next start without a box.
    EXPECT_EQ(start(), QStringList()) << "the kept empty list was refused";
    EXPECT_EQ(list().count(), 0);
}

TEST_F(KeptColorsTest, WithSaveSettingsOffTheKeptColoursStayAsTheyWere)
{
    writeFile(keptPath(), "ColorA=000001\r\n");
    start();
    handOver();
    EXPECT_EQ(list().lines(), QStringList{"ColorA=000001"});
    ASSERT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_F, Qt::Key_N));
    // Triggering the action turns Save Settings off, so neither New nor the close changes the kept
    // file.
    Color_Scan->SaveSettings->action()->trigger();
    Color_Scan->close();
    EXPECT_EQ(readFile(keptPath()), QByteArray("ColorA=000001\r\n"));
}

struct BadKept {
    std::string name;
    // Builds the bad kept file at the path it is given.
    std::function<void(const QString& path)> make;
    QString message; // %1 the kept file's name
};

std::vector<BadKept> badKeptFiles()
{
    // The first row holds a valid entry and then a value that is not hexadecimal; each unusual
    // file carries a valid entry, so only its kind can make it fail.
    std::vector<BadKept> rows = {
        {"EntryThatIsNoColour", [](const QString& path) { writeFile(path, "ColorB=00FF00\r\nColorA=zzzzzz\r\n"); },
            QStringLiteral("'$zzzzzz' is not a valid integer value.")},
    };
    for (const UnusualFile& file : unusualFiles())
        rows.push_back({file.name, [make = file.make](const QString& path) { make(path, "ColorA=123456\r\n"); },
            QStringLiteral("Cannot open file %1.")});
    return rows;
}

class BadKeptFile : public KeptColorsTest, public ::testing::WithParamInterface<BadKept> {};

// Reported at start, as a bad colour file is at Open; the run starts from
// the three start lines and leaves the kept file as it found it.
TEST_P(BadKeptFile, IsReportedAtStartAndLeftAlone)
{
    GetParam().make(keptPath());
    // The file's identity is taken once it is made and compared after the run ends.
    const std::string before = fileIdentity(keptPath());
    // Exactly one box, naming the kept file where the message has %1.
    EXPECT_EQ(start(), QStringList{GetParam().message.arg(keptPath())});
    // The refused file leaves the three start lines in the list.
    EXPECT_EQ(list().lines(), startLines);
    handOver();
    // Even a colour defined in the run must not be written over the bad file at close.
    defineCustomColour(QColor(0x12, 0x34, 0x56));
    Color_Scan->close();
    EXPECT_EQ(fileIdentity(keptPath()), before);
}

INSTANTIATE_TEST_SUITE_P(KeptColorsTest, BadKeptFile, ::testing::ValuesIn(badKeptFiles()), RowName());

} // namespace
