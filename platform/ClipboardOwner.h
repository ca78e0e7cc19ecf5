// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// Whether the program that holds the X clipboard answers a request at all.
// Qt waits five seconds per request for an owner that never answers, with
// the window frozen; this asks once on a connection of its own, keeping the
// window drawn and timers and signals served (but not user input) while it
// waits, and gives up after `patience`.
enum class TClipboardOwner { None, Answers, Silent };
TClipboardOwner probeX11ClipboardOwner(std::chrono::milliseconds patience);
