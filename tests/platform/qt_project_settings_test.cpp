// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/QtProjectSettings.h"
#include "support/Files.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns every byte of the file, or nullopt when it cannot be opened, for example when it does
// not exist. This lets one comparison tell "still absent" apart from "present with these
// contents".
std::optional<QByteArray> readIfThere(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A custom colour defined and OK in the colour dialog, then a name typed
// and accepted in the save dialog: what makes Qt write its shared settings.
void useBothDialogs(const QString& saveAs)
{
    // The form owns both dialogs, so they are shown as modal children of one window, as in the
    // program.
    TForm owner;
    TColorDialog colorDialog(&owner);
    TSaveDialog saveDialog(&owner);
    saveDialog.setFilter(QStringLiteral("Color files|*.clr"));
    // The callback tells the two dialogs apart by their Qt type, so one answer serves both Execute
    // calls below.
    ModalAnswer answer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
            // A custom colour is set before accepting, so the colour dialog has a change that Qt
            // keeps among its settings.
            QColorDialog::setCustomColor(0, QColor(0x12, 0x34, 0x56));
            dialog->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name is typed into the dialog's own line edit, found by its object name, and
            // then accepted through its buttons the way a person does it. Setting it through the
            // API would skip the path that saves the last folder.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(saveAs);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // Every button with the accept role is clicked; the dialog closes on the first, and
            // Execute then returns.
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
            }
        }
    });
    // The colour dialog runs first and the save dialog second, and both must report acceptance.
    // Otherwise the settings writes the test guards against may never have been attempted.
    EXPECT_TRUE(colorDialog.Execute());
    EXPECT_TRUE(saveDialog.Execute());
    EXPECT_EQ(saveDialog.fileName(), saveAs);
}

// Both starting states are checked: no shared file at all, and a file holding the user's own lines
// in the same sections the dialogs use. Afterwards the file must be byte for byte what it was, or
// still absent.
TEST(QtProjectSettings, DialogsLeaveTheUsersSharedFileAsTheyFoundIt)
{
    // The user's shared file is QtProject.conf in the folder named by XDG_CONFIG_HOME.
    const QString shared = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("QtProject.conf"));
    QTemporaryDir folder;
    const std::optional<QByteArray> cases[] = {
        std::nullopt,
        QByteArray("; the user's own\n[FileDialog]\nlastVisited=file:///\n\n[Qt]\ncustomColors\\0=4278190335\n"),
    };
    for (const std::optional<QByteArray>& before : cases) {
        SCOPED_TRACE(before ? "an existing file" : "no file");
        // Each case starts from its own state. Without this removal, the no-file case would
        // inherit whatever an earlier run left behind.
        QFile::remove(shared);
        if (before) {
            QFile file(shared);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*before);
        }
        // Both cases save to the same name inside the temporary folder. Only the shared file is
        // compared, not the saved one.
        useBothDialogs(folder.filePath(QStringLiteral("mine.clr")));
        // For the first case the expected value is nullopt, so the file must not have come into
        // being.
        EXPECT_EQ(readIfThere(shared), before);
    }
    // The test leaves no shared file for later tests.
    QFile::remove(shared);
}

// A copy of the program, still running, holding its private folder as each
// copy does.
class RunningCopy {
public:
    // Forks a child that opens the folder and takes an exclusive flock on it, then writes one byte
    // back through the pipe: 1 if both steps worked, 0 if not. The child then waits in pause until
    // it is killed. If the pipe cannot be made, pid_ stays -1 and holds_ stays false.
    explicit RunningCopy(const QString& folder)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            // Both the open and the flock must succeed for the child to report 1; a missing folder
            // or a lock already held elsewhere gives 0.
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            // The result of this write is not checked here. The parent sees a missing byte as a
            // failed read, and holds_ stays false.
            [[maybe_unused]] auto written = ::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        char held = 0;
        // The read waits for the child's byte, so by the time the constructor returns the lock is
        // already held. The removal that runs afterwards therefore meets a locked folder, not one
        // in a race.
        holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // SIGKILL ends the child, and its descriptor closes with it, which releases the flock. waitpid
    // reaps the child so no zombie outlives the test.
    ~RunningCopy()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool holds() const { return holds_; }

private:
    // -1 means no child was started, so the destructor has nothing to kill.
    pid_t pid_ = -1;
    bool holds_ = false;
};

// A kill while a dialog is open leaves the private folder behind; the next
// start removes those of this user that no running copy holds, and nothing
// else.
TEST(QtProjectSettings, FoldersLeftByKilledCopiesGoAtStartAndNothingElse)
{
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    // This must come first. The check after it relies on exactly one huewise-qt-* folder existing,
    // this process's own, before the planted ones are added.
    keepQtProjectSettingsPrivate();
    const QStringList own = runtime.entryList({QStringLiteral("huewise-qt-*")}, QDir::Dirs);
    ASSERT_EQ(own.size(), 1) << "this copy made no private folder of its own";

    // removed is true only for names of the form huewise-qt- followed by exactly six letters or
    // digits that belong to this user and are not locked. Three or seven characters, a dot, or a
    // missing "qt-" keep a folder.
    const struct {
        const char* name;
        bool removed;
    } left[] = {
        {"huewise-qt-Ab12Cd", true}, // a killed copy's
        {"huewise-qt-zzzzzz", true},
        {"huewise-qt-Held01", false}, // a running copy's
        {"huewise-qt-Other1", false}, // another user's
        {"huewise-qt-abc", false}, // not a name of ours
        {"huewise-qt-abcdefg", false},
        {"huewise-qt-ab.def", false},
        {"huewise-Ab12Cd", false},
    };
    for (const auto& folder : left) {
        // Each planted folder gets a config file and a nested folder, so removing it must go deep
        // and not only delete an empty directory.
        writeFile(runtime.filePath(QLatin1String(folder.name)) + QStringLiteral("/QtProject.conf"), "[Qt]\n");
        ASSERT_TRUE(runtime.mkpath(QLatin1String(folder.name) + QStringLiteral("/deeper")));
    }
    const QByteArray other = QFile::encodeName(runtime.filePath(QStringLiteral("huewise-qt-Other1")));
    // The folder is handed to a different owner id, so it no longer belongs to the user running
    // the test. The assertion requires the change to succeed.
    ASSERT_EQ(::chown(other.constData(), 65534, 65534), 0);
    // A link and a plain file with our name are not folders of ours.
    ASSERT_TRUE(QFile::link(
        runtime.filePath(QStringLiteral("huewise-Ab12Cd")), runtime.filePath(QStringLiteral("huewise-qt-Link01"))));
    writeFile(runtime.filePath(QStringLiteral("huewise-qt-File01")), "a file");
    // The child holds its lock on Held01 for as long as running exists, which covers the whole
    // removal call.
    const RunningCopy running(runtime.filePath(QStringLiteral("huewise-qt-Held01")));
    // Without the lock, keeping Held01 would prove nothing about running copies being spared.
    ASSERT_TRUE(running.holds());

    removeAbandonedQtProjectSettings();

    for (const auto& folder : left)
        EXPECT_EQ(runtime.exists(QLatin1String(folder.name)), !folder.removed) << folder.name;
    EXPECT_TRUE(runtime.exists(own.constFirst())) << "this copy's own folder went";
    EXPECT_TRUE(QFileInfo(runtime.filePath(QStringLiteral("huewise-qt-Link01"))).isSymLink());
    // The link's target still has its file, so nothing was deleted through the link.
    EXPECT_TRUE(QFile::exists(runtime.filePath(QStringLiteral("huewise-Ab12Cd/QtProject.conf"))));
    EXPECT_TRUE(QFile::exists(runtime.filePath(QStringLiteral("huewise-qt-File01"))));

    // Cleanup runs for every name, including those already removed. The link and the file are
    // removed separately below.
    for (const auto& folder : left)
        QDir(runtime.filePath(QLatin1String(folder.name))).removeRecursively();
    QFile::remove(runtime.filePath(QStringLiteral("huewise-qt-Link01")));
    QFile::remove(runtime.filePath(QStringLiteral("huewise-qt-File01")));
}

} // namespace
