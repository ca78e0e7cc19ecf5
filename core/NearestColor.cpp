// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/NearestColor.h"

#include "core/Contrast.h"
#include "core/Oklab.h"
#include "core/OklabMatrices.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nearest {

namespace {

// Beyond any luminance a colour has, so a range open at that end stays open.
constexpr double below = -1.0;
constexpr double above = 2.0;

// The cube root of a cone response, 0 to 1: a first guess from the bits (a
// third of the exponent, a few per cent off), then Halley steps, each of
// which about cubes the error: three reach the last bit, two are within
// 1e-12, which is all a box's bound needs. The library's is a good part of
// the search's time.
double cubeRoot(double x, int steps = 3)
{
    if (x <= 0)
        return 0;
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) / 3 + 0x2A9F7893782DA1CEull);
    for (int i = 0; i < steps; ++i) {
        const double y3 = y * y * y;
        y *= (y3 + 2 * x) / (2 * y3 + x);
    }
    return y;
}

// Each cone response is a sum of one term per channel; the terms, looked up.
struct ConeTerms {
    std::array<std::array<std::array<double, 256>, 3>, 3> term{}; // [cone][channel][level]
    ConeTerms()
    {
        for (int cone = 0; cone < 3; ++cone) {
            for (int channel = 0; channel < 3; ++channel) {
                for (int level = 0; level < 256; ++level)
                    term[cone][channel][level] = oklabMatrices::toCones[cone][channel] * contrast::linearLevel(level);
            }
        }
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int channel = 0; channel < 3; ++channel) {
            for (int level = 0; level < 256; ++level)
                luminance[channel][level] = weights[channel] * contrast::linearLevel(level);
        }
    }
    double response(int cone, int red, int green, int blue) const
    {
        return term[cone][0][red] + term[cone][1][green] + term[cone][2][blue];
    }
    // Relative luminance the way contrast::relativeLuminance() sums it, to the bit.
    std::array<std::array<double, 256>, 3> luminance{};
    double relativeLuminance(int red, int green, int blue) const
    {
        return luminance[0][red] + luminance[1][green] + luminance[2][blue];
    }
};

const ConeTerms& coneTerms()
{
    static const ConeTerms terms;
    return terms;
}

std::array<double, 3> labOfRoots(const std::array<double, 3>& roots)
{
    std::array<double, 3> lab{};
    for (int i = 0; i < 3; ++i) {
        const auto& row = oklabMatrices::toLab[i];
        lab[i] = row[0] * roots[0] + row[1] * roots[1] + row[2] * roots[2];
    }
    return lab;
}

// A box of the colour cube: `size` levels from (red, green, blue) on in
// each channel, size a power of two.
struct Box {
    double bound; // no colour in the box is nearer than this
    std::uint8_t red, green, blue, sizeShift;
};
bool fartherFirst(const Box& a, const Box& b)
{
    return a.bound > b.bound;
}

thread_local SearchCounts counts;

class Search {
public:
    Search(TColor original, const Allowed& allowed, double limit)
        : terms_(coneTerms())
        , allowed_(allowed)
        , limit_(limit)
    {
        const int r = redOf(original), g = greenOf(original), b = blueOf(original);
        std::array<double, 3> roots{};
        for (int cone = 0; cone < 3; ++cone)
            roots[cone] = cubeRoot(terms_.response(cone, r, g, b));
        origin_ = labOfRoots(roots);
    }

    // Depth first, for any allowed colour at all.
    bool any(int r, int g, int b, int sizeShift)
    {
        ++counts.opened;
        const int size = 1 << sizeShift;
        if (!typicalMeets(r, g, b, size) || !othersMeet(r, g, b, size))
            return false;
        if (sizeShift == 0)
            return true;
        const int half = size / 2;
        for (int corner = 0; corner < 8; ++corner) {
            if (any(r + (corner & 1 ? half : 0), g + (corner & 2 ? half : 0), b + (corner & 4 ? half : 0),
                    sizeShift - 1))
                return true;
        }
        return false;
    }

    // Best first: the box with the least bound next. A box is checked for
    // typical luminance and bounded when it is put aside, and checked for
    // the dichromacies, which cost a simulation, only when its turn comes;
    // most boxes never get that far.
    std::optional<TColor> run()
    {
        std::vector<Box> waiting{{0.0, 0, 0, 0, 8}};
        while (!waiting.empty()) {
            std::pop_heap(waiting.begin(), waiting.end(), fartherFirst);
            const Box box = waiting.back();
            waiting.pop_back();
            ++counts.opened;
            if (!othersMeet(box.red, box.green, box.blue, 1 << box.sizeShift))
                continue;
            if (box.sizeShift == 0)
                return rgbColor(box.red, box.green, box.blue);
            const int half = 1 << (box.sizeShift - 1);
            for (int corner = 0; corner < 8; ++corner) {
                const int r = box.red + (corner & 1 ? half : 0);
                const int g = box.green + (corner & 2 ? half : 0);
                const int b = box.blue + (corner & 4 ? half : 0);
                if (!typicalMeets(r, g, b, half))
                    continue;
                const double bound = boundOf(r, g, b, half);
                if (bound > limit_)
                    continue;
                waiting.push_back(
                    {bound, std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(box.sizeShift - 1)});
                std::push_heap(waiting.begin(), waiting.end(), fartherFirst);
            }
            counts.mostWaiting = std::max<long>(counts.mostWaiting, long(waiting.size()));
        }
        return std::nullopt;
    }

private:
    // Luminance grows with every channel: a box's corners hold its extremes,
    // for typical vision and, channel by channel, for each simulation.
    bool typicalMeets(int r, int g, int b, int size) const
    {
        return !allowed_[0]
            || meets(*allowed_[0], terms_.relativeLuminance(r, g, b),
                terms_.relativeLuminance(r + size - 1, g + size - 1, b + size - 1));
    }

    bool othersMeet(int r, int g, int b, int size) const
    {
        const TColor low = rgbColor(r, g, b);
        const TColor high = rgbColor(r + size - 1, g + size - 1, b + size - 1);
        for (std::size_t v = 1; v < visionTypes.size(); ++v) {
            if (!allowed_[v])
                continue;
            if (size == 1) {
                if (!contains(*allowed_[v], seenLuminance(visionTypes[v], low)))
                    return false;
                continue;
            }
            const auto [least, most] = simulatedRange(visionTypes[v], low, high);
            if (!meets(*allowed_[v], contrast::relativeLuminance(least), contrast::relativeLuminance(most)))
                return false;
        }
        return true;
    }

    // A distance no colour of the box is nearer than; a single colour's own.
    double boundOf(int r, int g, int b, int size) const
    {
        if (size == 1) {
            std::array<double, 3> roots{};
            for (int cone = 0; cone < 3; ++cone)
                roots[cone] = cubeRoot(terms_.response(cone, r, g, b));
            const std::array<double, 3> lab = labOfRoots(roots);
            double sum = 0;
            for (int i = 0; i < 3; ++i)
                sum += (lab[i] - origin_[i]) * (lab[i] - origin_[i]);
            return std::sqrt(sum);
        }
        // Each cone response grows with every channel, and so does its cube
        // root; each of L, a and b is a fixed mix of the roots, so it lies
        // between the mixes of their extremes taken with the signs of the mix.
        std::array<double, 3> lowRoots{}, highRoots{};
        for (int cone = 0; cone < 3; ++cone) {
            lowRoots[cone] = cubeRoot(terms_.response(cone, r, g, b), 2);
            highRoots[cone] = cubeRoot(terms_.response(cone, r + size - 1, g + size - 1, b + size - 1), 2);
        }
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            double least = 0, most = 0;
            for (int cone = 0; cone < 3; ++cone) {
                const double weight = oklabMatrices::toLab[i][cone];
                least += weight * (weight >= 0 ? lowRoots[cone] : highRoots[cone]);
                most += weight * (weight >= 0 ? highRoots[cone] : lowRoots[cone]);
            }
            const double gap = origin_[i] < least ? least - origin_[i] : origin_[i] > most ? origin_[i] - most : 0.0;
            sum += gap * gap;
        }
        // A whisker lower than computed, against rounding in the roots and sums.
        return std::max(0.0, std::sqrt(sum) - 1e-9);
    }

    static bool meets(const Ranges& ranges, double least, double most)
    {
        return std::any_of(
            ranges.begin(), ranges.end(), [&](const Range& range) { return range.low <= most && least <= range.high; });
    }

    const ConeTerms& terms_;
    const Allowed& allowed_;
    double limit_;
    std::array<double, 3> origin_{};
};

} // namespace

Ranges anyLuminance()
{
    return {{below, above}};
}

Ranges reaching(double partner, double needed)
{
    const auto reaches = [&](double luminance) { return contrast::luminanceRatio(luminance, partner) >= needed; };
    // Black and white: no colour lies outside them.
    static const double darkestColour = contrast::relativeLuminance(clBlack);
    static const double lightestColour = contrast::relativeLuminance(clWhite);
    Ranges ranges;
    // The formula's boundary, then moved a few steps of the last bit until
    // the ratio itself changes its answer there.
    double darker = std::clamp((partner + 0.05) / needed - 0.05, darkestColour, partner);
    while (darker >= darkestColour && !reaches(darker))
        darker = std::nextafter(darker, below);
    while (darker < partner && reaches(std::nextafter(darker, above)))
        darker = std::nextafter(darker, above);
    if (darker >= darkestColour && reaches(darker))
        ranges.push_back({below, darker});
    double lighter = std::clamp(needed * (partner + 0.05) - 0.05, partner, lightestColour);
    while (lighter <= lightestColour && !reaches(lighter))
        lighter = std::nextafter(lighter, above);
    while (lighter > partner && reaches(std::nextafter(lighter, below)))
        lighter = std::nextafter(lighter, below);
    if (lighter <= lightestColour && reaches(lighter))
        ranges.push_back({lighter, above});
    return ranges;
}

Ranges intersect(const Ranges& x, const Ranges& y)
{
    Ranges both;
    for (const Range& a : x) {
        for (const Range& b : y) {
            const Range common{std::max(a.low, b.low), std::min(a.high, b.high)};
            if (common.low <= common.high)
                both.push_back(common);
        }
    }
    std::sort(both.begin(), both.end(), [](const Range& a, const Range& b) { return a.low < b.low; });
    return both;
}

bool contains(const Ranges& ranges, double luminance)
{
    return std::any_of(ranges.begin(), ranges.end(),
        [luminance](const Range& range) { return range.low <= luminance && luminance <= range.high; });
}

double seenLuminance(Vision vision, TColor color)
{
    return contrast::relativeLuminance(simulateVision(vision, color));
}

bool allows(const Allowed& allowed, TColor color)
{
    for (std::size_t v = 0; v < visionTypes.size(); ++v) {
        if (allowed[v] && !contains(*allowed[v], seenLuminance(visionTypes[v], color)))
            return false;
    }
    return true;
}

std::optional<TColor> nearestAllowed(TColor original, const Allowed& allowed, std::optional<TColor> known)
{
    return nearestAllowedWithin(original, allowed, known, std::numeric_limits<double>::infinity());
}

std::optional<TColor> nearestAllowedWithin(
    TColor original, const Allowed& allowed, std::optional<TColor> known, double limit)
{
    if (allows(allowed, original))
        return original;
    // A colour known to be allowed bounds the search: nothing farther can win.
    if (known && allows(allowed, *known) && deltaEOK(original, *known) <= limit)
        limit = deltaEOK(original, *known) + 1e-6;
    else
        known.reset();
    const std::optional<TColor> found = Search(original, allowed, limit).run();
    return found ? found : known;
}

bool anyAllowed(const Allowed& allowed)
{
    return Search(clBlack, allowed, std::numeric_limits<double>::infinity()).any(0, 0, 0, 8);
}

void resetSearchCounts()
{
    counts = {};
}

SearchCounts searchCounts()
{
    return counts;
}

} // namespace nearest
