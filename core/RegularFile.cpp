// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype chunkSize = 64 * 1024;

// The umask as /proc shows it; umask() itself can only be read by setting it.
std::optional<mode_t> umaskOfProcess()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char text[4096];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    const QByteArray status(text, got);
    const qsizetype at = status.indexOf("\nUmask:");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const uint mask = status.mid(at + 7, status.indexOf('\n', at + 1) - at - 7).trimmed().toUInt(&ok, 8);
    return ok ? std::optional<mode_t>(mode_t(mask)) : std::nullopt;
}

} // namespace

std::optional<QByteArray> readOpenRegularFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largestFileSize)
        return std::nullopt;
    // The size may have changed since, or be no size at all (files in /proc
    // say 0): read in chunks and stop past the limit whatever it said.
    QByteArray bytes;
    off_t offset = 0;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + chunkSize);
        const ssize_t got = ::pread(fd, bytes.data() + had, chunkSize, offset);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(had + got);
        offset += got;
        if (bytes.size() > largestFileSize)
            return std::nullopt;
        if (got == 0)
            return bytes;
    }
}

TFileBytes readRegularFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? TFileRead::Missing : TFileRead::Refused, {}};
    std::optional<QByteArray> bytes = readOpenRegularFile(fd);
    ::close(fd);
    if (!bytes)
        return {TFileRead::Refused, {}};
    return {TFileRead::Read, std::move(*bytes)};
}

mode_t newFileMode()
{
    std::optional<mode_t> mask = umaskOfProcess();
    if (!mask) {
        mask = ::umask(022);
        ::umask(*mask);
    }
    return 0666 & ~*mask;
}
