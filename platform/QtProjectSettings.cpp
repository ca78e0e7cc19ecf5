// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtProjectSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString folderPrefix = QStringLiteral("huewise-qt-");
constexpr int folderSuffixLength = 6;

struct PrivateFolder {
    std::unique_ptr<QTemporaryDir> folder;
    int lock = -1;
};

PrivateFolder& privateFolder()
{
    static PrivateFolder folder;
    return folder;
}

QString temporaryBase()
{
    // The session's runtime folder is emptied at logout, so not even a kill
    // leaves the copy behind for long.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

bool isPrivateFolderName(const QString& name)
{
    if (name.size() != folderPrefix.size() + folderSuffixLength || !name.startsWith(folderPrefix))
        return false;
    for (qsizetype i = folderPrefix.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

} // namespace

void keepQtProjectSettingsPrivate()
{
    PrivateFolder& own = privateFolder();
    if (own.folder)
        return;
    const QString shared = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    own.folder = std::make_unique<QTemporaryDir>(temporaryBase() + u'/' + folderPrefix + QStringLiteral("XXXXXX"));
    // Without a folder of our own, one below a device that cannot hold one:
    // Qt's writes then fail quietly and the dialogs start from nothing.
    const QString path = own.folder->isValid() ? own.folder->path() : QStringLiteral("/dev/null/huewise");
    if (own.folder->isValid()) {
        own.lock = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (own.lock >= 0)
            ::flock(own.lock, LOCK_EX | LOCK_NB);
        if (QFileInfo::exists(shared))
            QFile::copy(shared, path + QStringLiteral("/QtProject.conf"));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

void removePrivateQtProjectSettings()
{
    PrivateFolder& own = privateFolder();
    own.folder.reset();
    if (own.lock >= 0)
        ::close(own.lock);
    own.lock = -1;
}

void removeAbandonedQtProjectSettings()
{
    const QDir base(temporaryBase());
    const QStringList names = base.entryList({folderPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isPrivateFolderName(name))
            continue;
        const QByteArray path = QFile::encodeName(base.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // Only this user's, and only while no running copy holds it; the
        // lock stays ours while it goes.
        if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(base.filePath(name)).removeRecursively();
        ::close(fd);
    }
}
