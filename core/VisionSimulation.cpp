// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/VisionSimulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6): the published
// matrices for severity 1.0, which act on linear RGB.
struct Dichromacy {
    Vision vision;
    Matrix matrix;
};
constexpr std::array<Dichromacy, 3> dichromacies = {{
    {Vision::Protanopia,
        {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {Vision::Deuteranopia,
        {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {Vision::Tritanopia,
        {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

const Matrix* matrixFor(Vision vision)
{
    for (const Dichromacy& dichromacy : dichromacies) {
        if (dichromacy.vision == vision)
            return &dichromacy.matrix;
    }
    return nullptr;
}

// The sRGB transfer function, once for each of the 256 levels.
const std::array<double, 256>& linearLevels()
{
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> table{};
        for (int level = 0; level < 256; ++level) {
            const double c = level / 255.0;
            table[level] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return levels;
}

int levelByFormula(double linear)
{
    // Clamped first: a dichromat's colour can fall outside the sRGB gamut.
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(c * 255.0)), 0, 255);
}

// Where each level starts in linear light: the least double the formula
// gives that level or more, found by halving the doubles between 0 and 1
// (whose bit patterns rise with them). The colour search asks for levels
// millions of times; a look-up is many times quicker than pow().
const std::array<double, 256>& levelStarts()
{
    static const std::array<double, 256> starts = [] {
        std::array<double, 256> table{};
        table[0] = -std::numeric_limits<double>::infinity();
        for (int level = 1; level < 256; ++level) {
            std::uint64_t low = std::bit_cast<std::uint64_t>(0.0); // gives less
            std::uint64_t high = std::bit_cast<std::uint64_t>(1.0); // gives the level or more
            while (high - low > 1) {
                const std::uint64_t middle = low + (high - low) / 2;
                if (levelByFormula(std::bit_cast<double>(middle)) >= level)
                    high = middle;
                else
                    low = middle;
            }
            table[level] = std::bit_cast<double>(high);
        }
        return table;
    }();
    return starts;
}

// Where to start looking: the level at the bottom of each of 1024 equal
// steps of the square root of linear light, in which the levels lie nearly
// evenly, so the look-up walks at most a step or two from there.
constexpr int rootSteps = 1024;
const std::array<std::uint8_t, rootSteps + 1>& firstLevels()
{
    static const std::array<std::uint8_t, rootSteps + 1> first = [] {
        const std::array<double, 256>& starts = levelStarts();
        std::array<std::uint8_t, rootSteps + 1> table{};
        for (int step = 0; step <= rootSteps; ++step) {
            const double root = double(step) / rootSteps;
            const double bottom = root * root;
            table[step] = std::uint8_t(std::upper_bound(starts.begin() + 1, starts.end(), bottom) - starts.begin() - 1);
        }
        return table;
    }();
    return first;
}

int levelFromLinear(double linear)
{
    if (!(linear > 0))
        return 0;
    const std::array<double, 256>& starts = levelStarts();
    int level = firstLevels()[std::size_t(std::sqrt(std::min(linear, 1.0)) * rootSteps)];
    while (level < 255 && starts[level + 1] <= linear)
        ++level;
    return level;
}

} // namespace

int levelOfLinear(double linear)
{
    return levelFromLinear(linear);
}

TColor simulateVision(Vision vision, TColor color)
{
    const Matrix* matrix = matrixFor(vision);
    if (!matrix)
        return color;
    const std::array<double, 256>& linear = linearLevels();
    const std::array<double, 3> rgb = {linear[redOf(color)], linear[greenOf(color)], linear[blueOf(color)]};
    std::array<int, 3> seen{};
    for (int row = 0; row < 3; ++row) {
        const std::array<double, 3>& m = (*matrix)[row];
        seen[row] = levelFromLinear(m[0] * rgb[0] + m[1] * rgb[1] + m[2] * rgb[2]);
    }
    return rgbColor(seen[0], seen[1], seen[2]);
}

SchemeColors simulateScheme(Vision vision, const SchemeColors& scheme)
{
    SchemeColors seen{};
    std::transform(
        scheme.begin(), scheme.end(), seen.begin(), [vision](TColor color) { return simulateVision(vision, color); });
    return seen;
}

const std::array<std::array<double, 3>, 3>& simulationMatrix(Vision vision)
{
    static constexpr Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Matrix* matrix = matrixFor(vision);
    return matrix ? *matrix : identity;
}

std::pair<TColor, TColor> simulatedRange(Vision vision, TColor low, TColor high)
{
    const Matrix* matrix = matrixFor(vision);
    if (!matrix)
        return {low, high};
    const std::array<double, 256>& linear = linearLevels();
    const std::array<double, 3> lows = {linear[redOf(low)], linear[greenOf(low)], linear[blueOf(low)]};
    const std::array<double, 3> highs = {linear[redOf(high)], linear[greenOf(high)], linear[blueOf(high)]};
    // A hair wider than the sums can be, so rounding in another order never
    // puts a colour's own level outside its box's range.
    constexpr double slack = 1e-12;
    std::array<int, 3> least{};
    std::array<int, 3> most{};
    for (int row = 0; row < 3; ++row) {
        double lowSum = 0;
        double highSum = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const double a = (*matrix)[row][channel] * lows[channel];
            const double b = (*matrix)[row][channel] * highs[channel];
            lowSum += std::min(a, b);
            highSum += std::max(a, b);
        }
        least[row] = levelFromLinear(lowSum - slack);
        most[row] = levelFromLinear(highSum + slack);
    }
    return {rgbColor(least[0], least[1], least[2]), rgbColor(most[0], most[1], most[2])};
}
