// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Teaches Qt's accessibility layer what our controls are: the role a
// control names (setAccessibleRole), a channel bar as a slider whose value
// an assistive tool may set like a person moving it, and a message box as
// an alert that says its message. Once per program; every control's
// constructor asks for it.
void installAccessibleControls();
