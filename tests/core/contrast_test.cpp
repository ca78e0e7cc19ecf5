// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ColorNotation.h"
#include "core/Contrast.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

namespace {

using contrast::ratio;
using contrast::ratioText;

// The ratio does not depend on which colour comes first, and two equal colours give 1.
TEST(ContrastRatio, MatchesPublishedValues)
{
    EXPECT_DOUBLE_EQ(ratio(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(ratio(clWhite, clBlack), 21.0);
    EXPECT_DOUBLE_EQ(ratio(clTeal, clTeal), 1.0);
    const double grey = ratio(0x777777, clWhite);
    // 0x777777 on white reads 4.47 and still falls short of normalTextAA.
    EXPECT_EQ(ratioText(grey), QStringLiteral("4.47"));
    EXPECT_LT(grey, contrast::normalTextAA);
    // Published as 4.40:1; it is 4.3994, so rounded down it reads 4.39.
    EXPECT_NEAR(ratio(clTeal, clBlack), 4.40, 0.005);
    EXPECT_EQ(ratioText(ratio(clTeal, clBlack)), QStringLiteral("4.39"));
    EXPECT_EQ(ratioText(ratio(clAqua, clWhite)), QStringLiteral("1.25"));
}

TEST(ContrastRatio, TextIsRoundedDownSoAFailNeverReadsAsAPass)
{
    // The text keeps two decimals and truncates: 4.4999 reads 4.49, never 4.50, and 21 reads
    // 21.00.
    EXPECT_EQ(ratioText(4.4999), QStringLiteral("4.49"));
    EXPECT_EQ(ratioText(6.999), QStringLiteral("6.99"));
    EXPECT_EQ(ratioText(2.9999999), QStringLiteral("2.99"));
    EXPECT_EQ(ratioText(21.0), QStringLiteral("21.00"));
}

TEST(ContrastRatio, AgreesWithAnIndependentImplementation)
{
    // Made by tests/data/make_contrast_pairs.py with python3-wcag-contrast-ratio.
    QFile table(QStringLiteral(HUEWISE_TEST_DATA "/contrast_pairs.txt"));
    // Without the data file nothing can be compared, so the test stops here.
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int compared = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromLatin1(table.readLine()).trimmed();
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        // Each data line holds two colours and their ratio, separated by single spaces.
        const QStringList fields = line.split(u' ');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        // The table holds scheme values, RRGGBB.
        const auto colour = [](const QString& rrggbb) { return notation::colorValue(rrggbb); };
        // The tolerance is 1e-9, so only floating-point noise may differ from the other
        // implementation.
        EXPECT_NEAR(ratio(colour(fields[0]), colour(fields[1])), fields[2].toDouble(), 1e-9) << line.toStdString();
        // The colour search decides on luminances: to the last bit the same.
        EXPECT_EQ(contrast::luminanceRatio(
                      contrast::relativeLuminance(colour(fields[0])), contrast::relativeLuminance(colour(fields[1]))),
            ratio(colour(fields[0]), colour(fields[1])));
        ++compared;
    }
    // A count of exactly 300 makes a short or truncated table fail even when every line that was
    // read passes.
    EXPECT_EQ(compared, 300);
}

} // namespace
