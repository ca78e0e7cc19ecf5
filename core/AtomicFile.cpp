// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AtomicFile.h"

#include "core/RegularFile.h"
#include "core/StaleTemporaries.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's QSaveFile reports success after a short write (a full disk, a
// file-size limit), so every write is checked here by hand.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(left), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
        offset += written;
    }
    return true;
}

QByteArray temporaryName(const QByteArray& folder)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + '/' + temporaryPrefix;
    for (int i = 0; i < temporarySuffixLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// rename() needs a name to move, and linkat() cannot replace the target,
// so the finished file gets a temporary name for the moment in between.
QByteArray linkUnnamed(int fd, const QByteArray& folder)
{
    const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(folder);
        if (::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno == EEXIST)
            continue;
        // Without /proc only a privileged process may link a descriptor.
        if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// An unnamed file where the file system has them, else a named one. `name`
// is left empty for the unnamed one. The file is locked for as long as this
// write holds it: a sweep tells a write in flight from a killed one by that.
int createTemporary(const QByteArray& folder, TTemporaryFile kind, QByteArray& name)
{
    int fd = -1;
    if (kind == TTemporaryFile::Unnamed) {
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
    }
    if (fd < 0) {
        name = folder + '/' + temporaryPrefix + QByteArray(temporarySuffixLength, 'X');
        fd = ::mkostemp(name.data(), O_CLOEXEC);
    }
    if (fd >= 0)
        ::flock(fd, LOCK_EX);
    return fd;
}

// The file's old bytes are kept until the new ones are on disk, and put
// back if they could not all be written.
TAtomicWrite writeInPlace(const QByteArray& target, const QByteArray& bytes)
{
    const int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TAtomicWrite::CannotCreate;
    const std::optional<QByteArray> old = readOpenRegularFile(fd);
    if (!old || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return TAtomicWrite::CannotCreate;
    }
    if (writeAll(fd, bytes) && ::fsync(fd) == 0) {
        ::close(fd);
        return TAtomicWrite::Written;
    }
    if (::ftruncate(fd, 0) == 0 && writeAll(fd, *old))
        ::fsync(fd);
    ::close(fd);
    return TAtomicWrite::ShortWrite;
}

} // namespace

TAtomicWrite writeFileAtomically(const QString& path, const QByteArray& bytes, TTemporaryFile kind)
{
    QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return TAtomicWrite::CannotCreate;
    // The rename would replace a file the user may not write: refuse, as an
    // editor does.
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
        return TAtomicWrite::CannotCreate;
    removeStaleTemporaries(folder);

    QByteArray temporary;
    const int fd = createTemporary(folder, kind, temporary);
    if (fd < 0)
        return exists ? writeInPlace(targetName, bytes) : TAtomicWrite::CannotCreate;
    ::fchmod(fd, exists ? old.st_mode & 07777 : newFileMode());

    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        ::close(fd);
        return TAtomicWrite::ShortWrite;
    }
    if (temporary.isEmpty()) {
        temporary = linkUnnamed(fd, folder);
        if (temporary.isEmpty()) {
            // No way to name it (no /proc, say): write again the named way.
            ::close(fd);
            return writeFileAtomically(path, bytes, TTemporaryFile::Named);
        }
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        // A sticky folder keeps another user's file from being replaced,
        // though it may be written.
        if (exists && (error == EPERM || error == EACCES))
            return writeInPlace(targetName, bytes);
        return TAtomicWrite::CannotCreate;
    }
    // Closed only now, so the lock marks the write in flight until the file
    // has its name; fsync has already reported any error writing it.
    ::close(fd);
    return TAtomicWrite::Written;
}
