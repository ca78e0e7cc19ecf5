// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorWords.h"

#include "core/ColorNotation.h"

#include <QStringList>

#include <algorithm>

namespace words {

namespace {

struct HueWord {
    int below; // degrees
    const char* word;
};

// Wide bands on purpose: a listener needs the family of a colour, not the
// one of 148 CSS names that happens to lie nearest.
constexpr HueWord hueWords[] = {
    {15, "red"},
    {45, "orange"},
    {70, "yellow"},
    {165, "green"},
    {195, "cyan"},
    {255, "blue"},
    {285, "purple"},
    {330, "magenta"},
    {345, "pink"},
    {361, "red"},
};

} // namespace

QString colorInWords(TColor color)
{
    const int r = redOf(color), g = greenOf(color), b = blueOf(color);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int chroma = high - low;
    const double lightness = (high + low) / 510.0;

    // Below a tenth of the range the eye takes a colour for a grey.
    if (chroma < 26) {
        if (lightness < 0.08)
            return QStringLiteral("black");
        if (lightness > 0.95)
            return QStringLiteral("white");
        if (lightness < 0.35)
            return QStringLiteral("dark grey");
        if (lightness > 0.7)
            return QStringLiteral("light grey");
        return QStringLiteral("grey");
    }

    double hue = 0;
    if (high == r)
        hue = 60.0 * (g - b) / chroma;
    else if (high == g)
        hue = 60.0 * (b - r) / chroma + 120;
    else
        hue = 60.0 * (r - g) / chroma + 240;
    if (hue < 0)
        hue += 360;

    QString word;
    for (const HueWord& band : hueWords) {
        if (hue < band.below) {
            word = QLatin1String(band.word);
            break;
        }
    }
    // A dark orange is what people call brown.
    if (word == QLatin1String("orange") && lightness < 0.35)
        return QStringLiteral("brown");
    if (lightness < 0.3)
        return QStringLiteral("dark ") + word;
    if (lightness > 0.75)
        return QStringLiteral("light ") + word;
    return word;
}

QString attributeInWords(SchemeSlot slot)
{
    switch (slot) {
    case SchemeSlot::BGCOLOR: return QStringLiteral("background");
    case SchemeSlot::TEXT: return QStringLiteral("text");
    case SchemeSlot::LINK: return QStringLiteral("link");
    case SchemeSlot::VLINK: return QStringLiteral("visited link");
    }
    return {};
}

QString hexValue(TColor color)
{
    return u'#' + notation::schemeValue(color);
}

QString schemeInWords(const SchemeColors& colors)
{
    QStringList parts;
    for (SchemeSlot slot : schemeSlots) {
        const TColor color = colors[slotIndex(slot)];
        parts << attributeInWords(slot) + u' ' + colorInWords(color) + u' ' + hexValue(color);
    }
    QString sentence = parts.join(QStringLiteral(", ")) + u'.';
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

} // namespace words
