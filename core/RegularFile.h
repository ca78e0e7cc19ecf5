// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

// The largest settings or colour file the program takes. A real one holds a
// few hundred bytes; anything near this size is something else picked by
// mistake (a log, an image, a disk image), and reading it would only cost
// memory and time.
inline constexpr qint64 largestFileSize = 1024 * 1024;

enum class TFileRead { Read, Missing, Refused };
struct TFileBytes {
    TFileRead result;
    QByteArray bytes;
};

// The bytes of a regular file of at most largestFileSize. It is opened
// without blocking, so a FIFO or a device standing in its place is refused
// at once rather than waited on; so is anything but a regular file, a
// larger one, and one that cannot be opened or read. Missing when nothing
// is there (a folder on the way missing included).
TFileBytes readRegularFile(const QString& path);

// The bytes of the regular file open at `fd`, read from its start; nothing
// when it is not one, is larger than largestFileSize or cannot be read.
std::optional<QByteArray> readOpenRegularFile(int fd);

// The permissions a new file gets, as open(..., 0666) would give it: the
// umask takes its bits away.
mode_t newFileMode();
