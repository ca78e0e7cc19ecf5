// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>

// The tests run as root in CI, where permission bits do not bite. This runs
// `body` in a forked child that has first dropped to uid and gid 65534
// (nobody), as a user's program runs, and succeeds when the child dropped
// and `body` returned true. The child never skips: failing to drop fails.
inline constexpr unsigned nobodyId = 65534;
::testing::AssertionResult runsAsNobody(const std::function<bool()>& body);

// A folder that nobody may enter and write in, for the files of such a test.
void openToNobody(const QString& folder);
