// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "core/IniFile.h"
#include "core/RegularFile.h"
#include "core/StringList.h"
#include "platform/Application.h"
#include "platform/ColorDialog.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/SchemeView.h"
#include "support/ShowWindow.h"
#include "windows/Colr_frm/Colr_frm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// Every file below `folder`, hidden ones too, with its bytes: what a test
// compares to show that nothing but the file in question was touched.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system files are listed too, and subfolders are walked, so a file written with a
    // leading dot or deep below the folder still shows as a change.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are paths relative to the folder, so two listings of the same folder taken at
        // different times compare equal.
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// The folder whose whole contents the clipboard tests compare before and after, and where the
// settings tests place their files.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The same bytes on every run, all 256 values among them.
QByteArray junk(qsizetype size, std::mt19937& generator)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray junk(qsizetype size, unsigned seed)
{
    // A fresh generator per call, so junk(MiB, 7) is the same megabyte in every run and differs
    // from junk(MiB, 11).
    std::mt19937 generator(seed);
    return junk(size, generator);
}

QByteArray repeated(const QByteArray& piece, qsizetype size)
{
    QByteArray bytes;
    // Whole copies of piece are appended until size is reached, so the result can pass size by up
    // to one piece less a byte; reserving size plus one piece avoids regrowth. With a 65-byte
    // piece, size 130 gives exactly 130 bytes and size 131 gives 195.
    bytes.reserve(size + piece.size());
    while (bytes.size() < size)
        bytes += piece;
    return bytes;
}

class HostileClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The baseline is taken after the start, so files the start itself wrote count as
        // unchanged and only what later pastes do is caught.
        ASSERT_TRUE(startAlone(w));
        filesBefore = filesBelow(configFolder());
    }
    void TearDown() override
    {
        // Any file created, removed or rewritten in the config folder during the test fails it,
        // whatever the paste showed.
        EXPECT_EQ(filesBelow(configFolder()), filesBefore) << "a paste touched a file";
        // Clearing the clipboard keeps one test's data out of the next.
        QGuiApplication::clipboard()->clear();
    }

    // Pastes whatever the clipboard holds and returns the text of the box it
    // brought up, if any.
    QString pasteWith(QMimeData* data)
    {
        // The clipboard takes ownership of the data, so each paste is given a newly allocated
        // object.
        QGuiApplication::clipboard()->setMimeData(data);
        QString shown;
        // The answer reads and dismisses whatever box the paste raises; with no box, shown stays
        // empty, which the tests take as no error.
        ModalAnswer answer([&](QWidget* modal) {
            shown = readBox(modal).text;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        // A click inside the paste speed button runs the paste.
        QTest::mouseClick(w.SBPaste, Qt::LeftButton, {}, QPoint(12, 12));
        return shown;
    }

    static QMimeData* plainText(const QByteArray& utf8)
    {
        auto* data = new QMimeData;
        // Raw bytes go in under text/plain, so NULs and broken UTF-8 reach the reader exactly as
        // given.
        data->setData(QStringLiteral("text/plain"), utf8);
        return data;
    }

    std::array<QString, 4> summaries() const
    {
        // Order is background, text, link, visited link, matching the arrays the tests compare
        // with.
        return {w.LblBGSum->caption(), w.LblTextSum->caption(), w.LblLinkSum->caption(), w.LblVlinkSum->caption()};
    }

    void pasteDesignScheme()
    {
        // A known scheme set through the same paste path, asserted to raise no box, so each case
        // starts from the same colours.
        ASSERT_EQ(
            pasteWith(plainText(R"(BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")")), QString());
    }

    TColor_Scan w;
    QMap<QString, QByteArray> filesBefore;
};

// A huge text ends exactly as the few characters that matter in it would.
TEST_F(HostileClipboardTest, HugeTextsEndAsTheirShortCoreWould)
{
    // Near misses of every keyword, none of them an attribute of its own.
    const QByteArray nearMisses = "<p>TEXTURE BGCOLORS #x VLINKED ALINK= LINKS data-text=\"#0\"</p>\n";
    const QByteArray scheme = R"(BGCOLOR="#123456" TEXT="#654321" LINK="#ABCDEF" VLINK="#0000FF")";
    // Each case pairs a huge text with the short one it must behave as. For the keyword before a
    // million '#', only the marker '#' and the six characters after it count, so its core is
    // BGCOLOR= followed by seven '#'.
    const struct {
        const char* name;
        QByteArray text;
        QByteArray core;
    } cases[] = {
        {"16 MiB with the scheme at its far end", repeated(nearMisses, 16 * MiB) + scheme, scheme},
        {"a million #", QByteArray(1000000, '#'), ""},
        {"a keyword before a million #", "BGCOLOR=" + QByteArray(1000000, '#'), "BGCOLOR=#######"},
        {"keywords everywhere, one attribute at the end",
            repeated("BGCOLOR TEXT LINK VLINK ", 4 * MiB) + R"(vlink="#00ff00")", R"(VLINK="#00FF00")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pasteDesignScheme();
        // The core is pasted onto the known scheme and its box and view recorded; then the scheme
        // is reset and the huge text pasted, and both must match.
        const QString coreBox = pasteWith(plainText(c.core));
        const SchemeView coreView = SchemeView::of(w);
        pasteDesignScheme();
        EXPECT_EQ(pasteWith(plainText(c.text)), coreBox);
        EXPECT_EQ(SchemeView::of(w), coreView);
    }
    // The first case, spelt out.
    pasteWith(plainText(cases[0].text));
    // Pasting the first text alone shows its four values landed in their four summaries.
    EXPECT_EQ(summaries(), (std::array<QString, 4>{"123456", "654321", "ABCDEF", "0000FF"}));
    EXPECT_EQ(w.LblVLink->fontColor(), 0xFF0000) << "0000FF is pure blue, colour value FF0000";
    // The value taken is the six '#' after the marker; the box shows it behind a '$', as for any
    // value that is not hexadecimal.
    EXPECT_EQ(pasteWith(plainText(cases[2].text)), QStringLiteral("'$######' is not a valid integer value."));
}

TEST_F(HostileClipboardTest, TextEndsAtItsFirstNulAndBrokenUtf8IsNoValue)
{
    // Each case starts from the fixture's colours; a summary a case does not reach keeps text
    // FFFFFF, link 008080 or visited 00FFFF.
    const struct {
        const char* name;
        QByteArray bytes;
        std::array<QString, 4> summaries;
    } cases[] = {
        {"what follows a NUL is not read",
            QByteArray(R"(BGCOLOR="#A1B2C3" )") + '\0' + R"( TEXT="#010203" LINK="#040506")",
            {"A1B2C3", "FFFFFF", "008080", "00FFFF"}},
        {"broken UTF-8 around the attributes is passed over",
            "\xff\xfe\xc3\x28 TEXT=\"#0A0B0C\" \xed\xa0\x80 \xf8\x88\x80\x80\x80 LINK=\"#0D0E0F\"\xc0",
            {"000000", "0A0B0C", "0D0E0F", "00FFFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SchemeView before = SchemeView::of(w);
        // Neither case raises a box: the NUL ends the text, and broken bytes outside values are
        // skipped.
        EXPECT_EQ(pasteWith(plainText(c.bytes)), QString());
        EXPECT_EQ(summaries(), c.summaries);
        // The reset restores the three values the cases can change; visited link is left out as
        // neither case sets it, and the assert proves the state is again the one recorded before
        // the case.
        pasteWith(plainText(R"(BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080")"));
        ASSERT_EQ(SchemeView::of(w), before);
    }

    // Inside a value, broken UTF-8 is a value that is not hexadecimal.
    const QString box = pasteWith(plainText("LINK=\"#\xff\xfe"
                                            "3456\""));
    // The link summary: six characters, the last four 3456, the first two whatever the broken
    // bytes became.
    const QString taken = w.LblLinkSum->caption();
    EXPECT_EQ(taken.size(), 6);
    EXPECT_TRUE(taken.endsWith(QStringLiteral("3456"))) << taken.toStdString();
    // The box shows the pairs reversed, as 0000FF becomes colour value FF0000, so a value XX3456
    // reads $5634XX; the test builds that from the first two characters taken.
    EXPECT_EQ(box, QStringLiteral("'$5634%1' is not a valid integer value.").arg(taken.left(2)));
    // A value that fails keeps the previous sample colour: link was 008080 from the reset paste,
    // colour value 808000.
    EXPECT_EQ(w.LblLink->fontColor(), 0x808000) << "the link sample kept its teal";
}

TEST_F(HostileClipboardTest, PictureAndOtherFormatsWithoutPlainTextChangeNothing)
{
    const SchemeView before = SchemeView::of(w);
    auto* data = new QMimeData;
    // A 2048 by 2048 picture and a megabyte of seeded junk make the data large in formats other
    // than text.
    QImage picture(2048, 2048, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    data->setImageData(picture);
    data->setData(QStringLiteral("application/octet-stream"), junk(MiB, 7));
    // The reader takes plain text only, whatever the other formats say.
    data->setHtml(QStringLiteral(R"(<body bgcolor="#FFFFFF">)"));
    // No box and no change: only text/plain is read, so the HTML body colour is ignored.
    EXPECT_EQ(pasteWith(data), QString());
    EXPECT_EQ(SchemeView::of(w), before);
}

// Answers an open or save dialog with a name typed in full, and any error
// box with OK.
class FileAnswer {
public:
    // The full path goes into the name box, so the dialog's current folder does not matter.
    explicit FileAnswer(const QString& name)
        : answer_([this, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Any modal that is not a file dialog is taken as an error box: its text is kept for
            // error() and it is closed with OK.
            if (!dialog) {
                error_ = readBox(modal).text;
                ModalAnswer::pressButton(modal, QStringLiteral("OK"));
                return;
            }
            // The dialog's children are found by their object names fileNameEdit and buttonBox.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // Every accept-role button is clicked, the one that confirms the typed name.
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
            }
        })
    {}
    QString error() const { return error_; }

private:
    QString error_;
    ModalAnswer answer_;
};

class HostileColorFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startAlone(w)); }

    // Paths inside the temporary folder, removed with it at the end of the test.
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // The custom-colour list behind the colour dialog; an opened colour file lands in it one line
    // per item.
    TStringList& list() { return w.ColorDlg->customColors(); }

    QString open(const QString& file)
    {
        FileAnswer answer(file);
        // File, Open through its menu keys; the text of any error box comes back, empty when none
        // showed.
        EXPECT_TRUE(chooseFromMenu(w, Qt::Key_F, Qt::Key_O));
        return answer.error();
    }
    QString saveAs(const QString& file)
    {
        FileAnswer answer(file);
        EXPECT_TRUE(chooseFromMenu(w, Qt::Key_F, Qt::Key_A));
        return answer.error();
    }

    // Declared before w, so the window is destroyed before the folder and its files are removed.
    QTemporaryDir folder;
    TColor_Scan w;
};

TEST_F(HostileColorFileTest, FileNearTheLargestSizeOpensFeedsTheDialogAndSavesWhole)
{
    // Names near the sixteen but none of them, and box 1's entry at the far end.
    QByteArray file;
    std::mt19937 generator(3);
    // Lines are 40 to 69 hex characters with '0' turned into '=', behind ColorQ=, ColorAA or
    // nothing, so each looks like an entry but names none of boxes A to P. Building stops once
    // within 256 bytes of largestFileSize; the last line adds at most 78 bytes and the entry 15,
    // so the file stays below it.
    for (int i = 0; file.size() < largestFileSize - 256; ++i) {
        QByteArray line = junk(35, generator).toHex().left(40 + i % 30);
        line.replace('0', '=');
        file += (i % 3 == 0 ? "ColorQ=" : i % 3 == 1 ? "ColorAA" : "") + line + "\r\n";
    }
    // A lowercase name: the rewrite at the end shows box names are matched without regard to case.
    file += "colora=123456\r\n";
    writeFile(path("big.clr"), file);

    ASSERT_EQ(open(path("big.clr")), QString());
    // Every line, entry or not, becomes one list item, so the count equals the number of CRLFs.
    ASSERT_EQ(list().count(), file.count("\r\n"));
    EXPECT_EQ(list()[list().count() - 1], QStringLiteral("colora=123456"));

    // OK in the colour dialog rewrites box 1's line where it stands and appends the rest.
    QColor firstBox;
    {
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << readBox(modal).text.toStdString();
            firstBox = QColorDialog::customColor(0);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // A click at (10, 120) on the colour panel opens the colour dialog; the answer records
        // custom box 0 and presses OK.
        QTest::mouseClick(w.ColorPanel, Qt::LeftButton, {}, QPoint(10, 120));
        ASSERT_TRUE(answer.answered()) << "no dialog came up";
    }
    EXPECT_EQ(firstBox, QColor(0x56, 0x34, 0x12)) << "colour value 123456 is blue 12, green 34, red 56";

    ASSERT_EQ(saveAs(path("copy.clr")), QString());
    QByteArray expected = file;
    // On save the lowercase line is rewritten in place as ColorA=123456, the other lines come back
    // unchanged, and boxes B to P, never set, are appended as FFFFFFFF.
    expected.replace("colora=123456\r\n", "ColorA=123456\r\n");
    for (int box = 1; box < 16; ++box)
        expected += "Color" + QByteArray(1, static_cast<char>('A' + box)) + "=FFFFFFFF\r\n";
    EXPECT_TRUE(readFile(path("copy.clr")) == expected) << "a line other than the sixteen entries changed";
    EXPECT_TRUE(readFile(path("big.clr")) == file) << "the opened file was touched";
    // Exactly these two files: nothing else was left in the folder by the open or the save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.clr", "copy.clr"}));
}

TEST_F(HostileColorFileTest, LineOfBinaryJunkNearTheLargestSizeIsOneLineUpToItsNul)
{
    QByteArray line = junk(largestFileSize - 64, 11);
    // CR, LF and NUL become '=', so the junk is one line, 64 bytes short of largestFileSize, with
    // no early end.
    for (char& byte : line) {
        if (byte == '\r' || byte == '\n' || byte == '\0')
            byte = '=';
    }
    // An entry first, as a file with none is no colour file.
    writeFile(path("junk.clr"), "ColorA=000001\r\n" + line + '\0' + "ColorA=000000\r\n");

    ASSERT_EQ(open(path("junk.clr")), QString());
    // Two items, the entry and the junk line: the NUL ends reading, so the second ColorA line is
    // never seen.
    ASSERT_EQ(list().count(), 2);
    ASSERT_EQ(saveAs(path("saved.clr")), QString());
    // The saved file keeps the junk line byte for byte, ends it with CRLF and drops everything
    // from the NUL on.
    EXPECT_TRUE(readFile(path("saved.clr")) == "ColorA=000001\r\n" + line + "\r\n")
        << "the line did not survive byte for byte";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"junk.clr", "saved.clr"}));
}

class HostileSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with no settings file; Other.ini, with a Colors section of its own,
        // must come through untouched.
        QFile::remove(settingsPath());
        writeFile(configFolder() + QStringLiteral("/Other.ini"), "[Colors]\nBGCOLOR=not ours\n");
        othersBefore = filesBelow(configFolder());
    }
    void TearDown() override
    {
        Application->Reset();
        QMap<QString, QByteArray> othersAfter = filesBelow(configFolder());
        // remove returns how many entries went, so exactly one Huewise.ini must have been written.
        EXPECT_TRUE(othersAfter.remove(QStringLiteral("Huewise.ini")) == 1) << "no settings file was written";
        // Keys and contents are compared apart so a failure says whether a file appeared or one
        // changed.
        EXPECT_EQ(othersAfter.keys(), othersBefore.keys()) << "a file other than the settings file was left";
        EXPECT_TRUE(othersAfter == othersBefore) << "a file other than the settings file was changed";
        QFile::remove(settingsPath());
        QFile::remove(configFolder() + QStringLiteral("/Other.ini"));
    }

    // Starts the program and closes its main window, answering any box.
    QStringList startAndClose()
    {
        QStringList boxes;
        // Every box met at start or close is recorded and answered with OK.
        ModalAnswer answer([&](QWidget* modal) {
            boxes << readBox(modal).text;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        createProgramWindows(*Application);
        EXPECT_NE(Color_Scan, nullptr);
        // Returns early when no main window was created, so a failed start fails the test without
        // a null dereference.
        if (!Color_Scan)
            return boxes;
        // The scheme is read before close, as the window showed it after loading.
        loaded = SchemeView::of(*Color_Scan);
        Color_Scan->close();
        EXPECT_TRUE(Application->terminated());
        return boxes;
    }

    SchemeView loaded;
    QMap<QString, QByteArray> othersBefore;
};

TEST_F(HostileSettingsTest, HundredThousandCharacterLinesAreReadAndKept)
{
    const QByteArray longOther(100000, 'x');
    // BGCOLOR is six valid digits followed by 100000 'Z'; Mine holds a 100000-character value the
    // program does not read.
    writeFile(
        settingsPath(), "[Colors]\nBGCOLOR=123456" + QByteArray(100000, 'Z') + "\n[Mine]\nLong=" + longOther + "\n");

    EXPECT_EQ(startAndClose(), QStringList());
    // The reader takes the first six characters and shows them.
    EXPECT_EQ(loaded.summaries[0], QStringLiteral("123456"));
    // tile 0x563412 is 123456 with its pairs reversed.
    EXPECT_EQ(loaded.tile, 0x563412);
    // BGCOLOR comes back cut to its six characters, Mine's long line whole and in place, and the
    // Options and General sections follow.
    EXPECT_TRUE(readFile(settingsPath())
        == "[Colors]\nBGCOLOR=123456\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n[Mine]\nLong=" + longOther
            + "\n[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n[General]\nX=0\nY=0\n")
        << "the other long line did not survive";
}

TEST_F(HostileSettingsTest, BinaryJunkIsPassedOverAndWrittenBackAsItWas)
{
    // Two different seeded 64 KiB blocks, one before the keys and one after.
    const QByteArray before = junk(64 * 1024, 1);
    const QByteArray after = junk(64 * 1024, 2);
    // keptAtStart and keptInside are bytes the written file must begin with and contain; with
    // nothing but junk there is no BGCOLOR, so background stays 000000 and the whole junk must
    // survive.
    const struct {
        const char* name;
        QByteArray file;
        const char* background;
        QByteArray keptAtStart;
        QByteArray keptInside;
    } cases[] = {
        {"junk around the keys", before + "\n[Colors]\nBGCOLOR=123456\n[Junk]\n" + after, "123456",
            before + "\n[Colors]\n", "\n[Junk]\n" + after},
        {"nothing but junk", before, "000000", before, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(settingsPath(), c.file);
        EXPECT_EQ(startAndClose(), QStringList());
        EXPECT_EQ(loaded.summaries[0], QLatin1String(c.background));
        EXPECT_EQ(loaded.summaries[3], QStringLiteral("00FFFF"));

        const QByteArray written = readFile(settingsPath());
        EXPECT_TRUE(written.startsWith(c.keptAtStart)) << "the junk before the keys changed";
        EXPECT_TRUE(written.contains(c.keptInside)) << "the junk after the keys changed";
        // Reading the written file back checks the keys landed where an ini reader finds them
        // despite the junk around them.
        const TIniFile ini(QStringLiteral("Huewise.ini"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QString()),
            QLatin1String(c.background));
        EXPECT_EQ(
            ini.ReadString(QStringLiteral("Colors"), QStringLiteral("VLINK"), QString()), QStringLiteral("00FFFF"));
        // Y defaults to -1 here, so 0 shows the General section was written.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("General"), QStringLiteral("Y"), -1), 0);
        // Reset ends each case so the next one starts its program afresh.
        Application->Reset();
    }
}

} // namespace
