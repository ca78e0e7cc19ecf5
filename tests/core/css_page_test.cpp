// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/AsciiText.h"
#include "core/SchemeText.h"

#include "support/ColorCases.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

struct PageCase {
    int line = 0;
    QString text;
    std::array<std::optional<QString>, 4> colors; // RRGGBB, or none: left as it is
};

std::vector<PageCase> readPageCases()
{
    std::vector<PageCase> cases;
    forEachDataRow(QStringLiteral("chromium_pages.txt"), [&](int line, const QJsonArray& fields) {
        const QJsonArray colors = fields.at(1).toArray();
        if (fields.size() != 2 || !fields[0].isString() || colors.size() != 4) {
            ADD_FAILURE() << "chromium_pages.txt:" << line << " is no [text, colours] pair";
            return;
        }
        PageCase c{line, fields[0].toString(), {}};
        for (qsizetype i = 0; i < 4; ++i) {
            if (colors[i].isString())
                c.colors[static_cast<std::size_t>(i)] = colors[i].toString();
        }
        cases.push_back(c);
    });
    return cases;
}

int channelGap(const QString& a, const QString& b)
{
    int gap = 0;
    for (int i = 0; i < 3; ++i)
        gap = std::max(gap, std::abs(a.mid(2 * i, 2).toInt(nullptr, 16) - b.mid(2 * i, 2).toInt(nullptr, 16)));
    return gap;
}

// What Chromium paints for each sheet and page, made by
// tests/data/make_chromium_pages.py: every attribute the paste takes is at
// most 1 apart in any channel, and it takes none that Chromium's table
// leaves out. The paste hands the reader the text upper-cased and the text
// as it was, which must give the same.
TEST(CssPage, PastesWhatChromiumPaints)
{
    const std::vector<PageCase> cases = readPageCases();
    ASSERT_GT(cases.size(), 150u);
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.text.toStdString());
        const FoundValues found = findSchemeValues(c.text);
        const FoundValues pasted = findSchemeValues(upperCaseAscii(c.text), c.text);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(testing::Message() << "attribute " << slot);
            ASSERT_EQ(pasted[slot].has_value(), found[slot].has_value());
            if (!c.colors[slot]) {
                EXPECT_FALSE(found[slot].has_value()) << found[slot]->value.toStdString();
                continue;
            }
            ASSERT_TRUE(found[slot].has_value()) << "Chromium paints " << c.colors[slot]->toStdString();
            EXPECT_LE(channelGap(found[slot]->value, *c.colors[slot]), 1)
                << found[slot]->value.toStdString() << " where Chromium paints " << c.colors[slot]->toStdString();
            EXPECT_EQ(upperCaseAscii(pasted[slot]->value), upperCaseAscii(found[slot]->value));
            EXPECT_GE(found[slot]->offset, 0);
            EXPECT_LE(found[slot]->offset + found[slot]->length, c.text.size());
        }
    }
}

using Expected = std::array<const char*, 4>; // RRGGBB, or nullptr: left as it is

void expectScheme(const QString& text, const Expected& expected)
{
    const FoundValues found = findSchemeValues(upperCaseAscii(text), text);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (!expected[slot]) {
            EXPECT_FALSE(found[slot].has_value())
                << "attribute " << slot << " took " << found[slot]->value.toStdString();
            continue;
        }
        ASSERT_TRUE(found[slot].has_value()) << "attribute " << slot;
        EXPECT_EQ(found[slot]->value, QLatin1String(expected[slot])) << "attribute " << slot;
    }
}

// What a light desktop screen matches that headless Chromium, with no
// pointer, does not; and the upper-casing of a paste.
TEST(CssPage, ReadsForALightDesktopScreen)
{
    const struct {
        const char* text;
        Expected expected;
    } cases[] = {
        {"@media (hover: hover) and (pointer: fine) { body { color: #123 } }", {nullptr, "112233", nullptr, nullptr}},
        {"@media (any-hover: none) { body { color: red } } body { color: #456 }",
            {nullptr, "445566", nullptr, nullptr}},
        {"@media screen and (min-width: 80em) { body { color: #789 } }", {nullptr, "778899", nullptr, nullptr}},
        {"@media (min-width: 81em) { body { color: red } }", {nullptr, nullptr, nullptr, nullptr}},
        {"@media (orientation: portrait), print { body { color: red } }", {nullptr, nullptr, nullptr, nullptr}},
        {"@media (unknown-feature) { body { color: red } }", {nullptr, nullptr, nullptr, nullptr}},
        // Custom properties keep their case through the paste's upper-casing.
        {":root { --Ink: red; --ink: navy } body { color: var(--ink) }", {nullptr, "000080", nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        expectScheme(QString::fromLatin1(c.text), c.expected);
    }
}

// Texts built to make a reader work too long or go too deep: each is read
// at once, takes nothing it cannot settle, and keeps what it can.
TEST(CssPage, HostileSheetsEndQuicklyAndSafely)
{
    QString laughs = QStringLiteral(":root { --a0: red; ");
    for (int i = 1; i <= 40; ++i)
        laughs += QStringLiteral("--a%1: var(--a%2) var(--a%2); ").arg(i).arg(i - 1);
    laughs += QStringLiteral("} body { background: #abc; color: var(--a40) }");
    expectScheme(laughs, {"AABBCC", nullptr, nullptr, nullptr});

    const QString blocks = QStringLiteral("body { background: #abc; ") + QStringLiteral("a { ").repeated(5000)
        + QStringLiteral("color: red") + QStringLiteral(" }").repeated(5000) + QStringLiteral(" }");
    expectScheme(blocks, {"AABBCC", nullptr, nullptr, nullptr});

    const QString lists = QStringLiteral(":is(").repeated(5000) + QStringLiteral("a")
        + QStringLiteral(")").repeated(5000) + QStringLiteral(" { color: red } body { color: #123 }");
    expectScheme(lists, {nullptr, "112233", nullptr, nullptr});

    const QString chain = QStringLiteral("a ").repeated(20000) + QStringLiteral("{ color: red } a { color: #456 }");
    expectScheme(chain, {nullptr, nullptr, "445566", "445566"});

    const QString math = QStringLiteral("body { color: rgb(") + QStringLiteral("calc(").repeated(3000)
        + QStringLiteral("1") + QStringLiteral(")").repeated(3000) + QStringLiteral(" 0 0) }");
    expectScheme(math, {nullptr, nullptr, nullptr, nullptr});

    const QString media = QStringLiteral("@media ") + QStringLiteral("(").repeated(4000) + QStringLiteral("color")
        + QStringLiteral(")").repeated(4000) + QStringLiteral(" { body { color: red } } body { background: #def }");
    expectScheme(media, {"DDEEFF", nullptr, nullptr, nullptr});
}

} // namespace
