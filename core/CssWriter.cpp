// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssWriter.h"

#include "core/ColorNotation.h"
#include "core/ColorSpaces.h"

#include <array>
#include <cmath>

namespace {

// A number with at most `decimals` digits after the point, no trailing zeros.
QString number(double value, int decimals)
{
    // Fixed notation rounds to `decimals` places; trailing zeros and then a bare point are cut, so
    // 43.7300 gives "43.73" and 210.00 gives "210"; a value that rounds to "-0.00" ends as "-0"
    // and is written "0".
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Indexed by the CssNotation value, so the order here must be the enum's: Hex, Rgb, Hsl, Oklch.
constexpr std::array names = {"hex", "rgb", "hsl", "oklch"};

} // namespace

QString cssNotationName(CssNotation notation)
{
    return QString::fromLatin1(names[static_cast<std::size_t>(notation)]);
}

std::optional<CssNotation> cssNotationNamed(const QString& name)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Compared without case, so "RGB" gives Rgb; an unknown name gives nullopt.
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<CssNotation>(i);
    }
    return std::nullopt;
}

QString cssColorText(TColor color, CssNotation notation)
{
    switch (notation) {
    case CssNotation::Hex: return u'#' + notation::schemeValue(color);
    case CssNotation::Rgb:
        return QStringLiteral("rgb(%1 %2 %3)").arg(redOf(color)).arg(greenOf(color)).arg(blueOf(color));
    case CssNotation::Hsl: {
        const SpaceColor hsl = convertColor(srgbOf(color), ColorSpace::Hsl);
        // A grey has no hue: 0 reads the same.
        const double hue = hsl.none[0] ? 0 : hsl.c[0];
        return QStringLiteral("hsl(%1 %2% %3%)").arg(number(hue, 2), number(hsl.c[1], 2), number(hsl.c[2], 2));
    }
    case CssNotation::Oklch: {
        const SpaceColor oklch = convertColor(srgbOf(color), ColorSpace::Oklch);
        // With no hue, both chroma and hue are written as 0 rather than the near-zero digits the
        // conversion leaves.
        const bool grey = oklch.none[2];
        // Lightness is held as a fraction and written as a percentage, so 0.5297 becomes "52.97%".
        return QStringLiteral("oklch(%1% %2 %3)")
            .arg(number(oklch.c[0] * 100, 2), grey ? QStringLiteral("0") : number(oklch.c[1], 5),
                grey ? QStringLiteral("0") : number(oklch.c[2], 2));
    }
    }
    return {};
}

QString cssText(const SchemeValues& values, const SchemeColors& colors, const CssFormat& format)
{
    std::array<QString, 4> written;
    for (std::size_t slot = 0; slot < written.size(); ++slot) {
        // In hex the scheme's value text goes out behind "#" as it stands; the other notations
        // convert the colour itself.
        written[slot] =
            format.notation == CssNotation::Hex ? u'#' + values[slot] : cssColorText(colors[slot], format.notation);
    }
    // Without custom properties each rule carries its colour directly; with them the colours sit
    // once in :root and the rules name them by var().
    if (!format.customProperties) {
        return QStringLiteral("body { background-color: %1; color: %2; }\na:link { color: %3; }\n"
                              "a:visited { color: %4; }\n")
            .arg(written[0], written[1], written[2], written[3]);
    }
    return QStringLiteral(":root { --page-background: %1; --page-text: %2; --link: %3; --visited-link: %4; }\n"
                          "body { background-color: var(--page-background); color: var(--page-text); }\n"
                          "a:link { color: var(--link); }\na:visited { color: var(--visited-link); }\n")
        .arg(written[0], written[1], written[2], written[3]);
}
