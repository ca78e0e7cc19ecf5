// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TextSpan.h"

#include <QStringView>

#include <vector>

// The contents of a page's <style> elements, in order, as a browser finds
// them: not inside comments, scripts or other raw text, not inside a
// <template>, of type text/css, for a media a light desktop screen matches.
std::vector<TextSpan> styleElementContents(QStringView text);
