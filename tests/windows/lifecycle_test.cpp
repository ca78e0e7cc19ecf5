// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"
#include "support/ShowWindow.h"
#include "windows/About/About.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Help_frm/Help_frm.h"
#include "windows/Splash/Splash.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <private/qguiapplication_p.h>

namespace {

void removeSettings()
{
    QFile::remove(settingsPath());
    // A folder in the settings file's place, made by the unwritable tests, is removed too.
    QDir(settingsPath()).removeRecursively();
}

// The three ways a person closes the main window.
struct CloseWay {
    const char* way;
    std::function<void()> close;
};
// Each row closes the main window one way after the hand-over.
const CloseWay closeWays[] = {
    {"File, Exit", [] { ASSERT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_F, Qt::Key_X)); }},
    {"Quit button", [] { QTest::mouseClick(Color_Scan->SBQuit, Qt::LeftButton, {}, QPoint(12, 12)); }},
    {"close box", [] { Color_Scan->close(); }},
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        removeSettings();
        // Each test starts with no settings file and freshly created windows.
        createProgramWindows(*Application);
    }
    void TearDown() override
    {
        Application->Reset();
        removeSettings();
    }

    static void handOver()
    {
        // One tick of the splash timer performs the hand-over, so the main window must be visible
        // at once.
        Color_Scan->TmrSplash->tick();
        ASSERT_TRUE(Color_Scan->isVisible());
        ASSERT_TRUE(showAndActivate(*Color_Scan));
    }
};

TEST_F(LifecycleTest, StartupCreatesFourWindowsAndShowsOnlyTheSplash)
{
    EXPECT_EQ(Application->title(), QStringLiteral("Huewise32"));
    EXPECT_EQ(Application->mainForm(), FormSplash);
    ASSERT_NE(dynamic_cast<TColor_Scan*>(Color_Scan), nullptr);
    ASSERT_NE(dynamic_cast<THelpForm*>(HelpForm), nullptr);
    ASSERT_NE(dynamic_cast<TAboutBox*>(AboutBox), nullptr);
    EXPECT_EQ(HelpForm->caption(), QStringLiteral("HelpForm"));
    EXPECT_EQ(AboutBox->caption(), QStringLiteral("About"));
    EXPECT_TRUE(FormSplash->isVisible());
    // The wait gives any timer 300 ms to show the main window by itself; it must still be hidden
    // after it.
    QTest::qWait(300);
    EXPECT_FALSE(Color_Scan->isVisible()) << "the main window showed before the hand-over";
    EXPECT_FALSE(HelpForm->isVisible());
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_TRUE(FormSplash->isVisible());
    EXPECT_EQ(ActiveProperty, u'B');
    // Each of the four windows carries an icon.
    for (TForm* form : std::initializer_list<TForm*>{FormSplash, Color_Scan, HelpForm, AboutBox})
        EXPECT_FALSE(form->windowIcon().isNull()) << form->caption().toStdString();
}

// Declared ahead so the pointer exists before the class, whose constructor sets a captureless
// handler that reads it.
class VariableProbe;
VariableProbe* probeVariable = nullptr;
TForm* seenByCreationHandler = nullptr;

class VariableProbe : public TForm {
public:
    VariableProbe()
    {
        // The handler copies the global when it runs, so it records null if CreateForm filled the
        // variable only after the handler.
        OnCreate = [](QObject*) { seenByCreationHandler = probeVariable; };
    }
};

TEST_F(LifecycleTest, WindowVariableIsFilledBeforeItsCreationHandlerRuns)
{
    Application->CreateForm(probeVariable);
    ASSERT_NE(probeVariable, nullptr);
    EXPECT_EQ(seenByCreationHandler, probeVariable);
}

TEST_F(LifecycleTest, HandOverHappensOnceAndStopsBothTimers)
{
    handOver();
    EXPECT_FALSE(FormSplash->isVisible());
    EXPECT_TRUE(Color_Scan->isVisible());
    // Both timers are off after the one tick.
    EXPECT_FALSE(FormSplash->TmrColor->enabled());
    EXPECT_FALSE(Color_Scan->TmrSplash->enabled());
    EXPECT_EQ(Application->mainForm(), FormSplash) << "the splash stays the main form, hidden";

    const TColor colourAtHandOver = FormSplash->color();
    // The splash colour must stay as at hand-over for 350 ms, and the splash must not reappear.
    QTest::qWait(350);
    EXPECT_EQ(FormSplash->color(), colourAtHandOver) << "the colour timer still ticks";
    EXPECT_FALSE(FormSplash->isVisible()) << "a second hand-over happened";
}

class WayOut : public LifecycleTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(WayOut, ExitQuitAndTheCloseBoxAllEndThroughFormClose)
{
    handOver();
    int closeHandlerRuns = 0;
    // The handler counts and forwards to FormClose, so each way must pass through FormClose
    // exactly once.
    Color_Scan->OnClose = [&](QObject* sender, TCloseAction& action) {
        ++closeHandlerRuns;
        Color_Scan->FormClose(sender, action);
    };
    GetParam().close();
    EXPECT_EQ(closeHandlerRuns, 1);
    EXPECT_TRUE(Application->terminated()) << "closing the splash window did not end the program";
    EXPECT_FALSE(Color_Scan->isVisible());
}

TEST_P(WayOut, UnwritableSettingsAreReportedOnceAndEveryWayOutStillEnds)
{
    // A folder at the settings path makes the file unwritable; the windows are recreated so the
    // whole run meets it.
    ASSERT_TRUE(QDir().mkpath(settingsPath())) << "a folder where the file belongs";
    Application->Reset();
    createProgramWindows(*Application);
    handOver();
    QStringList shown;
    {
        ModalAnswer answer([&](QWidget* modal) {
            shown << readBox(modal).text;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        GetParam().close();
    }
    // Exactly one box, whichever way out is taken.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Unable to write to Huewise.ini.")});
    EXPECT_TRUE(Application->terminated()) << "the program kept running after the error box";
    EXPECT_FALSE(Color_Scan->isVisible());
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
    // The folder stays, still empty.
    EXPECT_TRUE(QDir(settingsPath()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(LifecycleTest, WayOut, ::testing::ValuesIn(closeWays), FieldPhraseName<&CloseWay::way>());

struct OutsideEnd {
    const char* way;
    bool saveSettings;
    std::function<void()> end;
    const char* text;
};

// Two outside ends with Save Settings on and EndSession with it off; text is the line the file
// must hold: the set 123456 when on, the default FFFFFF when off, so a file is written either way.
const OutsideEnd outsideEnds[] = {
    {"EndSession", true, [] { Application->EndSession(); }, "TEXT=123456\n"},
    {"session manager's quit", true,
        [] {
            // A Quit event sent straight to the application object.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        },
        "TEXT=123456\n"},
    {"Save Settings off", false, [] { Application->EndSession(); }, "TEXT=FFFFFF\n"},
};

class EndFromOutside : public LifecycleTest, public ::testing::WithParamInterface<OutsideEnd> {};

// Ending from outside, as a signal or the desktop session ending does it.
TEST_P(EndFromOutside, EndingFromOutsideClosesLikeTheCloseBoxWithSaveSettingsHonoured)
{
    const OutsideEnd& c = GetParam();
    handOver();
    Color_Scan->SaveSettings->setChecked(c.saveSettings);
    // ProcString takes scheme text as a paste does, setting text to 123456.
    Color_Scan->ProcString(QStringLiteral("TEXT=\"#123456\""));
    c.end();
    EXPECT_TRUE(Application->terminated());
    EXPECT_FALSE(Color_Scan->isVisible());
    EXPECT_TRUE(readFile(settingsPath()).contains(c.text)) << readFile(settingsPath()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LifecycleTest, EndFromOutside, ::testing::ValuesIn(outsideEnds), FieldPhraseName<&OutsideEnd::way>());

// What the desktop sends before a logout the person may still cancel.
void sessionAsksToSave()
{
    // Qt's private commitData, the call made for the desktop's save request, run without ending
    // the session.
    QGuiApplicationPrivate::instance()->commitData();
}

TEST_F(LifecycleTest, TheSessionsSaveRequestKeepsTheSchemeAndTheProgramGoesOn)
{
    for (const bool saveSettings : {true, false}) {
        SCOPED_TRACE(saveSettings ? "Save Settings on" : "Save Settings off");
        // Each pass resets and rebuilds the program with no settings file, so the two passes do
        // not share one.
        Application->Reset();
        removeSettings();
        createProgramWindows(*Application);
        handOver();
        Color_Scan->SaveSettings->setChecked(saveSettings);
        Color_Scan->ProcString(QStringLiteral("TEXT=\"#123456\""));
        sessionAsksToSave();
        EXPECT_FALSE(Application->terminated()) << "a cancelled logout would leave the program gone";
        EXPECT_TRUE(Color_Scan->isVisible());
        EXPECT_TRUE(readFile(settingsPath()).contains(saveSettings ? "TEXT=123456\n" : "TEXT=FFFFFF\n"))
            << readFile(settingsPath()).toStdString();
        // The program still answers, and its real end saves again.
        Color_Scan->ProcString(QStringLiteral("TEXT=\"#654321\""));
        Application->EndSession();
        EXPECT_TRUE(Application->terminated());
        // After EndSession the file holds 654321 only when Save Settings was on.
        EXPECT_EQ(readFile(settingsPath()).contains("TEXT=654321\n"), saveSettings);
    }
}

TEST_F(LifecycleTest, ASaveRequestThatCannotWriteShowsNoBox)
{
    handOver();
    // The folder is made after the hand-over, so only the save request meets it.
    ASSERT_TRUE(QDir().mkpath(settingsPath())) << "a folder where the file belongs";
    QStringList shown;
    {
        ModalAnswer answer([&](QWidget* modal) {
            shown << readBox(modal).text;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        sessionAsksToSave();
    }
    EXPECT_EQ(shown, QStringList{});
    EXPECT_FALSE(Application->terminated());
}

// Where the file dialog is told to save; nothing may come there.
QString colourFileInConfig()
{
    // Under XDG_CONFIG_HOME, so a file written there is what the check looks for.
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("mine.clr"));
}

// Each box gets the person's answer just after the end came, as a click
// already on its way would: it must not be acted on.
struct OpenBox {
    const char* box;
    std::function<void()> open;
    std::function<void(QWidget*)> lateAnswer;
    std::function<void()> checkNothingTaken;
};

// Each row opens a box whose late answer would change something: Yes on the copy confirmation, a
// colour accepted in the colour dialog, a name accepted in the file dialog.
const OpenBox openBoxes[] = {
    {"copy confirmation", [] { QTest::mouseDClick(Color_Scan->BGLbl, Qt::LeftButton, {}, QPoint(5, 5)); },
        [](QWidget* modal) { ModalAnswer::pressButton(modal, QStringLiteral("Yes")); },
        [] { EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")); }},
    {"colour dialog", [] { QTest::mouseClick(Color_Scan->ColorPanel, Qt::LeftButton, {}, QPoint(10, 120)); },
        [](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            dialog->accept();
        },
        [] { EXPECT_EQ(Color_Scan->LblBGSum->caption(), QStringLiteral("000000")); }},
    {"file dialog", [] { ASSERT_TRUE(chooseFromMenu(*Color_Scan, Qt::Key_F, Qt::Key_A)); },
        [](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(colourFileInConfig());
            static_cast<QDialog*>(dialog)->accept();
        },
        [] { EXPECT_FALSE(QFile::exists(colourFileInConfig())); }},
};

class EndWithABoxOpen : public LifecycleTest, public ::testing::WithParamInterface<OpenBox> {};

TEST_P(EndWithABoxOpen, EndingFromOutsideDismissesAnOpenBoxAndTakesNothingFromIt)
{
    const OpenBox& c = GetParam();
    handOver();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Color_Scan->ProcString(QStringLiteral("TEXT=\"#123456\""));
    int boxes = 0;
    {
        // The end comes first and the answer after it, so the answer reaches a box the end has
        // already dealt with.
        ModalAnswer answer([&](QWidget* modal) {
            ++boxes;
            Application->EndSession();
            c.lateAnswer(modal);
        });
        c.open();
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Application->terminated());
    // The scheme set before the box was saved by the end.
    EXPECT_TRUE(readFile(settingsPath()).contains("TEXT=123456\n"));
    c.checkNothingTaken();
}

INSTANTIATE_TEST_SUITE_P(
    LifecycleTest, EndWithABoxOpen, ::testing::ValuesIn(openBoxes), FieldPhraseName<&OpenBox::box>());

TEST_F(LifecycleTest, EndingFromOutsideDuringTheStartupErrorBoxWritesTheSettings)
{
    // Reset so the next createProgramWindows reads the file written here.
    Application->Reset();
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // TEXT=zzzzzz makes the start raise its integer error box.
        file.write("[Colors]\nTEXT=zzzzzz\n");
    }
    QString shown;
    {
        ModalAnswer answer([&](QWidget* modal) {
            shown = readBox(modal).text;
            // Ends the program while the box is open, without pressing OK.
            Application->EndSession();
        });
        createProgramWindows(*Application);
    }
    EXPECT_TRUE(shown.endsWith(QStringLiteral("is not a valid integer value."))) << shown.toStdString();
    EXPECT_TRUE(Application->terminated());
    const QByteArray written = readFile(settingsPath());
    // The Options section and X=0 show the full settings were written despite the failed read.
    EXPECT_TRUE(written.contains("[Options]\n") && written.contains("X=0\n")) << written.toStdString();
}

TEST_F(LifecycleTest, EndingFromOutsideReportsAFailedWriteOnStderrNotInABox)
{
    handOver();
    ASSERT_TRUE(QDir().mkpath(settingsPath())) << "a folder where the file belongs";
    int boxes = 0;
    ::testing::internal::CaptureStderr();
    {
        ModalAnswer answer([&](QWidget* modal) {
            ++boxes;
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        Application->EndSession();
        // The short wait lets any box the end might raise appear while the answer is still in
        // place.
        QTest::qWait(50);
    }
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes, 0);
    // The failed write is reported on stderr instead of a box.
    EXPECT_NE(stderrText.find("Unable to write to Huewise.ini."), std::string::npos) << stderrText;
    EXPECT_TRUE(Application->terminated());
    EXPECT_TRUE(QDir(settingsPath()).isEmpty());
}

TEST_F(LifecycleTest, ClosingTheSplashEndsTheProgramWithoutTheMainCloseHandler)
{
    int closeHandlerRuns = 0;
    Color_Scan->OnClose = [&](QObject*, TCloseAction&) { ++closeHandlerRuns; };
    // Closing the splash, the main form, ends the program without running the main window's close
    // handler.
    FormSplash->close();
    EXPECT_TRUE(Application->terminated());
    EXPECT_EQ(closeHandlerRuns, 0);
}

// In the running program: neither window is the main one, so closing them
// leaves it running.
class ProgramTest : public ::testing::Test {
protected:
    // No settings file is removed here; each test only creates and resets the windows.
    void SetUp() override { createProgramWindows(*Application); }
    void TearDown() override { Application->Reset(); }
};

TEST_F(ProgramTest, ClosingTheHelpWindowOrTheAboutBoxKeepsTheProgramRunning)
{
    ASSERT_TRUE(showAndActivate(*HelpForm));
    HelpForm->close();
    EXPECT_FALSE(HelpForm->isVisible());

    ASSERT_TRUE(showAndActivate(*AboutBox));
    QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    EXPECT_FALSE(AboutBox->isVisible());

    EXPECT_FALSE(Application->terminated());
    // The splash stays visible, as no hand-over happened.
    EXPECT_TRUE(FormSplash->isVisible());
}

} // namespace
