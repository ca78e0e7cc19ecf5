// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <utility>

// The first and last columns, in device pixels, where an image differs from
// its top-left pixel; first > last when it is one colour.
std::pair<int, int> inkColumns(const QImage& image);
