// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Stops a writer at a chosen point, as a kill or a power cut would: `write`
// runs in a child that the test traces, and the child is killed just before
// its `point`-th call into the kernel that changes a file or its name (open,
// write, truncate, sync, chmod, link, rename, unlink, close), counted from
// 0 at the start of `write`. Point after point, a test sees every state a
// kill can leave.
enum class TracedEnd {
    Killed, // at the point asked for
    Finished, // `write` returned before reaching it
    Failed, // `write` raised, or the child could not be traced
};
TracedEnd killBeforeFileCall(const std::function<void()>& write, int point);
