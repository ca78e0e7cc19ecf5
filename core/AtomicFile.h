// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` all at once: they go to an
// unnamed temporary file in the same folder (a named ".huewise-XXXXXX" one
// where the file system has no unnamed files), which is flushed to disk,
// given a name and renamed over the old file only when every byte is
// written. On any failure the temporary file goes and the old file stays
// whole; a kill in the middle leaves at most a temporary that the next
// write in that folder removes. A symbolic link keeps pointing where it
// did; the file it names is the one replaced.
//
// An existing file keeps its permissions, and one the user may not write is
// not replaced (CannotCreate), as an editor honours it; a new one gets what
// the umask leaves of 0666. Only a regular file is ever written: a FIFO, a
// device or a folder in its place stays as it is (CannotCreate).
//
// Where no temporary file can be made beside it (a folder the user may not
// write) but the file itself may be written, it is written in place: its
// old bytes kept, emptied, written and flushed to disk, and the old bytes
// written back if that fails. It keeps its inode, owner, mode and links.
enum class TAtomicWrite { Written, CannotCreate, ShortWrite };
// Named is the fallback, chosen directly only to test it.
enum class TTemporaryFile { Unnamed, Named };
TAtomicWrite writeFileAtomically(
    const QString& path, const QByteArray& bytes, TTemporaryFile kind = TTemporaryFile::Unnamed);
