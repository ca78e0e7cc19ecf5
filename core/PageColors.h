// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheme.h"

#include <QString>

#include <array>

// The four colours a saved page, a BODY tag, attribute text or a style
// sheet gives, read exactly as Paste reads the clipboard.
struct PageColors {
    SchemeColors colors{};
    // Which the text gives; the others are what browsers show by default.
    std::array<bool, 4> given{};
};

// Browsers' own colours for a page that sets none: white, black, #0000EE
// and #551A8B.
SchemeColors browserDefaultColors();

// Raises EConvertError, naming the attribute and the value, for a value the
// reader found that is not a colour (six characters after "#" that are not
// hexadecimal).
PageColors pageColors(const QString& text);
