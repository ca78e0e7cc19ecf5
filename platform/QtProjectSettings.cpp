// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtProjectSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& privateFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

QString temporaryBase()
{
    // The session's runtime folder is emptied at logout, so not even a kill
    // leaves the copy behind for long.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

} // namespace

void keepQtProjectSettingsPrivate()
{
    std::unique_ptr<QTemporaryDir>& folder = privateFolder();
    if (folder)
        return;
    const QString shared = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    folder = std::make_unique<QTemporaryDir>(temporaryBase() + QStringLiteral("/huewise-qt-XXXXXX"));
    // Without a folder of our own, one below a device that cannot hold one:
    // Qt's writes then fail quietly and the dialogs start from nothing.
    const QString path = folder->isValid() ? folder->path() : QStringLiteral("/dev/null/huewise");
    if (folder->isValid() && QFileInfo::exists(shared))
        QFile::copy(shared, path + QStringLiteral("/QtProject.conf"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

void removePrivateQtProjectSettings()
{
    privateFolder().reset();
}
