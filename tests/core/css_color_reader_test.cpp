// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssColorReader.h"

#include "support/ColorCases.h"

#include <QJsonArray>

namespace {

struct LevelCase {
    int line = 0;
    QString value;
    std::array<double, 3> levels{};
};

// [value, [red, green, blue]] a line, the levels before rounding.
std::vector<LevelCase> readLevelCases(const QString& fileName)
{
    std::vector<LevelCase> cases;
    forEachDataRow(fileName, [&](int line, const QJsonArray& fields) {
        const QJsonArray levels = fields.at(1).toArray();
        if (fields.size() != 2 || !fields[0].isString() || levels.size() != 3) {
            ADD_FAILURE() << fileName.toStdString() << ":" << line << " is no [value, levels] pair";
            return;
        }
        cases.push_back(
            {line, fields[0].toString(), {levels[0].toDouble(), levels[1].toDouble(), levels[2].toDouble()}});
    });
    return cases;
}

// Spaces, mixes and relative colours as colorjs.io computes them, made by
// tests/data/make_css_spaces.mjs: each level is the one its exact value
// rounds to.
TEST(CssColorReader, ReadsEachSpaceMixAndRelativeColourAsColorjsDoes)
{
    const std::vector<LevelCase> cases = readLevelCases(QStringLiteral("css_spaces.txt"));
    ASSERT_GT(cases.size(), 500u);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.value.toStdString());
        const CssColorRead read = readCssColor(c.value);
        ASSERT_EQ(read.status, CssColorRead::Status::Color);
        const TColor shown = screenColor(read.color);
        const std::array<int, 3> levels = {redOf(shown), greenOf(shown), blueOf(shown)};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(levels[i], c.levels[i], 0.5 + 1e-3) << "channel " << i;
    }
}

} // namespace
