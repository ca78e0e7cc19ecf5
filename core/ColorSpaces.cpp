// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Row by column: each output component is one matrix row multiplied term by term with the vector
// and summed.
Vector operator*(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
        m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The matrices of CSS Color 4, from linear light to XYZ and back.
constexpr Matrix srgbToXyz = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545}, {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix p3ToXyz = {{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400}, {0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix a98ToXyz = {{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix rec2020ToXyz = {{{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
// ProPhoto is relative to D50.
constexpr Matrix prophotoToXyzD50 = {{{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
    {0.2880748288194013, 0.711835234241873, 0.00008993693872564}, {0, 0, 0.8251046025104602}}};
// Adjugate over determinant; being constexpr, the inverse matrices below are worked out at compile
// time from the forward ones, so each pair undoes the other up to rounding.
constexpr Matrix inverse(const Matrix& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    return {{{(m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
                 (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
        {(m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
            (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
        {(m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
            (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det}}};
}

constexpr Matrix xyzToSrgb = inverse(srgbToXyz);
constexpr Matrix xyzToP3 = inverse(p3ToXyz);
constexpr Matrix xyzToA98 = inverse(a98ToXyz);
constexpr Matrix xyzToRec2020 = inverse(rec2020ToXyz);
constexpr Matrix xyzD50ToProphoto = inverse(prophotoToXyzD50);
// Bradford adaptation between the two white points.
constexpr Matrix d65ToD50 = {{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix d50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix xyzToLms = {{{0.819022437996703, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix lmsToXyz = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.112286803280317, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix lmsToOklab = {{{0.210454268309314, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.450593709617411},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix oklabToLms = {{{1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133}, {1.0, -0.0894841775298119, -1.2914855480194092}}};

// The D50 white from its chromaticity x 0.3457, y 0.3585 with Y scaled to 1: X = x/y ≈ 0.9643 and
// Z = (1 − x − y)/y ≈ 0.8251, which the Lab functions divide by and multiply back.
constexpr Vector d50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Transfer functions, each defined over the whole line by its odd extension.
template <typename F> double signedly(double v, F f)
{
    // Mirroring through zero lets the negative channels of out-of-gamut colours convert and
    // convert back: srgbToLinear(-0.5) is -srgbToLinear(0.5).
    return v < 0 ? -f(-v) : f(v);
}

double srgbToLinear(double v)
{
    // Below 0.04045 the curve is a straight line; above it, 0.5 goes to ((0.5 + 0.055) /
    // 1.055)^2.4 ≈ 0.214.
    return signedly(v, [](double x) { return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); });
}
double linearToSrgb(double v)
{
    return signedly(v, [](double x) { return x <= 0.0031308 ? x * 12.92 : 1.055 * std::pow(x, 1 / 2.4) - 0.055; });
}
double a98ToLinear(double v)
{
    return signedly(v, [](double x) { return std::pow(x, 563.0 / 256); });
}
double linearToA98(double v)
{
    return signedly(v, [](double x) { return std::pow(x, 256.0 / 563); });
}
double prophotoToLinear(double v)
{
    // The encoded break at 16/512 is the linear break 1/512 times 16, so both pieces meet there
    // and the inverse below splits at the matching point.
    return signedly(v, [](double x) { return x <= 16.0 / 512 ? x / 16 : std::pow(x, 1.8); });
}
double linearToProphoto(double v)
{
    return signedly(v, [](double x) { return x >= 1.0 / 512 ? std::pow(x, 1 / 1.8) : 16 * x; });
}
// Chromium paints rec2020 with the curve of ITU-R BT.2020 itself, not the
// plain 2.4 power later drafts of CSS name; the program shows what it paints.
constexpr double rec2020Alpha = 1.09929682680944;
// The linear break of the BT.2020 curve; in encoded values it lies at 4.5 times this, about
// 0.0812, which is why the decoding side compares against rec2020Beta * 4.5.
constexpr double rec2020Beta = 0.018053968510807;
double rec2020ToLinear(double v)
{
    return signedly(v, [](double x) {
        return x < rec2020Beta * 4.5 ? x / 4.5 : std::pow((x + rec2020Alpha - 1) / rec2020Alpha, 1 / 0.45);
    });
}
double linearToRec2020(double v)
{
    return signedly(
        v, [](double x) { return x < rec2020Beta ? 4.5 * x : rec2020Alpha * std::pow(x, 0.45) - (rec2020Alpha - 1); });
}

template <typename F> Vector eachOf(const Vector& v, F f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// NaN and infinities become 0; fmod keeps the sign of its argument, so -30 becomes 330 and 725
// becomes 5.
double normalizedHue(double hue)
{
    if (!std::isfinite(hue))
        return 0;
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360 : hue;
}

// The CSS hsl() formula, with n of 0, 8 and 4 for red, green and blue. hsl(120 100% 25%): hue/30
// is 4 and a is 0.25; red has k 4 and gives 0, green has k 0, clamps to -1 and gives 0.5, blue has
// k 8 and gives 0, so (0, 0.5, 0).
Vector hslToSrgb(const Vector& hsl)
{
    const double hue = normalizedHue(hsl[0]);
    const double s = hsl[1] / 100;
    const double l = hsl[2] / 100;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

// Hexcone hue from whichever channel is largest; a grey, with max equal to min, gets hue 0. The +6
// keeps a red-led hue non-negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5 sectors, which is 330
// degrees.
double srgbHue(const Vector& rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double d = max - min;
    if (d == 0)
        return 0;
    double hue = 0;
    if (max == rgb[0])
        hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
    else if (max == rgb[1])
        hue = (rgb[2] - rgb[0]) / d + 2;
    else
        hue = (rgb[0] - rgb[1]) / d + 4;
    return normalizedHue(hue * 60);
}

Vector srgbToHsl(const Vector& rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double l = (min + max) / 2;
    double hue = srgbHue(rgb);
    double s = 0;
    // At lightness 0 or 1 the divisor would be 0, so saturation is set to 0 there.
    if (max != min)
        s = (l == 0 || l == 1) ? 0 : (max - l) / std::min(l, 1 - l);
    // Colours outside sRGB give a negative saturation; the same colour
    // has the opposite hue and a positive one.
    if (s < 0) {
        // For (1.2, 1.1, 1.0): lightness is 1.1, s is 0.1 / -0.1 = -1 and the hue is 30, which
        // come out as saturation 100 and hue 210.
        hue += 180;
        s = -s;
    }
    return {normalizedHue(hue), s * 100, l * 100};
}

// When whiteness and blackness together reach 100 the colour is a grey of w/(w+b): 60 and 60 give
// 0.5. Otherwise the pure hue from hsl(h 100% 50%) is scaled into the range w to 1 - b.
Vector hwbToSrgb(const Vector& hwb)
{
    double w = hwb[1] / 100;
    double b = hwb[2] / 100;
    if (w + b >= 1) {
        const double gray = w / (w + b);
        return {gray, gray, gray};
    }
    Vector rgb = hslToSrgb({hwb[0], 100, 50});
    for (double& v : rgb)
        v = v * (1 - w - b) + w;
    return rgb;
}

// Whiteness is the smallest channel and blackness one minus the largest, so a grey has w + b = 100
// and a powerless hue.
Vector srgbToHwb(const Vector& rgb)
{
    const double w = std::min({rgb[0], rgb[1], rgb[2]});
    const double b = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    return {srgbHue(rgb), w * 100, b * 100};
}

// These are (6/29)^3 and (29/3)^3; their product, 216/27 = 8, is the lightness where the cube and
// the linear segment meet.
constexpr double labEpsilon = 216.0 / 24389;
constexpr double labKappa = 24389.0 / 27;

Vector labToXyzD50(const Vector& lab)
{
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const double x = f0 * f0 * f0 > labEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / labKappa;
    // Y is chosen by lightness itself: above 8 it is f1 cubed, at or below 8 it is L/kappa.
    const double y = lab[0] > labKappa * labEpsilon ? f1 * f1 * f1 : lab[0] / labKappa;
    const double z = f2 * f2 * f2 > labEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / labKappa;
    return {x * d50White[0], y * d50White[1], z * d50White[2]};
}

// Cube root above epsilon and the linear segment below it, each on XYZ divided by the D50 white.
Vector xyzD50ToLab(const Vector& xyz)
{
    const auto f = [](double v) { return v > labEpsilon ? std::cbrt(v) : (labKappa * v + 16) / 116; };
    const double fx = f(xyz[0] / d50White[0]);
    const double fy = f(xyz[1] / d50White[1]);
    const double fz = f(xyz[2] / d50White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The first matrix gives cube-rooted cone responses, cubing undoes the root and the second matrix
// returns to XYZ; xyzToOklab runs the same steps in reverse.
Vector oklabToXyz(const Vector& lab)
{
    return lmsToXyz * eachOf(oklabToLms * lab, [](double v) { return v * v * v; });
}

Vector xyzToOklab(const Vector& xyz)
{
    return lmsToOklab * eachOf(xyzToLms * xyz, [](double v) { return std::cbrt(v); });
}

Vector polarToRectangular(const Vector& lch)
{
    const double hue = radians(normalizedHue(lch[2]));
    // A negative chroma counts as 0; lch(50 10 90) gives a ≈ 0 and b = 10.
    const double chroma = std::max(lch[1], 0.0);
    return {lch[0], chroma * std::cos(hue), chroma * std::sin(hue)};
}

Vector rectangularToPolar(const Vector& lab)
{
    // atan2 yields -180 to 180 degrees, normalised to 0..360; a = b = 0 gives hue 0, which
    // convertColor then marks none through huePowerless.
    return {lab[0], std::hypot(lab[1], lab[2]), normalizedHue(degrees(std::atan2(lab[2], lab[1])))};
}

// Any space to XYZ relative to D65.
Vector toXyzD65(ColorSpace space, const Vector& c)
{
    // XYZ relative to D65 is the hub: the D50 spaces (ProPhoto, xyz-d50, Lab, LCH) pass through
    // the Bradford matrix, display-p3 uses the sRGB curve with its own primaries, and HSL and HWB
    // go through sRGB first.
    switch (space) {
    case ColorSpace::Srgb: return srgbToXyz * eachOf(c, srgbToLinear);
    case ColorSpace::SrgbLinear: return srgbToXyz * c;
    case ColorSpace::DisplayP3: return p3ToXyz * eachOf(c, srgbToLinear);
    case ColorSpace::A98Rgb: return a98ToXyz * eachOf(c, a98ToLinear);
    case ColorSpace::ProphotoRgb: return d50ToD65 * (prophotoToXyzD50 * eachOf(c, prophotoToLinear));
    case ColorSpace::Rec2020: return rec2020ToXyz * eachOf(c, rec2020ToLinear);
    case ColorSpace::XyzD50: return d50ToD65 * c;
    case ColorSpace::XyzD65: return c;
    case ColorSpace::Lab: return d50ToD65 * labToXyzD50(c);
    case ColorSpace::Lch: return d50ToD65 * labToXyzD50(polarToRectangular(c));
    case ColorSpace::Oklab: return oklabToXyz(c);
    case ColorSpace::Oklch: return oklabToXyz(polarToRectangular(c));
    case ColorSpace::Hsl: return srgbToXyz * eachOf(hslToSrgb(c), srgbToLinear);
    case ColorSpace::Hwb: return srgbToXyz * eachOf(hwbToSrgb(c), srgbToLinear);
    }
    // Reached only for a value outside the enumerators, which is returned unchanged.
    return c;
}

Vector fromXyzD65(ColorSpace space, const Vector& xyz)
{
    // Each case undoes its toXyzD65 counterpart in reverse order: ProPhoto, Lab and LCH adapt D65
    // to D50 before their own step.
    switch (space) {
    case ColorSpace::Srgb: return eachOf(xyzToSrgb * xyz, linearToSrgb);
    case ColorSpace::SrgbLinear: return xyzToSrgb * xyz;
    case ColorSpace::DisplayP3: return eachOf(xyzToP3 * xyz, linearToSrgb);
    case ColorSpace::A98Rgb: return eachOf(xyzToA98 * xyz, linearToA98);
    case ColorSpace::ProphotoRgb: return eachOf(xyzD50ToProphoto * (d65ToD50 * xyz), linearToProphoto);
    case ColorSpace::Rec2020: return eachOf(xyzToRec2020 * xyz, linearToRec2020);
    case ColorSpace::XyzD50: return d65ToD50 * xyz;
    case ColorSpace::XyzD65: return xyz;
    case ColorSpace::Lab: return xyzD50ToLab(d65ToD50 * xyz);
    case ColorSpace::Lch: return rectangularToPolar(xyzD50ToLab(d65ToD50 * xyz));
    case ColorSpace::Oklab: return xyzToOklab(xyz);
    case ColorSpace::Oklch: return rectangularToPolar(xyzToOklab(xyz));
    case ColorSpace::Hsl: return srgbToHsl(eachOf(xyzToSrgb * xyz, linearToSrgb));
    case ColorSpace::Hwb: return srgbToHwb(eachOf(xyzToSrgb * xyz, linearToSrgb));
    }
    return xyz;
}

// Lightness, and chroma where the space has one, clamped as a colour
// function clamps them when it reads them.
Vector usable(ColorSpace space, Vector c)
{
    // Applied to the source colour before converting, so lab(150 0 0) is read as lab(100 0 0) and
    // a negative chroma as 0.
    switch (space) {
    case ColorSpace::Lab: c[0] = std::clamp(c[0], 0.0, 100.0); break;
    case ColorSpace::Lch:
        c[0] = std::clamp(c[0], 0.0, 100.0);
        c[1] = std::max(c[1], 0.0);
        break;
    case ColorSpace::Oklab: c[0] = std::clamp(c[0], 0.0, 1.0); break;
    case ColorSpace::Oklch:
        c[0] = std::clamp(c[0], 0.0, 1.0);
        c[1] = std::max(c[1], 0.0);
        break;
    default: break;
    }
    for (double& v : c) {
        // An infinity would become NaN when a matrix multiplies it by zero, while 1e300 times zero
        // is 0; NaN itself becomes 0.
        if (!std::isfinite(v))
            v = std::isnan(v) ? 0 : (v > 0 ? 1e300 : -1e300);
    }
    return c;
}

// Where a hue means nothing: no chroma, no saturation, or all grey.
bool huePowerless(ColorSpace space, const Vector& c)
{
    // Chroma below 0.0025 for LCH and 0.000008 for OKLCH counts as none; an HSL hue is powerless
    // at zero saturation or lightness 0 or 100, an HWB hue once whiteness plus blackness reaches
    // 100, less a small tolerance.
    switch (space) {
    case ColorSpace::Lch: return c[1] < 250.0 / 100000;
    case ColorSpace::Oklch: return c[1] < 0.8 / 100000;
    case ColorSpace::Hsl: return std::abs(c[1]) < 1e-9 || c[2] <= 0 || c[2] >= 100;
    case ColorSpace::Hwb: return c[1] + c[2] >= 100 - 1e-9;
    default: return false;
    }
}

int level(double value)
{
    // The negated comparison sends NaN as well as negatives to 0; values above 1 clip to 255, and
    // 0.5 rounds half up to 128.
    if (!(value > 0))
        return 0;
    return static_cast<int>(std::floor(std::min(value, 1.0) * 255 + 0.5));
}

} // namespace

std::string_view colorSpaceName(ColorSpace space)
{
    switch (space) {
    case ColorSpace::Srgb: return "srgb";
    case ColorSpace::SrgbLinear: return "srgb-linear";
    case ColorSpace::DisplayP3: return "display-p3";
    case ColorSpace::A98Rgb: return "a98-rgb";
    case ColorSpace::ProphotoRgb: return "prophoto-rgb";
    case ColorSpace::Rec2020: return "rec2020";
    case ColorSpace::XyzD50: return "xyz-d50";
    case ColorSpace::XyzD65: return "xyz-d65";
    case ColorSpace::Lab: return "lab";
    case ColorSpace::Lch: return "lch";
    case ColorSpace::Oklab: return "oklab";
    case ColorSpace::Oklch: return "oklch";
    case ColorSpace::Hsl: return "hsl";
    case ColorSpace::Hwb: return "hwb";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Names are compared code unit by code unit against the ASCII ones, so the caller must pass lower
// case; only color() spaces match, so "lab" gives nullopt here.
std::optional<ColorSpace> predefinedSpace(std::u16string_view lowerName)
{
    constexpr std::array spaces = {ColorSpace::Srgb, ColorSpace::SrgbLinear, ColorSpace::DisplayP3, ColorSpace::A98Rgb,
        ColorSpace::ProphotoRgb, ColorSpace::Rec2020, ColorSpace::XyzD50, ColorSpace::XyzD65};
    if (lowerName == u"xyz")
        return ColorSpace::XyzD65;
    for (ColorSpace space : spaces) {
        const std::string_view name = colorSpaceName(space);
        if (std::equal(name.begin(), name.end(), lowerName.begin(), lowerName.end()))
            return space;
    }
    return std::nullopt;
}

// color-mix() takes every color() space plus Lab, LCH, OKLab, OKLCH, HSL and HWB.
std::optional<ColorSpace> interpolationSpace(std::u16string_view lowerName)
{
    if (const auto space = predefinedSpace(lowerName))
        return space;
    for (ColorSpace space :
        {ColorSpace::Lab, ColorSpace::Lch, ColorSpace::Oklab, ColorSpace::Oklch, ColorSpace::Hsl, ColorSpace::Hwb}) {
        const std::string_view name = colorSpaceName(space);
        if (std::equal(name.begin(), name.end(), lowerName.begin(), lowerName.end()))
            return space;
    }
    return std::nullopt;
}

int hueIndex(ColorSpace space)
{
    switch (space) {
    case ColorSpace::Hsl:
    case ColorSpace::Hwb: return 0;
    case ColorSpace::Lch:
    case ColorSpace::Oklch: return 2;
    default: return -1;
    }
}

SpaceColor convertColor(const SpaceColor& color, ColorSpace to)
{
    // The same space returns the colour untouched: none components keep their stored values and
    // nothing is clamped.
    if (color.space == to)
        return color;
    SpaceColor result;
    result.space = to;
    result.alpha = color.alpha;
    result.alphaNone = color.alphaNone;
    Vector c = color.c;
    for (std::size_t i = 0; i < 3; ++i) {
        // Missing components count as 0 for the arithmetic; their none flags are carried over
        // after it.
        if (color.none[i])
            c[i] = 0;
    }
    c = usable(color.space, c);
    // sRGB and its two cylinders convert among themselves exactly, so that
    // hsl(120 100% 25%) is the green of rgb(0 128 0), not a hair below it.
    const auto srgbFamily = [](ColorSpace space) {
        return space == ColorSpace::Srgb || space == ColorSpace::Hsl || space == ColorSpace::Hwb;
    };
    // Staying among sRGB, HSL and HWB skips the XYZ matrices and their rounding, giving the exact
    // values the comment above asks for.
    if (srgbFamily(color.space) && srgbFamily(to)) {
        const Vector rgb = color.space == ColorSpace::Hsl ? hslToSrgb(c)
            : color.space == ColorSpace::Hwb              ? hwbToSrgb(c)
                                                          : c;
        result.c = to == ColorSpace::Hsl ? srgbToHsl(rgb) : to == ColorSpace::Hwb ? srgbToHwb(rgb) : rgb;
    } else {
        result.c = fromXyzD65(to, toXyzD65(color.space, c));
    }
    // Components that mean the same in both spaces stay missing.
    const auto analogous = [](ColorSpace space, std::size_t i) -> int {
        const int hue = hueIndex(space);
        if (hue >= 0 && static_cast<int>(i) == hue)
            return 0; // hue
        switch (space) {
        case ColorSpace::Srgb:
        case ColorSpace::SrgbLinear:
        case ColorSpace::DisplayP3:
        case ColorSpace::A98Rgb:
        case ColorSpace::ProphotoRgb:
        case ColorSpace::Rec2020: return 1 + static_cast<int>(i); // red, green, blue
        case ColorSpace::XyzD50:
        case ColorSpace::XyzD65: return 4 + static_cast<int>(i); // x, y, z
        case ColorSpace::Lab:
        case ColorSpace::Oklab: return i == 0 ? 7 : i == 1 ? 8 : 9; // lightness, a, b
        case ColorSpace::Lch:
        case ColorSpace::Oklch: return i == 0 ? 7 : 10; // lightness, chroma
        case ColorSpace::Hsl: return i == 2 ? 7 : 11; // lightness, saturation
        case ColorSpace::Hwb: return -1;
        }
        return -1;
    };
    // Each missing source component marks every target component of the same kind: hsl(none 50%
    // 50%) converted to LCH has its hue, index 2, missing, and a missing HSL lightness becomes a
    // missing Lab lightness.
    for (std::size_t from = 0; from < 3; ++from) {
        if (!color.none[from])
            continue;
        const int kind = analogous(color.space, from);
        for (std::size_t i = 0; i < 3 && kind >= 0; ++i) {
            if (analogous(to, i) == kind)
                result.none[i] = true;
        }
    }
    const int hue = hueIndex(to);
    // A hue that means nothing in the result becomes none even when the source had a value: white
    // converted to HSL has lightness 100 and so a missing hue.
    if (hue >= 0 && huePowerless(to, result.c))
        result.none[static_cast<std::size_t>(hue)] = true;
    return result;
}

TColor screenColor(const SpaceColor& color)
{
    // convertColor hands back an sRGB colour as it is, so its none channels are zeroed here too
    // before clipping.
    const SpaceColor srgb = convertColor(color, ColorSpace::Srgb);
    Vector c = srgb.c;
    for (std::size_t i = 0; i < 3; ++i) {
        if (srgb.none[i])
            c[i] = 0;
    }
    return rgbColor(level(c[0]), level(c[1]), level(c[2]));
}

TColor compositeOver(const SpaceColor& top, TColor under)
{
    const TColor color = screenColor(top);
    // A missing alpha counts as 0, leaving `under` as it was.
    const double alpha = top.alphaNone ? 0 : std::clamp(top.alpha, 0.0, 1.0);
    // Alpha goes to eight bits first, as the painted colour holds it.
    const int a = static_cast<int>(std::floor(alpha * 255 + 0.5));
    // Integer blend, +127 rounding the division: a of 128, over 255 and below 0 give (32640 + 127)
    // / 255 = 128.
    const auto blend = [&](int over, int below) { return (over * a + below * (255 - a) + 127) / 255; };
    return rgbColor(
        blend(redOf(color), redOf(under)), blend(greenOf(color), greenOf(under)), blend(blueOf(color), blueOf(under)));
}

SpaceColor srgbOf(TColor color)
{
    SpaceColor c;
    // Each 8-bit level is divided by 255; the space stays sRGB, alpha 1 and no component none.
    c.c = {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
    return c;
}
