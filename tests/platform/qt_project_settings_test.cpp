// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColorDialog.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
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

#include <optional>

namespace {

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
    TForm owner;
    TColorDialog colorDialog(&owner);
    TSaveDialog saveDialog(&owner);
    saveDialog.setFilter(QStringLiteral("Color files|*.clr"));
    ModalAnswer answer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
            QColorDialog::setCustomColor(0, QColor(0x12, 0x34, 0x56));
            dialog->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(saveAs);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
            }
        }
    });
    EXPECT_TRUE(colorDialog.Execute());
    EXPECT_TRUE(saveDialog.Execute());
    EXPECT_EQ(saveDialog.fileName(), saveAs);
}

TEST(QtProjectSettings, DialogsLeaveTheUsersSharedFileAsTheyFoundIt)
{
    const QString shared = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("QtProject.conf"));
    QTemporaryDir folder;
    const std::optional<QByteArray> cases[] = {
        std::nullopt,
        QByteArray("; the user's own\n[FileDialog]\nlastVisited=file:///\n\n[Qt]\ncustomColors\\0=4278190335\n"),
    };
    for (const std::optional<QByteArray>& before : cases) {
        SCOPED_TRACE(before ? "an existing file" : "no file");
        QFile::remove(shared);
        if (before) {
            QFile file(shared);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*before);
        }
        useBothDialogs(folder.filePath(QStringLiteral("mine.clr")));
        EXPECT_EQ(readIfThere(shared), before);
    }
    QFile::remove(shared);
}

} // namespace
