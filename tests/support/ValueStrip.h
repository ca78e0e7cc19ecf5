// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

class TColor_Scan;

// Every summary label of the value strip, showing six of each hex digit in
// turn, inks all of its text (as the same text drawn with room to spare
// does) and ends before the next caption of the strip begins.
::testing::AssertionResult valueStripShowsEveryDigitWhole(TColor_Scan& window);
