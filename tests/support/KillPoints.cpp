// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/KillPoints.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The calls counted as points are those that create, write, size, sync, chmod, link, rename or
// remove a file or folder, plus close; any other call passes uncounted, reads included.
bool changesAFile(long call)
{
    switch (call) {
    case SYS_open:
    case SYS_openat:
    case SYS_creat:
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_truncate:
    case SYS_ftruncate:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_fchmod:
    case SYS_chmod:
    case SYS_link:
    case SYS_linkat:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_mkdir:
    case SYS_mkdirat:
    case SYS_close: return true;
    default: return false;
    }
}

// Kills and reaps the child, so no traced process or zombie outlives the test, then hands back
// `end`; it serves every path where the child has not already exited and been reaped.
TracedEnd ended(pid_t child, TracedEnd end)
{
    int status = 0;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return end;
}

} // namespace

TracedEnd killBeforeFileCall(const std::function<void()>& write, int point)
{
    // Flushing first means output buffered before the fork cannot also be written from the child's
    // copy of the buffers.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return TracedEnd::Failed;
    // The child asks to be traced and stops itself, so the parent sets its options before `write`
    // makes a single call. `_exit` keeps the child from running the parent's exit handlers, and
    // its codes 2 and 3 both end as Failed.
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(2);
        ::raise(SIGSTOP);
        try {
            write();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return ended(child, TracedEnd::Failed);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    // `calls` counts the file-changing entries so far; `passOn` is a signal to deliver when the
    // child resumes, 0 for none.
    int calls = 0;
    int passOn = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(passOn))) != 0)
            return ended(child, TracedEnd::Failed);
        passOn = 0;
        if (::waitpid(child, &status, 0) != child)
            return ended(child, TracedEnd::Failed);
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? TracedEnd::Finished : TracedEnd::Failed;
        if (WIFSIGNALED(status))
            return TracedEnd::Failed;
        // With TRACESYSGOOD set, a syscall stop reports SIGTRAP|0x80, which tells it apart from a
        // real SIGTRAP.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal of the child's own: it gets it as it would untraced.
            passOn = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            return ended(child, TracedEnd::Failed);
        // Each syscall stops twice, on entry and on exit, and only entries count. With point 2 the
        // child runs its first two file calls, say open and write, and dies before the third.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && changesAFile(static_cast<long>(info.entry.nr)) && calls++ == point)
            return ended(child, TracedEnd::Killed);
    }
}
