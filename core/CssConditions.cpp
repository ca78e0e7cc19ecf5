// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssConditions.h"

#include "core/AsciiText.h"
#include "core/CssTokens.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using Nodes = std::span<const CssNode>;

// Media features with a keyword value and the keyword the screen has.
struct KeywordFeature {
    std::u16string_view name;
    std::u16string_view value;
    bool truthy; // what "(name)" alone gives
};

// Each entry is the keyword this screen matches for "(name: value)"; any other keyword, or a value
// of more than one token, gives false. The keyword loop runs before the range loop, so a name
// listed here is never read as a range feature.
constexpr std::array keywordFeatures = {KeywordFeature{u"prefers-color-scheme", u"light", true},
    KeywordFeature{u"prefers-reduced-motion", u"no-preference", false},
    KeywordFeature{u"prefers-reduced-transparency", u"no-preference", false},
    KeywordFeature{u"prefers-contrast", u"no-preference", false}, KeywordFeature{u"forced-colors", u"none", false},
    KeywordFeature{u"inverted-colors", u"none", false}, KeywordFeature{u"hover", u"hover", true},
    KeywordFeature{u"any-hover", u"hover", true}, KeywordFeature{u"pointer", u"fine", true},
    KeywordFeature{u"any-pointer", u"fine", true}, KeywordFeature{u"orientation", u"landscape", true},
    KeywordFeature{u"scripting", u"enabled", true}, KeywordFeature{u"update", u"fast", true},
    KeywordFeature{u"display-mode", u"browser", true}, KeywordFeature{u"dynamic-range", u"standard", true},
    KeywordFeature{u"video-dynamic-range", u"standard", true}, KeywordFeature{u"color-gamut", u"srgb", true},
    KeywordFeature{u"overflow-block", u"scroll", true}, KeywordFeature{u"overflow-inline", u"scroll", true}};

// How featureValue reads a value: Length in CSS pixels, Resolution in dppx, Number as a bare
// number, Ratio as "a / b" or a single number.
enum class Unit { Length, Resolution, Number, Ratio };

struct RangeFeature {
    std::u16string_view name;
    Unit unit;
    double value;
};

// Values are kept in the unit's canonical form, so aspect-ratio holds 1280 / 800 = 1.6 and
// compares directly with a query's "16/10".
constexpr std::array rangeFeatures = {RangeFeature{u"width", Unit::Length, lightDesktop::width},
    RangeFeature{u"height", Unit::Length, lightDesktop::height},
    RangeFeature{u"device-width", Unit::Length, lightDesktop::width},
    RangeFeature{u"device-height", Unit::Length, lightDesktop::height},
    RangeFeature{u"aspect-ratio", Unit::Ratio, lightDesktop::width / lightDesktop::height},
    RangeFeature{u"device-aspect-ratio", Unit::Ratio, lightDesktop::width / lightDesktop::height},
    RangeFeature{u"resolution", Unit::Resolution, 1}, RangeFeature{u"color", Unit::Number, 8},
    RangeFeature{u"color-index", Unit::Number, 0}, RangeFeature{u"monochrome", Unit::Number, 0},
    RangeFeature{u"grid", Unit::Number, 0}};

// Converts a length token to CSS pixels at 96 per inch, using the light desktop's font size and
// viewport. For example, 2.54cm gives 96, 12pt gives 16 and 50vw gives 640. Units it does not
// list, and ex and ch, give none, so a feature compared with them never matches.
std::optional<double> pixels(const CssToken& token)
{
    // A bare 0 counts as a length; any other number without a unit gives none.
    if (token.type == CssToken::Type::Number && token.number == 0)
        return 0.0;
    if (token.type != CssToken::Type::Dimension)
        return std::nullopt;
    const QStringView unit = token.text;
    const double v = token.number;
    if (isAsciiKeyword(unit, u"px"sv))
        return v;
    if (isAsciiKeyword(unit, u"em"sv) || isAsciiKeyword(unit, u"rem"sv))
        return v * lightDesktop::fontSize;
    if (isAsciiKeyword(unit, u"ex"sv) || isAsciiKeyword(unit, u"ch"sv))
        return std::nullopt;
    if (isAsciiKeyword(unit, u"in"sv))
        return v * 96;
    if (isAsciiKeyword(unit, u"cm"sv))
        return v * 96 / 2.54;
    if (isAsciiKeyword(unit, u"mm"sv))
        return v * 96 / 25.4;
    if (isAsciiKeyword(unit, u"q"sv))
        return v * 96 / 101.6;
    if (isAsciiKeyword(unit, u"pt"sv))
        return v * 96 / 72;
    if (isAsciiKeyword(unit, u"pc"sv))
        return v * 16;
    // vi and vb are measured along the width and the height, like vw and vh.
    if (isAsciiKeyword(unit, u"vw"sv) || isAsciiKeyword(unit, u"vi"sv))
        return v * lightDesktop::width / 100;
    if (isAsciiKeyword(unit, u"vh"sv) || isAsciiKeyword(unit, u"vb"sv))
        return v * lightDesktop::height / 100;
    return std::nullopt;
}

// Converts a resolution to dots per CSS pixel: 192dpi gives 2, and 37.8dpcm gives about 1.
std::optional<double> dppx(const CssToken& token)
{
    if (token.type != CssToken::Type::Dimension)
        return std::nullopt;
    if (isAsciiKeyword(token.text, u"dppx"sv) || isAsciiKeyword(token.text, u"x"sv))
        return token.number;
    if (isAsciiKeyword(token.text, u"dpi"sv))
        return token.number / 96;
    if (isAsciiKeyword(token.text, u"dpcm"sv))
        return token.number * 2.54 / 96;
    return std::nullopt;
}

// The pointers point into `nodes` and stay valid only while that storage lives.
std::vector<const CssNode*> withoutBlanks(Nodes nodes)
{
    std::vector<const CssNode*> items;
    for (const CssNode& node : nodes) {
        if (!isBlank(node))
            items.push_back(&node);
    }
    return items;
}

// A feature's value: the items it spans, read for the feature's unit.
std::optional<double> featureValue(Unit unit, const std::vector<const CssNode*>& items)
{
    // A ratio is one number ("2" gives 2) or number, "/", number ("16 / 9" gives about 1.78;
    // blanks were already dropped). A zero denominator gives none.
    if (unit == Unit::Ratio) {
        if (items.size() == 1 && items[0]->token.type == CssToken::Type::Number)
            return items[0]->token.number;
        if (items.size() == 3 && items[0]->token.type == CssToken::Type::Number && isDelim(*items[1], u'/')
            && items[2]->token.type == CssToken::Type::Number && items[2]->token.number != 0)
            return items[0]->token.number / items[2]->token.number;
        return std::nullopt;
    }
    // Every other unit needs exactly one token.
    if (items.size() != 1)
        return std::nullopt;
    const CssToken& token = items[0]->token;
    switch (unit) {
    case Unit::Length: return pixels(token);
    case Unit::Resolution: return dppx(token);
    case Unit::Number:
        if (token.type == CssToken::Type::Number)
            return token.number;
        return std::nullopt;
    case Unit::Ratio: break;
    }
    return std::nullopt;
}

enum class Comparison { Less, LessEqual, Greater, GreaterEqual, Equal };

// `a` is the screen's value and `b` the query's. The 1e-9 tolerance makes values that differ only
// by floating-point rounding count as equal for every operator.
bool compare(double a, Comparison op, double b)
{
    constexpr double slack = 1e-9;
    switch (op) {
    case Comparison::Less: return a < b - slack;
    case Comparison::LessEqual: return a <= b + slack;
    case Comparison::Greater: return a > b + slack;
    case Comparison::GreaterEqual: return a >= b - slack;
    case Comparison::Equal: return std::abs(a - b) <= slack;
    }
    return false;
}

// Swaps the sides of a comparison, so "600px < width" is read as "width > 600px"; Equal stays
// Equal.
Comparison flipped(Comparison op)
{
    switch (op) {
    case Comparison::Less: return Comparison::Greater;
    case Comparison::LessEqual: return Comparison::GreaterEqual;
    case Comparison::Greater: return Comparison::Less;
    case Comparison::GreaterEqual: return Comparison::LessEqual;
    case Comparison::Equal: break;
    }
    return Comparison::Equal;
}

// One media feature inside its parentheses; false for one this screen does
// not have or the reader does not know.
bool featureMatches(Nodes inside)
{
    const std::vector<const CssNode*> items = withoutBlanks(inside);
    if (items.empty())
        return false;
    // "name" or "name: value".
    if (items[0]->token.type == CssToken::Type::Ident && (items.size() == 1 || isDelim(*items[1], u':'))) {
        QStringView name = items[0]->token.text;
        const bool boolean = items.size() == 1;
        // The tokens after the colon; the boolean form "(name)" has none, and "(name:)" with
        // nothing after it is false.
        const std::vector<const CssNode*> value(items.begin() + (boolean ? 1 : 2), items.end());
        if (!boolean && value.empty())
            return false;
        for (const KeywordFeature& feature : keywordFeatures) {
            if (!isAsciiKeyword(name, feature.name))
                continue;
            if (boolean)
                return feature.truthy;
            return value.size() == 1 && value[0]->token.type == CssToken::Type::Ident
                && isAsciiKeyword(value[0]->token.text, feature.value);
        }
        // The min- and max- prefixes only reach range features, because the keyword table was
        // searched with the full name. So "min-hover" matches neither table and gives false.
        Comparison op = Comparison::Equal;
        if (startsWithAt(name, 0, u"min-"sv)) {
            op = Comparison::GreaterEqual;
            name = name.sliced(4);
        } else if (startsWithAt(name, 0, u"max-"sv)) {
            op = Comparison::LessEqual;
            name = name.sliced(4);
        }
        for (const RangeFeature& feature : rangeFeatures) {
            if (!isAsciiKeyword(name, feature.name))
                continue;
            // A prefixed boolean such as "(min-width)" is false. Otherwise the feature matches
            // when its value is not zero: "(color)" is true and "(grid)" is false.
            if (boolean)
                return op == Comparison::Equal && feature.value != 0;
            const auto v = featureValue(feature.unit, value);
            // "(max-width: 1024px)" compares 1280 <= 1024, which is false.
            return v && compare(feature.value, op, *v);
        }
        return false;
    }
    // The range forms: "width >= 600px", "400px < width <= 700px".
    std::vector<std::vector<const CssNode*>> parts(1);
    std::vector<Comparison> ops;
    // Splits the tokens at "<", ">" and "=" into operand parts. A "<" or ">" followed by "="
    // becomes one operator, and `i` skips the "=". For example, "400px < width <= 700px" gives
    // parts [400px], [width], [700px] and the operators Less, LessEqual.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CssNode& node = *items[i];
        if (isDelim(node, u'<') || isDelim(node, u'>') || isDelim(node, u'=')) {
            const bool equals = i + 1 < items.size() && isDelim(*items[i + 1], u'=') && !isDelim(node, u'=');
            Comparison op = Comparison::Equal;
            if (isDelim(node, u'<'))
                op = equals ? Comparison::LessEqual : Comparison::Less;
            else if (isDelim(node, u'>'))
                op = equals ? Comparison::GreaterEqual : Comparison::Greater;
            if (equals)
                ++i;
            ops.push_back(op);
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(&node);
    }
    // Only one operator or two are understood.
    if (ops.empty() || ops.size() > 2)
        return false;
    const auto nameOf = [](const std::vector<const CssNode*>& part) -> std::optional<QStringView> {
        if (part.size() == 1 && part[0]->token.type == CssToken::Type::Ident)
            return part[0]->token.text;
        return std::nullopt;
    };
    const auto find = [](QStringView name) -> const RangeFeature* {
        for (const RangeFeature& feature : rangeFeatures) {
            if (isAsciiKeyword(name, feature.name))
                return &feature;
        }
        return nullptr;
    };
    // With one operator, the feature name may stand on either side. "600px < width" is flipped to
    // width > 600px, and 1280 > 600 is true.
    if (ops.size() == 1) {
        if (const auto name = nameOf(parts[0])) {
            const RangeFeature* feature = find(*name);
            const auto v = feature ? featureValue(feature->unit, parts[1]) : std::nullopt;
            return v && compare(feature->value, ops[0], *v);
        }
        if (const auto name = nameOf(parts[1])) {
            const RangeFeature* feature = find(*name);
            const auto v = feature ? featureValue(feature->unit, parts[0]) : std::nullopt;
            return v && compare(feature->value, flipped(ops[0]), *v);
        }
        return false;
    }
    // With two operators, the name must stand in the middle and both bounds must hold. For "400px
    // < width <= 700px", 1280 > 400 holds but 1280 <= 700 fails, so the result is false.
    const auto name = nameOf(parts[1]);
    const RangeFeature* feature = name ? find(*name) : nullptr;
    if (!feature)
        return false;
    const auto low = featureValue(feature->unit, parts[0]);
    const auto high = featureValue(feature->unit, parts[2]);
    return low && high && compare(feature->value, flipped(ops[0]), *low) && compare(feature->value, ops[1], *high);
}

// A condition: "not X", "X and Y and ...", "X or Y or ...", each X in
// parentheses; `leaf` reads what stands inside a pair that holds no
// condition of its own.
template <typename Leaf> std::optional<bool> condition(const std::vector<const CssNode*>& items, Leaf leaf);

// A function token stands in place of a parenthesised operand and goes to `leaf` with function set
// to true. A "(" block whose contents begin with "(" or "not" is first read as a nested condition,
// and is read by `leaf` only when that gives none. Anything else gives none, which makes the whole
// condition unreadable.
template <typename Leaf> std::optional<bool> inParens(const CssNode& node, Leaf leaf)
{
    if (node.token.type == CssToken::Type::Function)
        return leaf(node, true);
    if (node.token.type != CssToken::Type::Block || node.token.text != u"(")
        return std::nullopt;
    const std::vector<const CssNode*> inner = withoutBlanks(node.children);
    const bool nested = !inner.empty()
        && ((inner[0]->token.type == CssToken::Type::Block && inner[0]->token.text == u"(")
            || isIdent(*inner[0], u"not"sv));
    if (nested) {
        if (const auto result = condition(inner, leaf))
            return result;
    }
    return leaf(node, false);
}

template <typename Leaf> std::optional<bool> condition(const std::vector<const CssNode*>& items, Leaf leaf)
{
    if (items.empty())
        return std::nullopt;
    // "not" takes exactly one operand: "not (a) (b)" gives none.
    if (isIdent(*items[0], u"not"sv)) {
        if (items.size() != 2)
            return std::nullopt;
        const auto inner = inParens(*items[1], leaf);
        if (!inner)
            return std::nullopt;
        return !*inner;
    }
    auto result = inParens(*items[0], leaf);
    if (!result)
        return std::nullopt;
    std::optional<bool> conjunction;
    // Operands and connectives alternate, and one chain may use only "and" or only "or". "(a) and
    // (b) or (c)" gives none, so the mix needs parentheses. Every operand is read even once the
    // result is settled, so a later unreadable operand still makes the whole none.
    for (std::size_t i = 1; i < items.size(); i += 2) {
        const bool isAnd = isIdent(*items[i], u"and"sv);
        if ((!isAnd && !isIdent(*items[i], u"or"sv)) || i + 1 >= items.size())
            return std::nullopt;
        if (conjunction && *conjunction != isAnd)
            return std::nullopt;
        conjunction = isAnd;
        const auto next = inParens(*items[i + 1], leaf);
        if (!next)
            return std::nullopt;
        result = isAnd ? (*result && *next) : (*result || *next);
    }
    return result;
}

bool mediaQueryMatches(const std::vector<const CssNode*>& items)
{
    // Inside @media, a function in place of a feature never matches.
    const auto leaf = [](const CssNode& node, bool function) -> std::optional<bool> {
        return !function && featureMatches(node.children);
    };
    if (items.empty())
        return false;
    // The form "[only] [not] type [and condition]". Only the types all and screen match, so "print
    // and (color)" is false and "only screen" is true. The words and, or and layer are refused as
    // types.
    if (items[0]->token.type == CssToken::Type::Ident && !isIdent(*items[0], u"not"sv)) {
        // [not | only] type [and condition]
        std::size_t at = 0;
        bool negate = false;
        if (isIdent(*items[0], u"only"sv))
            ++at;
        if (at < items.size() && isIdent(*items[at], u"not"sv)) {
            negate = true;
            ++at;
        }
        if (at >= items.size() || items[at]->token.type != CssToken::Type::Ident)
            return false;
        const QStringView type = items[at]->token.text;
        if (isAsciiKeyword(type, u"and"sv) || isAsciiKeyword(type, u"or"sv) || isAsciiKeyword(type, u"layer"sv))
            return false;
        bool result = isAsciiKeyword(type, u"all"sv) || isAsciiKeyword(type, u"screen"sv);
        ++at;
        // After the type, only "and" may follow, and the condition after it must be readable or
        // the query is false.
        if (at < items.size()) {
            if (!isIdent(*items[at], u"and"sv))
                return false;
            const std::vector<const CssNode*> rest(items.begin() + static_cast<std::ptrdiff_t>(at) + 1, items.end());
            const auto more = condition(rest, leaf);
            if (!more)
                return false;
            result = result && *more;
        }
        return negate ? !result : result;
    }
    // A leading "not" before a media type negates the whole rest, which is read again as a query.
    // "not print and (color)" gives !(false), which is true.
    if (isIdent(*items[0], u"not"sv) && items.size() >= 2 && items[1]->token.type == CssToken::Type::Ident) {
        const std::vector<const CssNode*> rest(items.begin() + 1, items.end());
        std::vector<const CssNode*> typed = rest;
        // "not screen and (...)".
        const bool inner = mediaQueryMatches(typed);
        return !inner;
    }
    // A bare condition such as "(width >= 600px)"; one that cannot be read is false.
    return condition(items, leaf).value_or(false);
}

bool isVendorProperty(QStringView property)
{
    // A property with one of these prefixes makes its declaration test false. Any other property,
    // -webkit- ones included, goes to the `declaration` callback.
    for (std::u16string_view prefix : {u"-moz-"sv, u"-ms-"sv, u"-o-"sv, u"-khtml-"sv})
        if (startsWithAt(property, 0, prefix))
            return true;
    return false;
}

} // namespace

// The query list is split at commas that are top-level components. The list matches when any query
// matches, and also when it holds only blanks. A list nested too deeply is false.
bool mediaMatches(QStringView queries)
{
    bool tooDeep = false;
    const std::vector<CssNode> nodes = cssComponents(queries, tooDeep);
    if (tooDeep)
        return false;
    std::vector<const CssNode*> query;
    bool any = false;
    bool empty = true;
    for (std::size_t i = 0; i <= nodes.size(); ++i) {
        if (i == nodes.size() || nodes[i].token.type == CssToken::Type::Comma) {
            // An empty query between commas is read and gives false. One after a trailing comma,
            // as in "screen,", is skipped.
            if (!query.empty() || i < nodes.size())
                any = any || mediaQueryMatches(query);
            query.clear();
            continue;
        }
        if (!isBlank(nodes[i])) {
            empty = false;
            query.push_back(&nodes[i]);
        }
    }
    return empty || any;
}

bool supportsMatches(QStringView conditionText, DeclarationSupport declaration)
{
    bool tooDeep = false;
    const std::vector<CssNode> nodes = cssComponents(conditionText, tooDeep);
    if (tooDeep)
        return false;
    // Offsets of the component tokens are positions in `conditionText`, so the raw value text can
    // be sliced from it. The value runs from the first token after the colon to the end of the
    // block's last child; with no token after the colon, the value is empty.
    const auto leaf = [&](const CssNode& node, bool function) -> std::optional<bool> {
        // These three functions count as supported whatever their arguments; any other function is
        // not.
        if (function) {
            // selector(), font-tech() and font-format(): Chromium has them.
            return isFunction(node, u"selector"sv) || isFunction(node, u"font-tech"sv)
                || isFunction(node, u"font-format"sv);
        }
        const std::vector<const CssNode*> inner = withoutBlanks(node.children);
        // Only "(property: value)" is accepted; "(display)" is false.
        if (inner.size() < 2 || inner[0]->token.type != CssToken::Type::Ident || !isDelim(*inner[1], u':'))
            return false;
        const QStringView property = inner[0]->token.text;
        const CssNode* first = inner.size() > 2 ? inner[2] : nullptr;
        const qsizetype valueStart = first ? first->token.offset : inner[1]->token.offset + 1;
        const qsizetype valueEnd = node.children.empty() ? valueStart : node.children.back().token.end;
        const QStringView value = conditionText.sliced(valueStart, std::max<qsizetype>(0, valueEnd - valueStart));
        if (isVendorProperty(property))
            return false;
        return declaration(property, trimmedAsciiBlanks(value));
    };
    // A condition that cannot be read is false.
    return condition(withoutBlanks(nodes), leaf).value_or(false);
}
