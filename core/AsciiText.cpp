// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AsciiText.h"

QString upperCaseAscii(const QString& text)
{
    QString upper = text;
    // A plain loop over the code units, which the compiler vectorises.
    char16_t* data = reinterpret_cast<char16_t*>(upper.data());
    const qsizetype size = upper.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        data[i] = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    }
    return upper;
}
