// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenPicker.h"

#include <vector>

// The desktop as a test sets it for Pick from Screen: what the portal
// answers, and what the screens show where a program may read them (none:
// as on Wayland). Everything after that is the program's own.
class StandInPicker : public TScreenPicker {
public:
    using TScreenPicker::TScreenPicker;

    TPortalAnswer portal{TPortalOutcome::Failed, 0, QStringLiteral("no portal in this test")};
    std::vector<TScreenShot> screens;
    int screensRead = 0;

protected:
    TPortalAnswer askPortal() override { return portal; }
    std::vector<TScreenShot> readScreens() override
    {
        ++screensRead;
        return screens;
    }
};
