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
// whole; a kill in the middle leaves no temporary behind. A symbolic link
// keeps pointing where it did; the file it names is the one replaced. An
// existing file keeps its permissions, and one the user may not write is
// not replaced (CannotCreate), as an editor honours it.
enum class TAtomicWrite { Written, CannotCreate, ShortWrite };
// Named is the fallback, chosen directly only to test it.
enum class TTemporaryFile { Unnamed, Named };
TAtomicWrite writeFileAtomically(
    const QString& path, const QByteArray& bytes, TTemporaryFile kind = TTemporaryFile::Unnamed);
