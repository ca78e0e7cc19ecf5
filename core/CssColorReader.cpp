// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssColorReader.h"

#include "core/AsciiText.h"
#include "core/Contrast.h"
#include "core/CssColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using Status = CssColorRead::Status;

// How a part of a value read: a result, no CSS, or CSS the reader does not
// compute (which keeps the attribute as it is rather than guess).
enum class Outcome { Ok, Invalid, Unresolved };

// Folds two outcomes so that Invalid outranks Unresolved and Unresolved outranks Ok. Folding a
// whole argument list through it keeps the most severe: Ok, Unresolved, Ok gives Unresolved, and
// any Invalid makes the whole value Invalid.
Outcome worse(Outcome a, Outcome b)
{
    if (a == Outcome::Invalid || b == Outcome::Invalid)
        return Outcome::Invalid;
    return a == Outcome::Unresolved || b == Outcome::Unresolved ? Outcome::Unresolved : Outcome::Ok;
}

// The type of a calc() result: what each channel of a colour accepts.
enum class Type { Number, Percentage, Angle };

// The result of one channel or one calculation. A default-constructed Quantity is Invalid, which
// is what invalid() returns.
struct Quantity {
    Outcome outcome = Outcome::Invalid;
    Type type = Type::Number;
    // Numbers and percentages keep their written value: 50% is stored as 50 of type Percentage,
    // and channel() scales it later.
    double value = 0; // an angle in degrees
    // Set only by channel() for the keyword "none", with the value then 0. The flag travels into
    // SpaceColor::none.
    bool none = false;
};

Quantity invalid()
{
    return {};
}
// Only the outcome is set; the type stays Number and the value 0, and callers do not read either
// of them.
Quantity unresolved()
{
    return {Outcome::Unresolved};
}
Quantity quantity(Type type, double value)
{
    return {Outcome::Ok, type, value};
}

// Converts to degrees. For example, 0.5turn, 200grad and pi rad each give 180. Any other unit,
// such as px, gives nullopt, so a length is never taken as an angle.
std::optional<double> angleInDegrees(QStringView unit, double value)
{
    if (isAsciiKeyword(unit, u"deg"sv))
        return value;
    if (isAsciiKeyword(unit, u"grad"sv))
        return value * 360 / 400;
    if (isAsciiKeyword(unit, u"rad"sv))
        return value * 180 / std::numbers::pi;
    if (isAsciiKeyword(unit, u"turn"sv))
        return value * 360;
    return std::nullopt;
}

// The channel keywords of a relative colour and the numbers they stand for.
struct ChannelKeywords {
    // The three one-letter channel keywords in channel order, for example r, g, b for rgb() or l,
    // c, h for lch(). MathReader::keyword matches them.
    std::array<std::u16string_view, 3> names;
    // The origin's channels after conversion into the target space, with a "none" channel read as
    // 0.
    std::array<double, 3> values{};
    // The origin's alpha. modernChannels also uses it as the alpha of a relative colour that has
    // no "/ alpha"; it stays 1 when no origin was read.
    double alpha = 1;
};

// The nodes of a function's arguments without a cursor's bookkeeping in
// each reader: blanks are passed over between items.
class Cursor {
public:
    // Holds only a view, so the nodes must outlive the cursor. Copying a Cursor copies its
    // position, which rgb() and hslOrHwb() use to look one item ahead without moving the real
    // cursor.
    explicit Cursor(std::span<const CssNode> nodes)
        : m_nodes(nodes)
    {}

    // Even though it consumes nothing, peek moves m_at past any blanks, so blanks are never seen
    // twice.
    const CssNode* peek()
    {
        skipBlanks();
        return m_at < m_nodes.size() ? &m_nodes[m_at] : nullptr;
    }
    const CssNode* next()
    {
        const CssNode* node = peek();
        if (node)
            ++m_at;
        return node;
    }
    bool atEnd() { return peek() == nullptr; }
    // A comma is matched by its token type. Any other delimiter, such as '/', is matched through
    // isDelim. Nothing moves when there is no match.
    bool take(char16_t delimiter)
    {
        const CssNode* node = peek();
        if (!node)
            return false;
        const bool match = delimiter == u',' ? node->token.type == CssToken::Type::Comma : isDelim(*node, delimiter);
        if (match)
            ++m_at;
        return match;
    }
    bool takeIdent(std::u16string_view lower)
    {
        const CssNode* node = peek();
        if (node && isIdent(*node, lower)) {
            ++m_at;
            return true;
        }
        return false;
    }
    // The nodes up to the next comma at this level, blanks trimmed.
    std::span<const CssNode> untilComma()
    {
        skipBlanks();
        const std::size_t start = m_at;
        while (m_at < m_nodes.size() && m_nodes[m_at].token.type != CssToken::Type::Comma)
            ++m_at;
        std::size_t end = m_at;
        // Trailing blanks are cut from the span, while leading ones were already skipped, so "( 1
        // , 2 )" yields "1" and "2" alone.
        while (end > start && isBlank(m_nodes[end - 1]))
            --end;
        return m_nodes.subspan(start, end - start);
    }

private:
    void skipBlanks()
    {
        while (m_at < m_nodes.size() && isBlank(m_nodes[m_at]))
            ++m_at;
    }

    std::span<const CssNode> m_nodes;
    std::size_t m_at = 0;
};

// calc() and the other math functions, over numbers, percentages and angles.
class MathReader {
public:
    // `keywords` is null outside a relative colour, so there a channel name such as "r" reads as
    // Invalid. The pointer is borrowed, not owned.
    explicit MathReader(const ChannelKeywords* keywords)
        : m_keywords(keywords)
    {}

    // A math function node, or any single value a channel may hold.
    Quantity value(const CssNode& node)
    {
        const CssToken& t = node.token;
        switch (t.type) {
        // A Number or Percentage token becomes a quantity as it stands, with no scaling yet.
        case CssToken::Type::Number: return quantity(Type::Number, t.number);
        case CssToken::Type::Percentage: return quantity(Type::Percentage, t.number);
        // Only an angle unit is accepted as a dimension; 10px gives Invalid.
        case CssToken::Type::Dimension:
            if (const auto degrees = angleInDegrees(t.text, t.number))
                return quantity(Type::Angle, *degrees);
            return invalid();
        // A bare identifier may only be a channel keyword. Constants such as pi are reached only
        // inside a calculation, through operand() and then constant().
        case CssToken::Type::Ident: return keyword(t.text);
        case CssToken::Type::Function: return function(node);
        default: return invalid();
        }
    }

private:
    Quantity keyword(QStringView name)
    {
        // With no keywords, every identifier here is Invalid, including "alpha".
        if (m_keywords) {
            for (std::size_t i = 0; i < 3; ++i) {
                if (isAsciiKeyword(name, m_keywords->names[i]))
                    return quantity(Type::Number, m_keywords->values[i]);
            }
            if (isAsciiKeyword(name, u"alpha"sv))
                return quantity(Type::Number, m_keywords->alpha);
        }
        return invalid();
    }

    // A keyword allowed only inside a calculation.
    Quantity constant(QStringView name)
    {
        if (isAsciiKeyword(name, u"pi"sv))
            return quantity(Type::Number, std::numbers::pi);
        if (isAsciiKeyword(name, u"e"sv))
            return quantity(Type::Number, std::numbers::e);
        // HUGE_VAL is positive infinity wherever doubles follow IEEE 754.
        if (isAsciiKeyword(name, u"infinity"sv))
            return quantity(Type::Number, HUGE_VAL);
        if (isAsciiKeyword(name, u"-infinity"sv))
            return quantity(Type::Number, -HUGE_VAL);
        // NaN may flow through a calculation; channel() turns a NaN result into 0.
        if (isAsciiKeyword(name, u"nan"sv))
            return quantity(Type::Number, std::nan(""));
        // An unknown identifier falls back to the channel keywords, so calc(r / 2) works inside a
        // relative colour.
        return keyword(name);
    }

    // The comma-separated calculations of a function.
    std::vector<Quantity> arguments(const CssNode& node)
    {
        // The do loop runs at least once, so the vector always has at least one entry. Empty
        // parentheses give one Invalid entry, which makes values[0] below always exist.
        std::vector<Quantity> values;
        Cursor cursor(node.children);
        do {
            values.push_back(sum(cursor.untilComma()));
        } while (cursor.take(u','));
        return values;
    }

    // Every value is compared with the first one. `arguments` never returns an empty vector, so
    // values[0] exists.
    static bool sameType(const std::vector<Quantity>& values)
    {
        return std::all_of(values.begin(), values.end(), [&](const Quantity& q) { return q.type == values[0].type; });
    }

    // Returns nullopt when every value is Ok. Otherwise it returns a Quantity that carries the
    // worst outcome, so a caller can return it as it is.
    static std::optional<Quantity> failed(const std::vector<Quantity>& values)
    {
        Outcome outcome = Outcome::Ok;
        for (const Quantity& q : values)
            outcome = worse(outcome, q.outcome);
        if (outcome != Outcome::Ok)
            return Quantity{outcome};
        return std::nullopt;
    }

    // Nested math functions are limited to 32 levels; deeper nesting reads as Unresolved instead
    // of recursing further.
    Quantity function(const CssNode& node)
    {
        if (++m_depth > 32)
            return unresolved();
        const Quantity result = evaluate(node);
        --m_depth;
        return result;
    }

    // A plain number is taken as radians already, so sin(1) uses 1 radian, while 90deg becomes pi
    // / 2.
    static double toRadians(const Quantity& q)
    {
        return q.type == Type::Angle ? q.value * std::numbers::pi / 180 : q.value;
    }

    Quantity evaluate(const CssNode& node)
    {
        const QStringView name = node.token.text;
        // calc() holds exactly one calculation. A comma leaves the cursor short of the end, which
        // gives Invalid.
        if (isAsciiKeyword(name, u"calc"sv)) {
            Cursor cursor(node.children);
            const Quantity q = sum(cursor.untilComma());
            return cursor.atEnd() ? q : invalid();
        }
        // round() may start with its rounding strategy.
        if (isAsciiKeyword(name, u"round"sv)) {
            Cursor cursor(node.children);
            // The index follows the order of `strategies` below, and the switch further down maps
            // it back.
            int strategy = 0; // nearest, up, down, to-zero
            const std::array strategies = {u"nearest"sv, u"up"sv, u"down"sv, u"to-zero"sv};
            for (std::size_t i = 0; i < strategies.size(); ++i) {
                // A strategy must be followed by a comma, as in round(up, 2.5, 1); round(up) alone
                // is Invalid.
                if (cursor.takeIdent(strategies[i])) {
                    strategy = static_cast<int>(i);
                    if (!cursor.take(u','))
                        return invalid();
                    break;
                }
            }
            std::vector<Quantity> values;
            do {
                values.push_back(sum(cursor.untilComma()));
            } while (cursor.take(u','));
            if (const auto bad = failed(values))
                return *bad;
            // round(x) with a number gets a step of 1. A percentage or an angle needs its step
            // written out.
            if (values.size() == 1 && values[0].type == Type::Number)
                values.push_back(quantity(Type::Number, 1));
            if (values.size() != 2 || !sameType(values))
                return invalid();
            const double a = values[0].value;
            const double b = values[1].value;
            // Worked examples: round(down, 7, 2) gives 3.5, floored to 3, times 2 is 6.
            // round(-2.5, 1) gives floor(-2) = -2, because halves go toward positive infinity.
            double n = a / b;
            switch (strategy) {
            case 0: n = std::floor(n + 0.5); break;
            case 1: n = std::ceil(n); break;
            case 2: n = std::floor(n); break;
            default: n = std::trunc(n); break;
            }
            // A zero step gives NaN rather than the infinity from the division.
            return quantity(values[0].type, b == 0 ? std::nan("") : n * b);
        }
        // The arguments are read before the function name is checked, so an Invalid argument makes
        // even an unknown function Invalid, not Unresolved.
        const std::vector<Quantity> values = arguments(node);
        if (const auto bad = failed(values))
            return *bad;
        const Quantity& a = values[0];
        const auto count = [&](std::size_t n) { return values.size() == n; };
        if (isAsciiKeyword(name, u"min"sv) || isAsciiKeyword(name, u"max"sv)) {
            if (!sameType(values))
                return invalid();
            const bool min = isAsciiKeyword(name, u"min"sv);
            double result = a.value;
            // Once any argument is NaN, the result stays NaN; std::min and std::max alone would
            // give an answer that depends on argument order.
            for (const Quantity& q : values)
                result = std::isnan(q.value) || std::isnan(result)
                    ? std::nan("")
                    : (min ? std::min(result, q.value) : std::max(result, q.value));
            return quantity(a.type, result);
        }
        if (isAsciiKeyword(name, u"clamp"sv)) {
            if (!count(3) || !sameType(values))
                return invalid();
            // Computes max(MIN, min(VAL, MAX)), so MIN wins when it exceeds MAX: clamp(5, 1, 3)
            // gives max(5, 1) = 5.
            return quantity(a.type, std::max(a.value, std::min(values[1].value, values[2].value)));
        }
        if (isAsciiKeyword(name, u"mod"sv) || isAsciiKeyword(name, u"rem"sv)) {
            if (!count(2) || !sameType(values))
                return invalid();
            const double b = values[1].value;
            double r = std::fmod(a.value, b);
            // mod takes the sign of the divisor and rem the sign of the dividend. mod(-7, 3): fmod
            // gives -1, the signs differ, so the result is 2. rem(-7, 3) stays -1.
            if (isAsciiKeyword(name, u"mod"sv) && r != 0 && ((r < 0) != (b < 0)))
                r += b;
            return quantity(a.type, r);
        }
        if (isAsciiKeyword(name, u"abs"sv))
            return count(1) ? quantity(a.type, std::abs(a.value)) : invalid();
        // Zero and NaN pass through unchanged, since neither is above or below 0; -0 stays -0.
        if (isAsciiKeyword(name, u"sign"sv))
            return count(1) ? quantity(Type::Number, a.value > 0 ? 1 : a.value < 0 ? -1 : a.value) : invalid();
        if (isAsciiKeyword(name, u"sin"sv) || isAsciiKeyword(name, u"cos"sv) || isAsciiKeyword(name, u"tan"sv)) {
            // Numbers (taken as radians) and angles are accepted, but a percentage is not.
            if (!count(1) || a.type == Type::Percentage)
                return invalid();
            const double r = toRadians(a);
            const double v = isAsciiKeyword(name, u"sin"sv) ? std::sin(r)
                : isAsciiKeyword(name, u"cos"sv)            ? std::cos(r)
                                                            : std::tan(r);
            return quantity(Type::Number, v);
        }
        if (isAsciiKeyword(name, u"asin"sv) || isAsciiKeyword(name, u"acos"sv) || isAsciiKeyword(name, u"atan"sv)) {
            if (!count(1) || a.type != Type::Number)
                return invalid();
            const double v = isAsciiKeyword(name, u"asin"sv) ? std::asin(a.value)
                : isAsciiKeyword(name, u"acos"sv)            ? std::acos(a.value)
                                                             : std::atan(a.value);
            // The result is an angle in degrees: asin(1) gives 90 of type Angle.
            return quantity(Type::Angle, v * 180 / std::numbers::pi);
        }
        if (isAsciiKeyword(name, u"atan2"sv)) {
            if (!count(2) || !sameType(values))
                return invalid();
            // atan2(1, 1) gives 45 degrees. Both arguments must share a type, which may be Number,
            // Percentage or Angle.
            return quantity(Type::Angle, std::atan2(a.value, values[1].value) * 180 / std::numbers::pi);
        }
        if (isAsciiKeyword(name, u"pow"sv)) {
            if (!count(2) || a.type != Type::Number || values[1].type != Type::Number)
                return invalid();
            return quantity(Type::Number, std::pow(a.value, values[1].value));
        }
        if (isAsciiKeyword(name, u"sqrt"sv) || isAsciiKeyword(name, u"exp"sv)) {
            if (!count(1) || a.type != Type::Number)
                return invalid();
            return quantity(Type::Number, isAsciiKeyword(name, u"sqrt"sv) ? std::sqrt(a.value) : std::exp(a.value));
        }
        if (isAsciiKeyword(name, u"log"sv)) {
            if (values.size() > 2
                || !std::all_of(values.begin(), values.end(), [](const Quantity& q) { return q.type == Type::Number; }))
                return invalid();
            const double v = std::log(a.value);
            // One argument gives the natural log. A second argument is the base: log(8, 2) is ln 8
            // / ln 2 = 3.
            return quantity(Type::Number, count(2) ? v / std::log(values[1].value) : v);
        }
        if (isAsciiKeyword(name, u"hypot"sv)) {
            if (!sameType(values))
                return invalid();
            double total = 0;
            for (const Quantity& q : values)
                total += q.value * q.value;
            // hypot(3, 4) gives 5, keeping the type of the first argument.
            return quantity(a.type, std::sqrt(total));
        }
        // A function this reader does not know may be one a browser does.
        return unresolved();
    }

    // "a + b - c", each term a product; "+" and "-" need blanks around them.
    Quantity sum(std::span<const CssNode> nodes)
    {
        // The span is turned into pointers so that sum and product can advance one shared index
        // `at` through the same list.
        std::vector<const CssNode*> items;
        for (const CssNode& node : nodes)
            items.push_back(&node);
        std::size_t at = 0;
        const auto skip = [&] {
            bool skipped = false;
            while (at < items.size() && isBlank(*items[at])) {
                ++at;
                skipped = true;
            }
            return skipped;
        };
        skip();
        Quantity total = product(items, at);
        // The loop runs while the total is Ok; a failed first product is returned as it is.
        while (total.outcome == Outcome::Ok) {
            const bool blankBefore = skip();
            if (at >= items.size())
                return total;
            const bool plus = isDelim(*items[at], u'+');
            // A "+" or "-" needs a blank before it and, just below, after it. "1 + 2" gives 3,
            // while "1+ 2" and "1 +2" are Invalid.
            if (!blankBefore || (!plus && !isDelim(*items[at], u'-')))
                return invalid();
            ++at;
            if (!skip())
                return invalid();
            const Quantity term = product(items, at);
            if (term.outcome != Outcome::Ok)
                return term;
            // Added terms must share a type: calc(50% + 10) is Invalid.
            if (term.type != total.type)
                return invalid();
            total.value = plus ? total.value + term.value : total.value - term.value;
        }
        return total;
    }

    // "*" and "/" need no blanks. The lookahead uses `look`, leaving `at` before any blanks when
    // no operator follows; sum then sees those blanks as blankBefore.
    Quantity product(const std::vector<const CssNode*>& items, std::size_t& at)
    {
        Quantity result = operand(items, at);
        while (result.outcome == Outcome::Ok) {
            std::size_t look = at;
            while (look < items.size() && isBlank(*items[look]))
                ++look;
            if (look >= items.size() || !(isDelim(*items[look], u'*') || isDelim(*items[look], u'/')))
                return result;
            const bool times = isDelim(*items[look], u'*');
            at = look + 1;
            while (at < items.size() && isBlank(*items[at]))
                ++at;
            const Quantity factor = operand(items, at);
            if (factor.outcome != Outcome::Ok)
                return factor;
            if (times) {
                // At least one factor must be a number, and the product takes the type of the
                // other: 2 * 10deg gives an Angle of 20.
                if (result.type != Type::Number && factor.type != Type::Number)
                    return invalid();
                result.type = result.type == Type::Number ? factor.type : result.type;
                result.value *= factor.value;
            } else {
                // Division is allowed only by a number. Dividing by 0 follows IEEE doubles, giving
                // an infinity or NaN.
                if (factor.type != Type::Number)
                    return invalid();
                result.value /= factor.value;
            }
        }
        return result;
    }

    Quantity operand(const std::vector<const CssNode*>& items, std::size_t& at)
    {
        if (at >= items.size())
            return invalid();
        const CssNode& node = *items[at++];
        // A "(" block holds a nested calculation. The text check keeps "[" and "{" blocks out;
        // they fall through to value() and read as Invalid.
        if (node.token.type == CssToken::Type::Block && node.token.text == u"(") {
            Cursor cursor(node.children);
            const Quantity q = sum(cursor.untilComma());
            return cursor.atEnd() ? q : invalid();
        }
        // Identifiers inside a calculation go through constant(), so pi, e, infinity and nan work
        // here but not as a bare channel.
        if (node.token.type == CssToken::Type::Ident)
            return constant(node.token.text);
        return value(node);
    }

    const ChannelKeywords* m_keywords;
    // Counts the levels of math functions now open for this reader; function() checks it against
    // 32.
    int m_depth = 0;
};

// The reference range of a channel: what 100% means and what it accepts.
struct ChannelRule {
    // For example, 255 for rgb() levels, so 50% gives 127.5; 100 for hsl saturation; 0.4 for the
    // oklab axes.
    double percent = 1; // the value 100% stands for; 0 where no percentage
    bool number = true;
    // Allows an angle and a plain number, the latter taken as degrees.
    bool hue = false;
};

struct Parsed {
    Outcome outcome = Outcome::Invalid;
    // Meaningful only when outcome is Ok.
    SpaceColor color;
};

Parsed failedWith(Outcome outcome)
{
    return {outcome, {}};
}

struct SystemColor {
    std::u16string_view name;
    TColor color;
};

// As Chromium shows them on a light page.
constexpr std::array systemColors = {SystemColor{u"canvas", rgbColor(255, 255, 255)},
    SystemColor{u"canvastext", rgbColor(0, 0, 0)}, SystemColor{u"linktext", rgbColor(0, 0, 238)},
    SystemColor{u"visitedtext", rgbColor(85, 26, 139)}, SystemColor{u"activetext", rgbColor(255, 0, 0)}};

// Valid colours whose value follows the desktop or the browser.
constexpr std::array otherSystemColors = {u"accentcolor"sv, u"accentcolortext"sv, u"buttonborder"sv, u"buttonface"sv,
    u"buttontext"sv, u"field"sv, u"fieldtext"sv, u"graytext"sv, u"highlight"sv, u"highlighttext"sv, u"mark"sv,
    u"marktext"sv, u"selecteditem"sv, u"selecteditemtext"sv, u"activeborder"sv, u"activecaption"sv, u"appworkspace"sv,
    u"background"sv, u"buttonhighlight"sv, u"buttonshadow"sv, u"captiontext"sv, u"inactiveborder"sv,
    u"inactivecaption"sv, u"inactivecaptiontext"sv, u"infobackground"sv, u"infotext"sv, u"menu"sv, u"menutext"sv,
    u"scrollbar"sv, u"threeddarkshadow"sv, u"threedface"sv, u"threedhighlight"sv, u"threedlightshadow"sv,
    u"threedshadow"sv, u"window"sv, u"windowframe"sv, u"windowtext"sv, u"-webkit-link"sv, u"-webkit-activelink"sv,
    u"-webkit-focus-ring-color"sv, u"-internal-quirk-inherit"sv};

// Goes through srgbOf, then sets alpha. `transparent` is built as fromColorValue(0, 0).
SpaceColor fromColorValue(TColor color, double alpha = 1)
{
    SpaceColor c = srgbOf(color);
    c.alpha = alpha;
    return c;
}

// Keeps a reference to the context, which must outlive the reader. m_depth counts nested colours,
// such as a "from" origin or a color-mix() item.
class ColorReader {
public:
    explicit ColorReader(const CssColorContext& context)
        : m_context(context)
    {}

    // Exactly one non-blank node is allowed, so "red blue" is Invalid.
    Parsed value(std::span<const CssNode> nodes)
    {
        Cursor cursor(nodes);
        const CssNode* node = cursor.next();
        if (!node || !cursor.atEnd())
            return failedWith(Outcome::Invalid);
        return color(*node);
    }

    Parsed color(const CssNode& node)
    {
        // Colours nest at most 32 deep through from, color-mix() and light-dark(); deeper nesting
        // reads as Unresolved.
        if (++m_depth > 32) {
            --m_depth;
            return failedWith(Outcome::Unresolved);
        }
        Parsed parsed = readColor(node);
        --m_depth;
        return parsed;
    }

private:
    Parsed readColor(const CssNode& node)
    {
        const CssToken& t = node.token;
        switch (t.type) {
        case CssToken::Type::Hash: return hexColor(t.text);
        case CssToken::Type::Ident: return keyword(t.text);
        case CssToken::Type::Function: return function(node);
        // A Bad token reads as Unresolved rather than Invalid, so it never counts as proof that
        // the value holds no colour.
        case CssToken::Type::Bad: return failedWith(Outcome::Unresolved);
        default: return failedWith(Outcome::Invalid);
        }
    }

    // In the short forms, each digit is repeated by multiplying it by 17: "f" gives 255 and "8"
    // gives 136. The fourth or the last pair of digits is alpha over 255.
    static Parsed hexColor(QStringView digits)
    {
        const qsizetype size = digits.size();
        if (size != 3 && size != 4 && size != 6 && size != 8)
            return failedWith(Outcome::Invalid);
        std::array<int, 8> v{};
        for (qsizetype i = 0; i < size; ++i) {
            v[static_cast<std::size_t>(i)] = hexDigitValue(digits[i].unicode());
            if (v[static_cast<std::size_t>(i)] < 0)
                return failedWith(Outcome::Invalid);
        }
        if (size <= 4) {
            // For "#0f08": red 0, green 255, blue 0, alpha 8 × 17 / 255 ≈ 0.533.
            const double alpha = size == 4 ? v[3] * 17 / 255.0 : 1;
            return {Outcome::Ok, fromColorValue(rgbColor(v[0] * 17, v[1] * 17, v[2] * 17), alpha)};
        }
        const double alpha = size == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1;
        return {Outcome::Ok, fromColorValue(rgbColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]), alpha)};
    }

    Parsed keyword(QStringView name)
    {
        if (const auto named = namedCssColor(name))
            return {Outcome::Ok, fromColorValue(*named)};
        // Black with alpha 0.
        if (isAsciiKeyword(name, u"transparent"sv))
            return {Outcome::Ok, fromColorValue(0, 0)};
        if (isAsciiKeyword(name, u"currentcolor"sv)) {
            // currentcolor has a value only when the context supplies one; otherwise it is
            // Unresolved.
            if (m_context.currentColor)
                return {Outcome::Ok, *m_context.currentColor};
            return failedWith(Outcome::Unresolved);
        }
        for (const SystemColor& system : systemColors) {
            if (isAsciiKeyword(name, system.name)) {
                // The fixed values describe a light page, so in a dark scheme these names read as
                // Unresolved.
                if (m_context.darkScheme)
                    return failedWith(Outcome::Unresolved);
                return {Outcome::Ok, fromColorValue(system.color)};
            }
        }
        // A system name with no fixed value is still valid CSS, so it reads as Unresolved; any
        // other identifier is Invalid.
        for (std::u16string_view other : otherSystemColors) {
            if (isAsciiKeyword(name, other))
                return failedWith(Outcome::Unresolved);
        }
        return failedWith(Outcome::Invalid);
    }

    Parsed function(const CssNode& node)
    {
        const QStringView name = node.token.text;
        // Each function name is matched in any ASCII case. A name not listed here and not in the
        // list of substitutions below is Invalid.
        if (isAsciiKeyword(name, u"rgb"sv) || isAsciiKeyword(name, u"rgba"sv))
            return rgb(node);
        if (isAsciiKeyword(name, u"hsl"sv) || isAsciiKeyword(name, u"hsla"sv))
            return hslOrHwb(node, ColorSpace::Hsl);
        if (isAsciiKeyword(name, u"hwb"sv))
            return hslOrHwb(node, ColorSpace::Hwb);
        if (isAsciiKeyword(name, u"lab"sv))
            return labLike(node, ColorSpace::Lab);
        if (isAsciiKeyword(name, u"lch"sv))
            return labLike(node, ColorSpace::Lch);
        if (isAsciiKeyword(name, u"oklab"sv))
            return labLike(node, ColorSpace::Oklab);
        if (isAsciiKeyword(name, u"oklch"sv))
            return labLike(node, ColorSpace::Oklch);
        if (isAsciiKeyword(name, u"color"sv))
            return colorFunction(node);
        if (isAsciiKeyword(name, u"color-mix"sv))
            return colorMix(node);
        if (isAsciiKeyword(name, u"light-dark"sv))
            return lightDark(node);
        if (isAsciiKeyword(name, u"contrast-color"sv))
            return contrastColor(node);
        // Substitutions left in the value say it cannot be known here.
        for (std::u16string_view later : {u"var"sv, u"env"sv, u"attr"sv, u"if"sv, u"device-cmyk"sv})
            if (isAsciiKeyword(name, later))
                return failedWith(Outcome::Unresolved);
        return failedWith(Outcome::Invalid);
    }

    // The origin of a relative colour, after "from", in `space`.
    std::optional<Parsed> relativeOrigin(Cursor& cursor, ColorSpace space, ChannelKeywords& keywords)
    {
        // nullopt means there is no "from", and the cursor has not moved. A Parsed means "from"
        // and the origin were consumed, and the caller must check its outcome first.
        if (!cursor.takeIdent(u"from"sv))
            return std::nullopt;
        const CssNode* origin = cursor.next();
        if (!origin)
            return failedWith(Outcome::Invalid);
        Parsed parsed = color(*origin);
        if (parsed.outcome != Outcome::Ok)
            return parsed;
        // The origin is converted into this function's space. Its "none" channels become 0 as
        // keywords, while the converted colour keeps its flags.
        const SpaceColor converted = convertColor(parsed.color, space);
        for (std::size_t i = 0; i < 3; ++i)
            keywords.values[i] = converted.none[i] ? 0 : converted.c[i];
        keywords.alpha = converted.alphaNone ? 0 : converted.alpha;
        return Parsed{Outcome::Ok, converted};
    }

    // One channel: a number, a percentage, a hue angle, "none", a channel
    // keyword or a calculation.
    static Quantity channel(const CssNode* node, const ChannelRule& rule, const ChannelKeywords* keywords)
    {
        if (!node)
            return invalid();
        // "none" reads as 0 with the flag set. The comma syntax turns it down before calling here.
        if (isIdent(*node, u"none"sv)) {
            Quantity q = quantity(Type::Number, 0);
            q.none = true;
            return q;
        }
        MathReader math(keywords);
        Quantity q = math.value(*node);
        if (q.outcome != Outcome::Ok)
            return q;
        // A calculation that ends in NaN reads as 0 for the channel, for example calc(nan).
        if (std::isnan(q.value))
            q.value = 0;
        switch (q.type) {
        case Type::Number:
            if (!rule.number && !rule.hue)
                return invalid();
            break;
        case Type::Percentage:
            if (rule.percent == 0)
                return invalid();
            // Scaled by the rule: 50% is 127.5 in rgb(), 50 for lab lightness, and 0.2 on an oklab
            // axis.
            q.value = q.value * rule.percent / 100;
            q.type = Type::Number;
            break;
        case Type::Angle:
            if (!rule.hue)
                return invalid();
            // MathReader already gives angles in degrees, so only the type changes.
            q.type = Type::Number;
            break;
        }
        return q;
    }

    static Quantity alphaChannel(const CssNode* node, const ChannelKeywords* keywords)
    {
        // Here 100% means 1, and the result is clamped, so 50% gives 0.5, and 1.5 and 150% both
        // give 1.
        Quantity q = channel(node, ChannelRule{1, true, false}, keywords);
        if (q.outcome == Outcome::Ok)
            q.value = std::clamp(q.value, 0.0, 1.0);
        return q;
    }

    // The three channels and "/ alpha" of the modern syntax, into `color`.
    Outcome modernChannels(
        Cursor& cursor, const std::array<ChannelRule, 3>& rules, const ChannelKeywords* keywords, SpaceColor& color)
    {
        // All three channels are read even after one fails, so the worst outcome is kept; a
        // missing node gives Invalid. With no "/", alpha is the origin's alpha for a relative
        // colour and 1 otherwise.
        Outcome outcome = Outcome::Ok;
        for (std::size_t i = 0; i < 3; ++i) {
            const Quantity q = channel(cursor.next(), rules[i], keywords);
            outcome = worse(outcome, q.outcome);
            color.c[i] = q.value;
            color.none[i] = q.none;
        }
        color.alpha = keywords ? keywords->alpha : 1;
        color.alphaNone = false;
        if (cursor.take(u'/')) {
            const Quantity a = alphaChannel(cursor.next(), keywords);
            outcome = worse(outcome, a.outcome);
            color.alpha = a.value;
            color.alphaNone = a.none;
        }
        // Anything after the channels and alpha, such as a comma or a fourth channel, is Invalid.
        if (!cursor.atEnd())
            return Outcome::Invalid;
        return outcome;
    }

    Parsed rgb(const CssNode& node)
    {
        Cursor cursor(node.children);
        // Only the names are given here; relativeOrigin fills in the values.
        ChannelKeywords keywords{{u"r"sv, u"g"sv, u"b"sv}};
        SpaceColor color;
        color.space = ColorSpace::Srgb;
        if (const auto origin = relativeOrigin(cursor, ColorSpace::Srgb, keywords)) {
            if (origin->outcome != Outcome::Ok)
                return *origin;
            // The origin's sRGB channels are 0 to 1. Multiplying by 255 lets r in rgb(from red r g
            // b) mean 255, the same as a written level.
            for (double& v : keywords.values)
                v *= 255;
            const Outcome outcome = modernChannels(cursor, rgbRules(), &keywords, color);
            return finishRgb(outcome, color);
        }
        const CssNode* first = cursor.peek();
        if (!first)
            return failedWith(Outcome::Invalid);
        // The comma syntax: all numbers or all percentages, no "none".
        Cursor probe = cursor;
        // The probe is a copy, so looking for a comma after the first item leaves the real cursor
        // in place. A comma selects the comma syntax.
        probe.next();
        if (probe.take(u',')) {
            std::optional<Type> kind;
            const Outcome outcome =
                legacyChannels(cursor, color, [&kind](std::size_t, const Quantity& q) -> std::optional<double> {
                    // The first channel fixes the kind, and every later one must match it, so
                    // rgb(255, 50%, 0) is Invalid. An angle is never accepted.
                    if (q.type == Type::Angle || (kind && *kind != q.type))
                        return std::nullopt;
                    kind = q.type;
                    const double value = std::isnan(q.value) ? 0 : q.value;
                    // A percentage becomes a level: 100% gives 255.
                    return q.type == Type::Percentage ? value * 255 / 100 : value;
                });
            return finishRgb(outcome, color);
        }
        return finishRgb(modernChannels(cursor, rgbRules(), nullptr, color), color);
    }

    // The comma syntax rgb() and hsl() keep: three channels and an optional
    // alpha, each given, none of them "none". `accept` checks a channel's
    // type and gives its value, or nothing when the type is wrong.
    template <typename Accept> static Outcome legacyChannels(Cursor& cursor, SpaceColor& color, Accept accept)
    {
        // Structural errors, such as a missing comma or "none", return Invalid at once. A value
        // that is merely Unresolved leaves c[i] unwritten but keeps reading, so a later syntax
        // error can still make the result Invalid.
        Outcome outcome = Outcome::Ok;
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0 && !cursor.take(u','))
                return Outcome::Invalid;
            const CssNode* part = cursor.next();
            if (!part || isIdent(*part, u"none"sv))
                return Outcome::Invalid;
            MathReader math(nullptr);
            const Quantity q = math.value(*part);
            if (q.outcome == Outcome::Ok) {
                // `accept` sees only Ok quantities, and nullopt from it means the type is wrong
                // for that channel.
                const std::optional<double> value = accept(i, q);
                if (!value)
                    return Outcome::Invalid;
                color.c[i] = *value;
            }
            outcome = worse(outcome, q.outcome);
        }
        // The alpha after a third comma is optional; "none" is turned down here too.
        if (cursor.take(u',')) {
            const CssNode* part = cursor.next();
            if (!part || isIdent(*part, u"none"sv))
                return Outcome::Invalid;
            const Quantity a = alphaChannel(part, nullptr);
            outcome = worse(outcome, a.outcome);
            color.alpha = a.value;
        }
        if (!cursor.atEnd())
            return Outcome::Invalid;
        return outcome;
    }

    static std::array<ChannelRule, 3> rgbRules()
    {
        // Levels accept numbers, and 100% means 255.
        const ChannelRule level{255, true, false};
        return {level, level, level};
    }

    // rgb() keeps its levels within 0 to 255.
    static Parsed finishRgb(Outcome outcome, SpaceColor color)
    {
        if (outcome != Outcome::Ok)
            return failedWith(outcome);
        // Clamped to 0 to 255, then scaled to 0 to 1: 300 gives 1, -5 gives 0, and 127.5 gives
        // 0.5.
        for (double& v : color.c)
            v = std::clamp(v, 0.0, 255.0) / 255;
        return {Outcome::Ok, color};
    }

    Parsed hslOrHwb(const CssNode& node, ColorSpace space)
    {
        const bool hsl = space == ColorSpace::Hsl;
        Cursor cursor(node.children);
        ChannelKeywords keywords{hsl ? std::array{u"h"sv, u"s"sv, u"l"sv} : std::array{u"h"sv, u"w"sv, u"b"sv}};
        SpaceColor color;
        color.space = space;
        // The hue takes numbers or angles, not percentages. The other two channels treat 50% and a
        // plain 50 alike.
        const std::array<ChannelRule, 3> rules = {
            ChannelRule{0, true, true}, ChannelRule{100, true, false}, ChannelRule{100, true, false}};
        if (const auto origin = relativeOrigin(cursor, space, keywords)) {
            if (origin->outcome != Outcome::Ok)
                return *origin;
            return finishHsl(modernChannels(cursor, rules, &keywords, color), color, true);
        }
        Cursor probe = cursor;
        probe.next();
        // Only hsl() has the comma syntax. An hwb() with commas goes to modernChannels, where the
        // comma node reads as an Invalid channel.
        if (hsl && probe.take(u',')) {
            // The comma syntax: a hue, then two percentages.
            const Outcome outcome =
                legacyChannels(cursor, color, [](std::size_t i, const Quantity& q) -> std::optional<double> {
                    // The hue must not be a percentage, while saturation and lightness must be.
                    const bool fits = i == 0 ? q.type != Type::Percentage : q.type == Type::Percentage;
                    if (!fits)
                        return std::nullopt;
                    return std::isnan(q.value) ? 0 : q.value;
                });
            return finishHsl(outcome, color, false);
        }
        return finishHsl(modernChannels(cursor, rules, nullptr, color), color, false);
    }

    // Written channels are clamped; a relative colour's are not, so one
    // from a colour outside sRGB stays where it was.
    static Parsed finishHsl(Outcome outcome, SpaceColor color, bool relative)
    {
        if (outcome != Outcome::Ok)
            return failedWith(outcome);
        if (!relative) {
            // Only the second and third channels are clamped, to 0 to 100; the hue is left
            // unwrapped.
            color.c[1] = std::clamp(color.c[1], 0.0, 100.0);
            color.c[2] = std::clamp(color.c[2], 0.0, 100.0);
        }
        return {Outcome::Ok, color};
    }

    Parsed labLike(const CssNode& node, ColorSpace space)
    {
        Cursor cursor(node.children);
        const bool polar = space == ColorSpace::Lch || space == ColorSpace::Oklch;
        const bool ok = space == ColorSpace::Oklab || space == ColorSpace::Oklch;
        ChannelKeywords keywords{polar ? std::array{u"l"sv, u"c"sv, u"h"sv} : std::array{u"l"sv, u"a"sv, u"b"sv}};
        const double lightness = ok ? 1 : 100;
        // The value 100% stands for on the second and third axes: 125 for lab, 150 for lch chroma,
        // and 0.4 for oklab and oklch. For example, lab(50% 100% 0) gives L 50 and a 125.
        const double axis = ok ? 0.4 : (polar ? 150 : 125);
        std::array<ChannelRule, 3> rules = {
            ChannelRule{lightness, true, false}, ChannelRule{axis, true, false}, ChannelRule{axis, true, false}};
        // The third channel of a polar space is a hue, which takes no percentage.
        if (polar)
            rules[2] = ChannelRule{0, true, true};
        SpaceColor color;
        color.space = space;
        if (const auto origin = relativeOrigin(cursor, space, keywords)) {
            if (origin->outcome != Outcome::Ok)
                return *origin;
            return finishLab(modernChannels(cursor, rules, &keywords, color), color);
        }
        return finishLab(modernChannels(cursor, rules, nullptr, color), color);
    }

    static Parsed finishLab(Outcome outcome, SpaceColor color)
    {
        if (outcome != Outcome::Ok)
            return failedWith(outcome);
        const bool ok = color.space == ColorSpace::Oklab || color.space == ColorSpace::Oklch;
        // Lightness is clamped to 0 to 1 or 0 to 100. For a polar space, chroma is floored at 0
        // and the hue is left unbounded; a and b are never bounded.
        color.c[0] = std::clamp(color.c[0], 0.0, ok ? 1.0 : 100.0);
        if (color.space == ColorSpace::Lch || color.space == ColorSpace::Oklch)
            color.c[1] = std::max(color.c[1], 0.0);
        return {Outcome::Ok, color};
    }

    // "from" is read here by hand, not through relativeOrigin, because the target space is only
    // named after the origin.
    Parsed colorFunction(const CssNode& node)
    {
        Cursor cursor(node.children);
        std::optional<Parsed> origin;
        const CssNode* first = cursor.peek();
        ChannelKeywords keywords;
        SpaceColor originColor;
        if (first && isIdent(*first, u"from"sv)) {
            cursor.next();
            const CssNode* source = cursor.next();
            if (!source)
                return failedWith(Outcome::Invalid);
            const Parsed parsed = color(*source);
            if (parsed.outcome != Outcome::Ok)
                return parsed;
            originColor = parsed.color;
            origin = parsed;
        }
        const CssNode* spaceName = cursor.next();
        if (!spaceName || spaceName->token.type != CssToken::Type::Ident)
            return failedWith(Outcome::Invalid);
        // The name is lowercased for the lookup. The view reads the QString's UTF-16 buffer, which
        // stays valid while `lower` lives.
        QString lower = spaceName->token.text.toString().toLower();
        const auto space = predefinedSpace(std::u16string_view(
            reinterpret_cast<const char16_t*>(lower.utf16()), static_cast<std::size_t>(lower.size())));
        if (!space)
            return failedWith(Outcome::Invalid);
        const bool xyz = *space == ColorSpace::XyzD50 || *space == ColorSpace::XyzD65;
        keywords.names = xyz ? std::array{u"x"sv, u"y"sv, u"z"sv} : std::array{u"r"sv, u"g"sv, u"b"sv};
        if (origin) {
            const SpaceColor converted = convertColor(originColor, *space);
            for (std::size_t i = 0; i < 3; ++i)
                keywords.values[i] = converted.none[i] ? 0 : converted.c[i];
            keywords.alpha = converted.alphaNone ? 0 : converted.alpha;
        }
        SpaceColor color;
        color.space = *space;
        // Each channel accepts numbers, and 100% means 1.
        const ChannelRule unit{1, true, false};
        // Channel keywords are passed only when an origin was given.
        const Outcome outcome = modernChannels(cursor, {unit, unit, unit}, origin ? &keywords : nullptr, color);
        if (outcome != Outcome::Ok)
            return failedWith(outcome);
        return {Outcome::Ok, color};
    }

    Parsed colorMix(const CssNode& node)
    {
        Cursor cursor(node.children);
        // Without "in <space>", the mix is done in Oklab.
        ColorSpace space = ColorSpace::Oklab;
        enum class HueMethod { Shorter, Longer, Increasing, Decreasing } method = HueMethod::Shorter;
        if (cursor.takeIdent(u"in"sv)) {
            const CssNode* name = cursor.next();
            if (!name || name->token.type != CssToken::Type::Ident)
                return failedWith(Outcome::Invalid);
            const QString lower = name->token.text.toString().toLower();
            const auto found = interpolationSpace(std::u16string_view(
                reinterpret_cast<const char16_t*>(lower.utf16()), static_cast<std::size_t>(lower.size())));
            if (!found)
                return failedWith(Outcome::Invalid);
            space = *found;
            const std::array methods = {u"shorter"sv, u"longer"sv, u"increasing"sv, u"decreasing"sv};
            for (std::size_t i = 0; i < methods.size(); ++i) {
                if (cursor.takeIdent(methods[i])) {
                    // A hue method is allowed only for a space with a hue channel and must be
                    // followed by "hue", as in "in hsl longer hue,". Naming the space alone also
                    // works.
                    if (hueIndex(space) < 0 || !cursor.takeIdent(u"hue"sv))
                        return failedWith(Outcome::Invalid);
                    method = static_cast<HueMethod>(i);
                    break;
                }
            }
            if (!cursor.take(u','))
                return failedWith(Outcome::Invalid);
        }
        struct Item {
            SpaceColor color;
            std::optional<double> percent;
        };
        std::array<Item, 2> items;
        Outcome outcome = Outcome::Ok;
        for (std::size_t i = 0; i < 2; ++i) {
            if (i > 0 && !cursor.take(u','))
                return failedWith(Outcome::Invalid);
            const std::span<const CssNode> part = cursor.untilComma();
            std::optional<Parsed> colorPart;
            // Within one item, the colour and the percentage may come in either order, so "red
            // 30%" and "30% red" read alike.
            for (const CssNode& piece : part) {
                if (isBlank(piece))
                    continue;
                MathReader math(nullptr);
                // A percentage or a math function such as calc(20%) is read as a weight; a colour
                // function name sends the piece to color() instead.
                const Quantity q = piece.token.type == CssToken::Type::Percentage
                        || (piece.token.type == CssToken::Type::Function && !isColorFunctionName(piece.token.text))
                    ? math.value(piece)
                    : Quantity{};
                if (q.outcome != Outcome::Invalid || piece.token.type == CssToken::Type::Percentage) {
                    // A second weight in one item, or a weight that reads as Invalid, makes the
                    // mix Invalid.
                    if (items[i].percent || q.outcome == Outcome::Invalid)
                        return failedWith(Outcome::Invalid);
                    if (q.outcome == Outcome::Unresolved) {
                        outcome = worse(outcome, q.outcome);
                        // An Unresolved weight is filled with 50 so that reading continues, but
                        // the outcome check after the loop discards the result.
                        items[i].percent = 50;
                        continue;
                    }
                    // A weight must be a percentage from 0 to 100.
                    if (q.type != Type::Percentage || q.value < 0 || q.value > 100)
                        return failedWith(Outcome::Invalid);
                    items[i].percent = q.value;
                    continue;
                }
                if (colorPart)
                    return failedWith(Outcome::Invalid);
                colorPart = color(piece);
            }
            if (!colorPart)
                return failedWith(Outcome::Invalid);
            if (colorPart->outcome == Outcome::Invalid)
                return failedWith(Outcome::Invalid);
            outcome = worse(outcome, colorPart->outcome);
            items[i].color = colorPart->color;
        }
        if (!cursor.atEnd())
            return failedWith(Outcome::Invalid);
        if (outcome != Outcome::Ok)
            return failedWith(outcome);

        // When neither weight is given, each is 50. With one given as p, the other is 100 - p, so
        // "red 30%, blue" is 30 and 70.
        double p1 = items[0].percent.value_or(items[1].percent ? 100 - *items[1].percent : 50);
        double p2 = items[1].percent.value_or(100 - p1);
        const double sum = p1 + p2;
        double alphaScale = 1;
        // Both weights at 0 give the first colour in the mixing space with alpha 0.
        if (sum == 0) {
            SpaceColor none = convertColor(items[0].color, space);
            none.alpha = 0;
            return {Outcome::Ok, none};
        }
        // Weights that do not add up to 100 are normalised. Below 100, alpha is also scaled: 20%
        // and 20% give 0.5 each and alphaScale 0.4. At 80% and 80%, the weights become 0.5 each
        // and alpha is unchanged.
        if (sum != 100) {
            p1 /= sum;
            p2 /= sum;
            if (sum < 100)
                alphaScale = sum / 100;
        } else {
            p1 /= 100;
            p2 /= 100;
        }
        SpaceColor a = convertColor(items[0].color, space);
        SpaceColor b = convertColor(items[1].color, space);
        // A missing component takes the other colour's.
        for (std::size_t i = 0; i < 3; ++i) {
            // A "none" channel takes the other colour's value; when both are "none", the values
            // stay and the result keeps the flag.
            if (a.none[i] && !b.none[i])
                a.c[i] = b.c[i];
            else if (b.none[i] && !a.none[i])
                b.c[i] = a.c[i];
        }
        const bool bothAlphaNone = a.alphaNone && b.alphaNone;
        if (a.alphaNone && !b.alphaNone)
            a.alpha = b.alpha;
        else if (b.alphaNone && !a.alphaNone)
            b.alpha = a.alpha;
        const int hue = hueIndex(space);
        if (hue >= 0) {
            const auto h = static_cast<std::size_t>(hue);
            double& h1 = a.c[h];
            double& h2 = b.c[h];
            // Both hues are first brought into 0 to 360: -30 becomes 330.
            h1 = std::fmod(h1, 360.0) + (std::fmod(h1, 360.0) < 0 ? 360 : 0);
            h2 = std::fmod(h2, 360.0) + (std::fmod(h2, 360.0) < 0 ? 360 : 0);
            const double d = h2 - h1;
            switch (method) {
            case HueMethod::Shorter:
                // Shorter: for hues 10 and 350, d = 340, so h1 becomes 370, and the 50% mix is
                // 360, across red rather than through cyan.
                if (d > 180)
                    h1 += 360;
                else if (d < -180)
                    h2 += 360;
                break;
            case HueMethod::Longer:
                // Longer: for hues 10 and 50, h1 becomes 370, so the 50% mix is 210, going the
                // long way round.
                if (d > 0 && d < 180)
                    h1 += 360;
                else if (d > -180 && d <= 0)
                    h2 += 360;
                break;
            case HueMethod::Increasing:
                if (d < 0)
                    h2 += 360;
                break;
            case HueMethod::Decreasing:
                if (d > 0)
                    h1 += 360;
                break;
            }
        }
        // Alpha is mixed linearly, before alphaScale applies.
        const double alpha = a.alpha * p1 + b.alpha * p2;
        SpaceColor mixed;
        mixed.space = space;
        for (std::size_t i = 0; i < 3; ++i) {
            mixed.none[i] = a.none[i] && b.none[i];
            // The hue is interpolated directly. Other channels are premultiplied by alpha and
            // divided back, so a fully transparent colour adds nothing to them; when both alphas
            // are 0, a plain weighted average is used.
            if (static_cast<int>(i) == hue)
                mixed.c[i] = a.c[i] * p1 + b.c[i] * p2;
            else if (alpha == 0)
                mixed.c[i] = a.c[i] * p1 + b.c[i] * p2;
            else
                mixed.c[i] = (a.c[i] * a.alpha * p1 + b.c[i] * b.alpha * p2) / alpha;
        }
        mixed.alpha = alpha * alphaScale;
        mixed.alphaNone = bothAlphaNone;
        return {Outcome::Ok, mixed};
    }

    // Decides which functions in a mix item are read as colours rather than weights. var() and the
    // other substitutions are included, so they reach color() and read as Unresolved.
    static bool isColorFunctionName(QStringView name)
    {
        for (std::u16string_view color : {u"rgb"sv, u"rgba"sv, u"hsl"sv, u"hsla"sv, u"hwb"sv, u"lab"sv, u"lch"sv,
                 u"oklab"sv, u"oklch"sv, u"color"sv, u"color-mix"sv, u"light-dark"sv, u"contrast-color"sv,
                 u"device-cmyk"sv, u"var"sv, u"env"sv, u"attr"sv, u"if"sv})
            if (isAsciiKeyword(name, color))
                return true;
        return false;
    }

    // Both branches must parse as one colour, even the one not chosen. Only the chosen branch's
    // outcome is returned, so Unresolved on the other side does not matter.
    Parsed lightDark(const CssNode& node)
    {
        Cursor cursor(node.children);
        const Parsed light = value(cursor.untilComma());
        if (!cursor.take(u','))
            return failedWith(Outcome::Invalid);
        const Parsed dark = value(cursor.untilComma());
        if (!cursor.atEnd() || light.outcome == Outcome::Invalid || dark.outcome == Outcome::Invalid)
            return failedWith(Outcome::Invalid);
        return m_context.darkScheme ? dark : light;
    }

    // White or black, whichever stands out more against the colour.
    Parsed contrastColor(const CssNode& node)
    {
        // The argument must be a single colour. It is compared as shown on screen, and a tie picks
        // white.
        const Parsed base = value(node.children);
        if (base.outcome != Outcome::Ok)
            return base;
        const TColor shown = screenColor(base.color);
        const bool white = contrast::ratio(shown, clWhite) >= contrast::ratio(shown, clBlack);
        return {Outcome::Ok, fromColorValue(white ? clWhite : clBlack)};
    }

    const CssColorContext& m_context;
    int m_depth = 0;
};

// Invalid falls out of the switch to a default-constructed result.
CssColorRead finish(const Parsed& parsed)
{
    switch (parsed.outcome) {
    case Outcome::Ok: return {Status::Color, parsed.color};
    case Outcome::Unresolved: return {Status::Unresolved, {}};
    case Outcome::Invalid: break;
    }
    return {};
}

} // namespace

CssColorRead readCssColor(std::span<const CssNode> value, const CssColorContext& context)
{
    ColorReader reader(context);
    return finish(reader.value(value));
}

// Nesting the tokeniser found too deep reads as Unresolved, not Invalid.
CssColorRead readCssColor(QStringView value, const CssColorContext& context)
{
    bool tooDeep = false;
    const std::vector<CssNode> nodes = cssComponents(value, tooDeep);
    if (tooDeep)
        return {Status::Unresolved, {}};
    return readCssColor(nodes, context);
}

// Only the Color status gives a value; both Unresolved and Invalid give nullopt. The colour read
// is passed with `under` to compositeOver for the final value.
std::optional<TColor> typedCssColor(QStringView value, TColor under)
{
    const CssColorRead read = readCssColor(value);
    if (read.status != Status::Color)
        return std::nullopt;
    return compositeOver(read.color, under);
}
