// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The name of our temporary files: ".huewise-" and six letters or digits.
inline constexpr char temporaryPrefix[] = ".huewise-";
inline constexpr int temporarySuffixLength = 6;
bool isTemporaryName(const QByteArray& name);

// Removes from `folder` the temporary files of ours that a killed write left
// behind: regular files with our name, owned by this user, that no write
// holds locked. A write in flight, another copy's too, keeps its lock until
// its file has its real name, so a temporary is known to be left over at
// once, whatever its age.
void removeStaleTemporaries(const QByteArray& folder);
