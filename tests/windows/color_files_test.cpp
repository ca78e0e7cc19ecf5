// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RegularFile.h"
#include "core/StringList.h"
#include "platform/Application.h"
#include "platform/ColorDialog.h"
#include "platform/FileDialog.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/ShowWindow.h"
#include "support/UnusualFiles.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

class ColorFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    QString file(const char* name) const { return folder.filePath(QLatin1String(name)); }
    TStringList& list() { return w.ColorDlg->customColors(); }

    void chooseFromFileMenu(Qt::Key accessKey) { ASSERT_TRUE(chooseFromMenu(w, Qt::Key_F, accessKey)); }

    // Runs a File menu item; a file dialog gets `name` typed and Enter, or
    // Escape when `name` is empty; an error box is read and answered OK.
    struct Seen {
        bool fileDialog = false;
        QString offered;
        ShownBox error;
    };
    Seen run(Qt::Key item, const QString& name = QString())
    {
        Seen seen;
        ModalAnswer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                seen.fileDialog = true;
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                seen.offered = edit->text();
                auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                if (name.isEmpty()) {
                    buttons->button(QDialogButtonBox::Cancel)->click();
                    return;
                }
                chooseInFileDialog(dialog, name);
                return;
            }
            seen.error = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        chooseFromFileMenu(item);
        return seen;
    }

    QTemporaryDir folder;
    TColor_Scan w;
};

TEST_F(ColorFilesTest, SaveStraightAfterStartWritesTheThreeStartLines)
{
    const Seen seen = run(Qt::Key_S, file("first"));
    EXPECT_TRUE(seen.fileDialog) << "with no file opened, Save asks for a name";
    EXPECT_EQ(readFile(file("first.clr")), QByteArray("$FFFFFF\r\n$FF00FF\r\n$00FF00\r\n"));
    EXPECT_EQ(readFile(file("first.clr")).size(), 27);
    // Still no file opened: the next Save asks again, offering the last name.
    const Seen again = run(Qt::Key_S);
    EXPECT_TRUE(again.fileDialog);
    EXPECT_TRUE(again.offered.startsWith(QStringLiteral("first"))) << again.offered.toStdString();
}

TEST_F(ColorFilesTest, NewThenSaveWritesAnEmptyFile)
{
    run(Qt::Key_N);
    EXPECT_EQ(list().count(), 0);
    run(Qt::Key_A, file("empty.clr"));
    EXPECT_EQ(readFile(file("empty.clr")), QByteArray());
}

TEST_F(ColorFilesTest, LineFeedFileLoadsAndSavesWithCarriageReturns)
{
    writeFile(file("unix.clr"), "ColorA=0000FF\n$junk\ncolorb=ff");
    run(Qt::Key_O, file("unix.clr"));
    EXPECT_EQ(list().lines(), (QStringList{"ColorA=0000FF", "$junk", "colorb=ff"}));
    run(Qt::Key_S);
    EXPECT_EQ(readFile(file("unix.clr")), QByteArray("ColorA=0000FF\r\n$junk\r\ncolorb=ff\r\n"));
}

TEST_F(ColorFilesTest, SaveGoesToTheOpenedFileNotTheSaveAsOne)
{
    writeFile(file("a.clr"), "ColorA=000001\r\n");
    run(Qt::Key_O, file("a.clr"));
    run(Qt::Key_A, file("b.clr"));
    EXPECT_EQ(readFile(file("b.clr")), QByteArray("ColorA=000001\r\n"));
    list().add(QStringLiteral("ColorB=000002"));
    const Seen seen = run(Qt::Key_S);
    EXPECT_FALSE(seen.fileDialog) << "Save asked although a file was opened";
    EXPECT_EQ(readFile(file("a.clr")), QByteArray("ColorA=000001\r\nColorB=000002\r\n"));
    EXPECT_EQ(readFile(file("b.clr")), QByteArray("ColorA=000001\r\n"));

    // Cancel in the open dialog changes nothing, and Save still goes to a.clr.
    run(Qt::Key_O);
    list().add(QStringLiteral("ColorC=000003"));
    run(Qt::Key_S);
    EXPECT_EQ(readFile(file("a.clr")), QByteArray("ColorA=000001\r\nColorB=000002\r\nColorC=000003\r\n"));
}

TEST_F(ColorFilesTest, OpeningAMissingFileSaysSoAndALaterSaveCreatesIt)
{
    const QStringList before = list().lines();
    const Seen seen = run(Qt::Key_O, file("missing.clr"));
    EXPECT_EQ(seen.error.text, QStringLiteral("Cannot open file %1.").arg(file("missing.clr")));
    EXPECT_EQ(list().lines(), before);
    run(Qt::Key_S);
    EXPECT_EQ(readFile(file("missing.clr")), QByteArray("$FFFFFF\r\n$FF00FF\r\n$00FF00\r\n"));
}

TEST_F(ColorFilesTest, FileThatCannotBeCreatedSaysSoAndChangesNothing)
{
    writeFile(file("plain"), "a regular file");
    const QString below = file("plain") + QStringLiteral("/scheme.clr");
    // The file dialog cannot even go there, so the write is run as Save runs it.
    ShownBox box;
    ModalAnswer answer([&](QWidget* modal) {
        box = readBox(modal);
        ModalAnswer::pressButton(modal, QStringLiteral("OK"));
    });
    Application->dispatch([&] { list().SaveToFile(below); });
    EXPECT_EQ(box.text, QStringLiteral("Cannot create file %1.").arg(below));
    EXPECT_EQ(list().count(), 3);
}

// The colour dialog reads the entries as hex; a file it could not read is
// refused at Open, and Save still goes where it went before.
TEST_F(ColorFilesTest, FileWithAnUnreadableEntryIsNotTaken)
{
    const QByteArray bad = "ColorB=00FF00\r\nColorA=zzzzzz\r\n";
    writeFile(file("bad.clr"), bad);
    writeFile(file("a.clr"), "ColorA=000001\r\n");

    // With no file opened, Save still asks for a name.
    const QStringList atStart = list().lines();
    EXPECT_EQ(run(Qt::Key_O, file("bad.clr")).error.text, QStringLiteral("'$zzzzzz' is not a valid integer value."));
    EXPECT_EQ(list().lines(), atStart);
    EXPECT_TRUE(run(Qt::Key_S).fileDialog) << "the refused file's name was taken for Save";

    // With a file opened, Save goes on writing to it.
    run(Qt::Key_O, file("a.clr"));
    EXPECT_EQ(run(Qt::Key_O, file("bad.clr")).error.text, QStringLiteral("'$zzzzzz' is not a valid integer value."));
    EXPECT_EQ(list().lines(), QStringList{"ColorA=000001"});
    list().add(QStringLiteral("ColorB=000002"));
    const Seen save = run(Qt::Key_S);
    EXPECT_FALSE(save.fileDialog);
    EXPECT_EQ(readFile(file("a.clr")), QByteArray("ColorA=000001\r\nColorB=000002\r\n"));
    EXPECT_EQ(readFile(file("bad.clr")), bad);
}

// Save As over a file that is there asks first, as every desktop program
// does: No goes back to the dialog and leaves the file as it was, Yes
// replaces it.
TEST_F(ColorFilesTest, SaveAsOverAnExistingFileAsksAndNoGoesBackToTheDialog)
{
    const QByteArray theirs = "ColorA=000001\r\n";
    writeFile(file("theirs.clr"), theirs);
    const auto saveAsAnswering = [&](const QString& answer) {
        QStringList steps;
        ModalAnswer modal([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            if (!dialog) {
                shown->close();
                return;
            }
            steps << QStringLiteral("the dialog");
            {
                // The question comes up inside the accept button's click.
                ModalAnswer question([&](QWidget* box) {
                    const ShownBox shownBox = readBox(box);
                    steps << shownBox.text + u' ' + shownBox.buttons.join(u'/');
                    ModalAnswer::pressButton(box, answer);
                });
                chooseInFileDialog(dialog, QStringLiteral("theirs"));
            }
            if (QApplication::activeModalWidget() == dialog) {
                steps << QStringLiteral("the dialog again");
                dialog->reject();
            }
        });
        w.SaveDialog->setFileName(file("mine.clr"));
        chooseFromFileMenu(Qt::Key_A);
        return steps;
    };

    EXPECT_EQ(saveAsAnswering(QStringLiteral("No")),
        (QStringList{
            "the dialog", "theirs.clr already exists.\nDo you want to replace it? Yes/No", "the dialog again"}));
    EXPECT_EQ(readFile(file("theirs.clr")), theirs);
    EXPECT_EQ(w.SaveDialog->fileName(), file("mine.clr"));

    EXPECT_EQ(saveAsAnswering(QStringLiteral("Yes")),
        (QStringList{"the dialog", "theirs.clr already exists.\nDo you want to replace it? Yes/No"}));
    EXPECT_EQ(readFile(file("theirs.clr")), QByteArray("$FFFFFF\r\n$FF00FF\r\n$00FF00\r\n"));
}

// A file that is no colour file the program can take: none of the sixteen
// entries (a text or binary file picked by mistake), or too large for one.
struct NotTaken {
    std::string name;
    std::function<void(const QString& path)> make;
    const char* message; // %1 the file's name
};

QByteArray everyByte()
{
    QByteArray bytes;
    for (int round = 0; round < 64; ++round) {
        for (int byte = 1; byte < 256; ++byte)
            bytes += static_cast<char>(byte);
    }
    return bytes + '\0' + "ColorA=123456\r\n";
}

const NotTaken notTaken[] = {
    {"TextFile", [](const QString& path) { writeFile(path, "Dear diary,\nColour=lots\nColorQ=1\n"); },
        "No custom colors (ColorA to ColorP) in %1."},
    {"BinaryFile", [](const QString& path) { writeFile(path, everyByte()); },
        "No custom colors (ColorA to ColorP) in %1."},
    {"EmptyFile", [](const QString& path) { writeFile(path, ""); }, "No custom colors (ColorA to ColorP) in %1."},
    {"TwoHundredMebibytes",
        [](const QString& path) {
            writeFile(path, "ColorA=123456\r\n");
            ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 200 * 1024 * 1024), 0);
        },
        "Cannot open file %1."},
    {"OneByteOverTheLimit",
        [](const QString& path) {
            const QByteArray line = "ColorA=123456\r\n";
            writeFile(path, line.repeated(largestFileSize / line.size() + 1));
        },
        "Cannot open file %1."},
};

class NotAColourFile : public ColorFilesTest, public ::testing::WithParamInterface<NotTaken> {};

// Refused at Open with a message; the custom colours stay, and so does the
// file Save writes: the refused file is never written over.
TEST_P(NotAColourFile, IsRefusedAtOpenAndSaveStillGoesWhereItWent)
{
    writeFile(file("a.clr"), "ColorA=000001\r\n");
    run(Qt::Key_O, file("a.clr"));
    GetParam().make(file("picked.clr"));
    const std::string picked = fileIdentity(file("picked.clr"));
    const QStringList before = list().lines();

    EXPECT_EQ(
        run(Qt::Key_O, file("picked.clr")).error.text, QString::fromLatin1(GetParam().message).arg(file("picked.clr")));
    EXPECT_EQ(list().lines(), before);
    list().add(QStringLiteral("ColorB=000002"));
    EXPECT_FALSE(run(Qt::Key_S).fileDialog);
    EXPECT_EQ(readFile(file("a.clr")), QByteArray("ColorA=000001\r\nColorB=000002\r\n"));
    EXPECT_EQ(fileIdentity(file("picked.clr")), picked) << "the refused file was written over";
}

INSTANTIATE_TEST_SUITE_P(ColorFilesTest, NotAColourFile, ::testing::ValuesIn(notTaken), RowName());

} // namespace
