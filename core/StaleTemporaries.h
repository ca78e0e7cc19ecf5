// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The name of our temporary files: ".huewise-" and six letters or digits.
inline constexpr char temporaryPrefix[] = ".huewise-";
inline constexpr int temporarySuffixLength = 6;
bool isTemporaryName(const QByteArray& name);

// Removes from `folder` the temporary files of ours that a killed write left
// behind: regular files with our name, owned by this user, unchanged for
// more than a minute (a younger one may be another copy's write in flight).
void removeStaleTemporaries(const QByteArray& folder);
