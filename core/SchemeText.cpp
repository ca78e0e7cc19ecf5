// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SchemeText.h"

#include "core/Color.h"
#include "core/ColorNotation.h"
#include "core/CssRules.h"
#include "core/CssWriter.h"
#include "core/HtmlAttributes.h"
#include "core/LegacyColor.h"
#include "core/StyleElements.h"
#include "core/TextScan.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype valueLength = 6;

// Six characters from just after the "#" at `hash`; a text that ends
// sooner gives none, so the attribute is skipped rather than read from
// characters that are not there.
std::optional<FoundValue> valueAfterHash(const QString& text, qsizetype hash)
{
    if (hash < 0 || text.size() - (hash + 1) < valueLength)
        return std::nullopt;
    return FoundValue{hash + 1, valueLength, text.mid(hash + 1, valueLength)};
}

// A value of "#" and at least six characters gives the first six as they
// stand, so a typing slip is reported; any other one reads as browsers read it.
std::optional<FoundValue> attributeValue(const QString& text, const std::optional<TextSpan>& span)
{
    if (!span)
        return std::nullopt;
    const QStringView value = QStringView(text).sliced(span->offset, span->length);
    if (value.size() > valueLength && value[0] == u'#')
        return FoundValue{span->offset + 1, valueLength, value.sliced(1, valueLength).toString()};
    if (const auto color = parseLegacyColor(value))
        return FoundValue{span->offset, span->length, notation::schemeValue(*color)};
    return std::nullopt;
}

FoundValues attributeValues(const QString& text, const AttributeValues& spans)
{
    FoundValues found;
    for (std::size_t slot = 0; slot < found.size(); ++slot)
        found[slot] = attributeValue(text, spans[slot]);
    return found;
}

FoundValue foundColor(const CssSchemeColor& color)
{
    return FoundValue{color.span.offset, color.span.length, notation::schemeValue(color.color)};
}

// A page: its BODY tag's attributes, under its style elements and its
// style="" attribute as browsers rank them.
FoundValues pageValues(const QString& text, const QString& sheets, qsizetype tag)
{
    FoundValues found = attributeValues(text, tagAttributeValues(text, tag));
    PageStyle page;
    page.sheets = styleElementContents(sheets);
    page.bodyStyle = tagAttribute(sheets, tag, u"style");
    if (page.sheets.empty() && !page.bodyStyle)
        return found;
    page.tags.known = true;
    if (const auto classes = tagAttribute(sheets, tag, u"class")) {
        for (const QString& name :
            sheets.mid(classes->offset, classes->length)
                .split(QRegularExpression(QStringLiteral("[ \\t\\n\\r\\f]+")), Qt::SkipEmptyParts))
            page.tags.classes[1].append(name);
    }
    if (const auto id = tagAttribute(sheets, tag, u"id"))
        page.tags.ids[1] = sheets.mid(id->offset, id->length);
    for (std::size_t slot = 0; slot < found.size(); ++slot) {
        if (!found[slot])
            continue;
        if (notation::isSchemeValue(found[slot]->value))
            page.hints[slot] =
                CssSchemeColor{{found[slot]->offset, found[slot]->length}, notation::colorValue(found[slot]->value)};
        else
            page.unknownHints[slot] = true;
    }
    const CssScheme css = readPageSchemeColors(sheets, page);
    for (std::size_t slot = 0; slot < found.size(); ++slot) {
        if (!css.decided[slot])
            continue;
        found[slot].reset();
        if (const auto& color = css.colors[slot])
            found[slot] = foundColor(*color);
    }
    return found;
}

FoundValues cssValues(const CssSchemeColors& colors)
{
    FoundValues found;
    for (std::size_t slot = 0; slot < found.size(); ++slot) {
        if (const auto& color = colors[slot])
            found[slot] = foundColor(*color);
    }
    return found;
}

// The start-up form BGCOLOR#...TEXT#...: each keyword's first occurrence
// anywhere and the next "#" anywhere after it. One pass finds all four
// keywords, by the two letters each starts with.
FoundValues plainSearchValues(const QString& text)
{
    constexpr std::array first = {u'B', u'T', u'L', u'V'};
    constexpr std::array second = {u'G', u'E', u'I', u'L'};
    static_assert(slotIndex(SchemeSlot::BGCOLOR) == 0 && slotIndex(SchemeSlot::VLINK) == 3);
    SchemeValues names;
    for (SchemeSlot slot : schemeSlots)
        names[slotIndex(slot)] = keyword(slot);
    std::array<std::optional<qsizetype>, 4> keywordAt;
    int missing = 4;
    for (qsizetype at = findAnyPair(text, 0, first, second); at < text.size() && missing > 0;
         at = findAnyPair(text, at + 1, first, second)) {
        const auto slot = static_cast<std::size_t>(std::find(first.begin(), first.end(), text[at]) - first.begin());
        const QString& name = names[slot];
        if (keywordAt[slot] || text.size() - at < name.size())
            continue;
        if (std::equal(name.begin(), name.end(), text.begin() + at)) {
            keywordAt[slot] = at;
            --missing;
        }
    }
    FoundValues found;
    for (std::size_t slot = 0; slot < found.size(); ++slot) {
        if (keywordAt[slot])
            found[slot] = valueAfterHash(text, findAnyOf<u'#'>(text, *keywordAt[slot]));
    }
    return found;
}

} // namespace

QString attributeText(SchemeSlot slot, const QString& value)
{
    return keyword(slot) + QStringLiteral("=\"#") + value + u'"';
}

QString schemeText(const SchemeValues& values)
{
    QString text;
    for (SchemeSlot slot : schemeSlots) {
        if (!text.isEmpty())
            text += u' ';
        text += attributeText(slot, values[slotIndex(slot)]);
    }
    return text;
}

QString cssText(const SchemeValues& values)
{
    return cssText(values, {}, CssFormat{});
}

FoundValues findSchemeValues(const QString& text, const QString& caseKept)
{
    // Upper-casing keeps every character where it was, so positions found
    // in one text hold in the other.
    const QString& sheets = caseKept.size() == text.size() ? caseKept : text;
    // The form is decided once for the whole text, so a page's BODY tag is
    // never mixed with attributes, rules or keywords found elsewhere in it.
    if (const auto tag = bodyTagAttributes(text))
        return pageValues(text, sheets, *tag);
    if (hasAttributeSyntax(text)) {
        const FoundValues found = attributeValues(text, textAttributeValues(text));
        // A style sheet may hold "=" in its selectors ([type=text]).
        if (std::any_of(found.begin(), found.end(), [](const auto& value) { return value.has_value(); }))
            return found;
        if (const auto colors = readCssSchemeColors(sheets))
            return cssValues(*colors);
        return found;
    }
    if (const auto colors = readCssSchemeColors(sheets))
        return cssValues(*colors);
    return plainSearchValues(text);
}
