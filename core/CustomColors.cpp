// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CustomColors.h"

#include "core/SysUtils.h"

QString customColorName(int box)
{
    // Box 0 gives "ColorA" and box 15 "ColorP"; the box must lie in 0..15 for the letter to be one
    // of those.
    return QStringLiteral("Color") + QChar(u'A' + box);
}

CustomColorBoxes boxesFromList(const TStringList& list)
{
    CustomColorBoxes boxes;
    for (int box = 0; box < customColorCount; ++box) {
        const int index = list.indexOfName(customColorName(box));
        const QString value = index < 0 ? QString() : TStringList::valueOf(list[index]);
        // The "$" makes StrToInt read the value as hexadecimal: "FF8000" gives 0xFF8000.
        boxes[box] = value.isEmpty() ? -1 : StrToInt(u'$' + value);
    }
    return boxes;
}

void rewriteList(TStringList& list, const CustomColorBoxes& boxes)
{
    for (int box = 0; box < customColorCount; ++box) {
        const QString name = customColorName(box);
        // Each box's value goes through unsigned before hex formatting, padded to six digits.
        const QString line = name + u'=' + IntToHex(static_cast<unsigned>(boxes[box]), 6);
        const int index = list.indexOfName(name);
        if (index < 0)
            list.add(line);
        else
            list.setString(index, line);
    }
}

bool hasCustomColorEntries(const TStringList& list)
{
    for (int box = 0; box < customColorCount; ++box) {
        // Stops at the first entry found.
        if (list.indexOfName(customColorName(box)) >= 0)
            return true;
    }
    return false;
}
