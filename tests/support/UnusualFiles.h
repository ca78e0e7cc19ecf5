// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

// What may stand where the program looks for its settings or a colour file
// other than a file of the usual kind: a FIFO (a read blocks until a writer
// comes), a link to /dev/zero (endless), a folder, a 200 MiB file, and a
// file one byte larger than the program takes that would read well.
struct UnusualFile {
    std::string name;
    bool regular; // a regular file, only too large
    // Puts it at the path; `content` is what a file of the right kind would
    // hold, padded here past the limit.
    std::function<void(const QString& path, const QByteArray& content)> make;
};
const std::vector<UnusualFile>& unusualFiles();
// Those that are no regular file at all.
std::vector<UnusualFile> notRegularFiles();

// The kind, size, inode, permissions, time of the last change and link
// target at `path`, not followed: equal before and after when nothing was
// written over or replaced.
std::string fileIdentity(const QString& path);

// Runs `body` in a forked child that is killed after `seconds`, and succeeds
// when it returned true in time with its resident memory grown by less than
// `bytes`: a read that hangs, or one that takes all the memory there is,
// fails the test instead of taking the run down.
::testing::AssertionResult runsWithin(int seconds, long long bytes, const std::function<bool()>& body);
