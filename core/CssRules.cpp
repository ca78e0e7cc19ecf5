// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssRules.h"

#include "core/AsciiText.h"
#include "core/ColorSpaces.h"
#include "core/CssColorReader.h"
#include "core/CssConditions.h"
#include "core/CssTokens.h"
#include "core/Scheme.h"
#include "core/TextScan.h"

#include <QString>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Everything else in a sheet is passed over: only these open or close a
// block, a string, a comment or a declaration.
qsizetype nextSyntax(QStringView text, qsizetype from)
{
    return findAnyOf<u'/', u'"', u'\'', u'\\', u'(', u')', u'[', u']', u'{', u'}', u';', u':'>(text, from);
}

enum class Syntax : unsigned char { Plain, Slash, Quote, Escape, Token };

constexpr std::array<Syntax, 128> syntaxTable = [] {
    std::array<Syntax, 128> table{};
    table[u'/'] = Syntax::Slash;
    table[u'"'] = table[u'\''] = Syntax::Quote;
    table[u'\\'] = Syntax::Escape;
    for (char16_t c : {u'(', u')', u'[', u']', u'{', u'}', u';', u':'})
        table[c] = Syntax::Token;
    return table;
}();

Syntax syntaxOf(char16_t c)
{
    return c < 128 ? syntaxTable[c] : Syntax::Plain;
}

bool startsComment(QStringView text, qsizetype at)
{
    return text[at] == u'/' && at + 1 < text.size() && text[at + 1] == u'*';
}

qsizetype commentEnd(QStringView text, qsizetype at)
{
    const qsizetype close = text.indexOf(u"*/", at + 2);
    return close < 0 ? text.size() : close + 2;
}

// A string ends at its own quote, before a line break, or at the end.
qsizetype stringEnd(QStringView text, qsizetype at)
{
    const char16_t quote = text[at].unicode();
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == quote)
            return i + 1;
        if (c == u'\n' || c == u'\r' || c == u'\f')
            return i;
        if (c == u'\\')
            ++i;
    }
    return text.size();
}

// Where reading goes on after a comment, string or escape that starts at
// `at`; `at` itself when none does.
qsizetype afterOpaque(QStringView text, qsizetype at, bool& comment)
{
    const char16_t c = text[at].unicode();
    if (c == u'/') {
        if (!startsComment(text, at))
            return at;
        comment = true;
        return commentEnd(text, at);
    }
    if (c == u'"' || c == u'\'')
        return stringEnd(text, at);
    if (c == u'\\')
        return std::min(at + 2, text.size());
    return at;
}

char16_t closerOf(char16_t c)
{
    switch (c) {
    case u'(': return u')';
    case u'[': return u']';
    case u'{': return u'}';
    default: return 0;
    }
}

// The text with every comment turned into as many blanks, so that positions
// in it are still positions in the sheet; written into `copy`.
QStringView withoutComments(QStringView text, QString& copy)
{
    copy.resize(text.size());
    std::copy(text.begin(), text.end(), copy.begin());
    bool comment = false;
    for (qsizetype i = 0; i < copy.size();) {
        if (startsComment(copy, i)) {
            const qsizetype end = commentEnd(copy, i);
            std::fill(copy.begin() + i, copy.begin() + end, u' ');
            i = end;
            continue;
        }
        const qsizetype next = afterOpaque(copy, i, comment);
        i = next > i ? next : i + 1;
    }
    return copy;
}

// How much of the text is what may stand before a rule: blanks, comments,
// and the "<!--" and "-->" a style element may hold.
qsizetype leadingFillerLength(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const char16_t c = text[at].unicode();
        if (isAsciiBlank(c))
            ++at;
        else if (c == u'/' && startsComment(text, at))
            at = commentEnd(text, at);
        else if (c == u'<' && text.sliced(at).startsWith(u"<!--"))
            at += 4;
        else if (c == u'-' && text.sliced(at).startsWith(u"-->"))
            at += 3;
        else
            break;
    }
    return at;
}

// The brackets open around the reading position, innermost last; runs of
// the same bracket are kept as a count, so "((((" of any length is one entry.
class Brackets {
public:
    void reset(char16_t closer)
    {
        m_runs.assign(1, {closer, 1});
        m_depth = 1;
        m_innermost = closer;
    }
    void push(char16_t closer, qsizetype count = 1)
    {
        if (closer != m_innermost) {
            m_runs.push_back({closer, 0});
            m_innermost = closer;
        }
        m_runs.back().count += count;
        m_depth += count;
    }
    void pop()
    {
        if (--m_runs.back().count == 0) {
            m_runs.pop_back();
            m_innermost = m_runs.empty() ? 0 : m_runs.back().closer;
        }
        --m_depth;
    }
    char16_t innermost() const { return m_innermost; }
    qsizetype depth() const { return m_depth; }

private:
    struct Run {
        char16_t closer;
        qsizetype count;
    };
    std::vector<Run> m_runs;
    qsizetype m_depth = 0;
    char16_t m_innermost = 0;
};

// Blocks nested deeper than this are passed over whole.
constexpr int maxNesting = 32;
// A value that grows past this through var() is not worked out.
constexpr qsizetype maxSubstitutedLength = 1 << 16;

// "all" sets every property but the custom ones to a CSS-wide keyword.
enum class Property : unsigned char { Color, BackgroundColor, Background, Custom, ColorScheme, All };

// A declaration for one of the elements, kept as where its text lies so
// that only the winners are read.
struct Declaration {
    TextSpan name;
    TextSpan value;
    qsizetype order = 0;
    int specificity = 0;
    int layer = 0;
    bool comment = false;
    bool important = false;
    bool inlineStyle = false;
    Property property = Property::Color;
};

// A layer of @layer; 0 is the styles outside any layer.
struct Layer {
    int parent = 0;
    QString name;
    std::vector<int> children;
};

// A plain hash of the characters: maps keyed by text of the sheet itself,
// with no copy of it made for each look-up.
struct TextHash {
    std::size_t operator()(QStringView text) const noexcept
    {
        std::size_t hash = 1469598103934665603u;
        for (QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211u;
        }
        return hash;
    }
};
template <typename T> using TextMap = std::unordered_map<QStringView, T, TextHash>;

bool isCustomName(QStringView name)
{
    return name.size() >= 2 && name[0] == u'-' && name[1] == u'-';
}

bool holdsFunction(const std::vector<CssNode>& nodes, std::u16string_view lower)
{
    for (const CssNode& node : nodes) {
        if (isFunction(node, lower))
            return true;
        if (!node.children.empty() && holdsFunction(node.children, lower))
            return true;
    }
    return false;
}

bool holdsSubstitution(const std::vector<CssNode>& nodes)
{
    return holdsFunction(nodes, u"var"sv) || holdsFunction(nodes, u"env"sv) || holdsFunction(nodes, u"attr"sv);
}

constexpr std::array wideKeywords = {u"inherit"sv, u"initial"sv, u"unset"sv, u"revert"sv, u"revert-layer"sv};

std::optional<std::u16string_view> wideKeyword(const std::vector<CssNode>& nodes)
{
    const CssNode* only = nullptr;
    for (const CssNode& node : nodes) {
        if (isBlank(node))
            continue;
        if (only)
            return std::nullopt;
        only = &node;
    }
    if (!only)
        return std::nullopt;
    for (std::u16string_view keyword : wideKeywords) {
        if (isIdent(*only, keyword))
            return keyword;
    }
    return std::nullopt;
}

// The colour the background shorthand sets: the one in its last layer, or
// transparent when it names none. Invalid when a colour stands elsewhere.
// An image in a background layer: url(), a gradient, image-set() and the like.
bool isImage(const CssNode& node)
{
    if (node.token.type != CssToken::Type::Function)
        return false;
    const QStringView name = node.token.text;
    return isAsciiKeyword(name, u"url"sv) || isAsciiKeyword(name, u"image"sv) || isAsciiKeyword(name, u"image-set"sv)
        || isAsciiKeyword(name, u"-webkit-image-set"sv) || isAsciiKeyword(name, u"cross-fade"sv)
        || isAsciiKeyword(name, u"element"sv) || isAsciiKeyword(name, u"paint"sv)
        || name.endsWith(u"gradient", Qt::CaseInsensitive);
}

std::optional<std::vector<CssNode>> shorthandColor(const std::vector<CssNode>& nodes, bool& invalid, bool& image)
{
    std::vector<std::vector<const CssNode*>> layers(1);
    for (const CssNode& node : nodes) {
        if (node.token.type == CssToken::Type::Comma)
            layers.emplace_back();
        else if (!isBlank(node))
            layers.back().push_back(&node);
    }
    std::optional<std::vector<CssNode>> found;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].empty()) {
            invalid = true;
            return std::nullopt;
        }
        for (const CssNode* part : layers[layer]) {
            image = image || isImage(*part);
            const CssColorRead read = readCssColor(std::span(part, 1));
            if (read.status == CssColorRead::Status::Invalid)
                continue;
            if (layer != layers.size() - 1 || found) {
                invalid = true;
                return std::nullopt;
            }
            found = std::vector<CssNode>{*part};
        }
    }
    return found;
}

// Whether Chromium takes a declaration in @supports: the colour properties
// are read; any other standard property is taken to be known.
bool declarationSupported(QStringView property, QStringView value)
{
    if (isCustomName(property))
        return true;
    if (isAsciiKeyword(property, u"color"sv) || isAsciiKeyword(property, u"background-color"sv)) {
        bool tooDeep = false;
        const std::vector<CssNode> nodes = cssComponents(value, tooDeep);
        if (tooDeep || holdsSubstitution(nodes) || wideKeyword(nodes))
            return true;
        return readCssColor(nodes).status != CssColorRead::Status::Invalid;
    }
    return !value.isEmpty();
}

// What the cascade gives one property of one element.
struct Outcome {
    enum class Kind { NotSet, Known, Unresolved } kind = Kind::NotSet;
    SpaceColor color;
    TextSpan span;
};

Outcome known(const SpaceColor& color, TextSpan span)
{
    return {Outcome::Kind::Known, color, span};
}

Outcome unresolvedOutcome()
{
    return {Outcome::Kind::Unresolved, {}, {}};
}

class SheetReader {
public:
    SheetReader(QStringView text, const PageTags& tags)
        : m_whole(text)
        , m_tags(tags)
    {
        m_layers.push_back({});
    }

    // Reads one style sheet lying at `span` in the text.
    void readSheet(TextSpan span);
    // The declarations of a style="" attribute on the body.
    void readInlineStyle(TextSpan span);
    bool sawRule() const { return m_sawRule; }

    CssScheme scheme(
        const std::array<std::optional<CssSchemeColor>, 4>& hints, const std::array<bool, 4>& unknownHints);

private:
    struct Scope {
        const SelectorMatch* match = nullptr; // the enclosing style rule
        int layer = 0;
        int depth = 0;
        bool inlineStyle = false;
    };

    Q_ALWAYS_INLINE char16_t nextToken(qsizetype& at, bool& comment) const;
    qsizetype skipBlock(qsizetype at);
    qsizetype readRules(qsizetype at, const Scope& scope);
    qsizetype readBlock(qsizetype at, const Scope& scope);
    qsizetype rule(QStringView prelude, qsizetype blockStart, const Scope& scope);
    qsizetype atRule(QStringView prelude, qsizetype blockStart, const Scope& scope);
    void statement(QStringView prelude, const Scope& scope);
    void readDeclaration(TextSpan declaration, qsizetype colon, bool comment, const Scope& scope);
    qsizetype preludeFirst(qsizetype preludeStart, qsizetype end);
    Q_ALWAYS_INLINE qsizetype pushRun(Brackets& brackets, qsizetype at) const;
    int layerNamed(int parent, QStringView name);
    // Sheets repeat the same few queries many times: each is worked out once.
    template <typename Test> bool condition(TextMap<bool>& known, QStringView text, Test test);
    int anonymousLayer(int parent);

    // The cascade, once everything is read.
    std::vector<int> layerRanks() const;
    std::vector<const Declaration*> ranked(const std::vector<Declaration>& declarations) const;
    void sortRest(std::vector<const Declaration*>& order) const;
    bool before(const Declaration* a, const Declaration* b) const;
    QStringView valueText(const Declaration& declaration);
    std::optional<QString> substitute(QStringView value, std::size_t element, int depth);
    std::optional<QString> customValue(std::size_t element, QStringView name, int depth);
    bool darkScheme();
    Outcome color(std::size_t element, const std::array<std::optional<CssSchemeColor>, 4>& hints);
    Outcome background(std::size_t element, const Outcome& ownColor, const std::optional<CssSchemeColor>& hint);
    // A colour value as it computes here: currentColor is `current`'s colour.
    Outcome colorValue(const std::vector<CssNode>& nodes, const Outcome& current, TextSpan span) const;
    const Declaration* winner(
        std::size_t element, Property property, std::vector<CssNode>& nodes, QString& value, bool& substituted);

    QStringView m_whole;
    const PageTags& m_tags;
    // The sheet being read and where it lies in the whole text.
    QStringView m_text;
    qsizetype m_base = 0;
    qsizetype m_order = 0;
    bool m_sawRule = false;
    Brackets m_prelude;
    Brackets m_block;
    QString m_copy;
    qsizetype m_preludeStart = -1;
    qsizetype m_preludeScanned = 0;
    qsizetype m_preludeFirst = -1;

    std::vector<Layer> m_layers;
    TextMap<bool> m_media;
    TextMap<bool> m_supports;
    // Per element (html, body, link, visited): its colour, its background
    // (html and body), its custom properties (html, body, link).
    std::array<std::vector<Declaration>, 4> m_colors;
    std::array<std::vector<Declaration>, 2> m_backgrounds;
    std::array<std::vector<Declaration>, 3> m_customs;
    std::array<std::vector<Declaration>, 2> m_schemes;
    // The page asks for dark colours only: color-scheme without "light".
    bool m_dark = false;

    std::vector<int> m_ranks;
    std::array<TextMap<std::vector<const Declaration*>>, 3> m_customIndex;
    std::array<bool, 3> m_customIndexed{};
    // Keyed by copies: a name may come from text var() made.
    std::array<std::unordered_map<QString, std::optional<QString>, TextHash>, 3> m_customDone;
    std::array<std::unordered_map<QString, bool, TextHash>, 3> m_customBusy;
    QString m_nameCopy;
    std::array<Outcome, 4> m_colorOutcomes;
    std::array<bool, 4> m_unknownHints{};
};

Q_ALWAYS_INLINE char16_t SheetReader::nextToken(qsizetype& at, bool& comment) const
{
    const char16_t* data = m_text.utf16();
    const qsizetype size = m_text.size();
    while (at < size) {
        const char16_t c = data[at];
        switch (syntaxOf(c)) {
        case Syntax::Plain: at = nextSyntax(m_text, at + 1); break;
        case Syntax::Slash:
            if (startsComment(m_text, at)) {
                comment = true;
                at = commentEnd(m_text, at);
            } else {
                ++at;
            }
            break;
        case Syntax::Quote: at = stringEnd(m_text, at); break;
        case Syntax::Escape: at = std::min(at + 2, size); break;
        case Syntax::Token: return c;
        }
    }
    return 0;
}

void SheetReader::readSheet(TextSpan span)
{
    m_text = m_whole.sliced(span.offset, span.length);
    m_base = span.offset;
    m_preludeStart = -1;
    readRules(0, Scope{});
}

void SheetReader::readInlineStyle(TextSpan span)
{
    m_text = m_whole.sliced(span.offset, span.length);
    m_base = span.offset;
    static const SelectorMatch body = [] {
        SelectorMatch m;
        m.valid = true;
        m.specificity[1] = 0;
        return m;
    }();
    Scope scope;
    scope.match = &body;
    scope.inlineStyle = true;
    // Nothing closes the list but the end of the attribute.
    readBlock(0, scope);
}

// Reads rules from `at` to the "}" that closes the block they are in (or
// the end of the sheet at the top) and returns where reading goes on.
qsizetype SheetReader::readRules(qsizetype at, const Scope& scope)
{
    qsizetype preludeStart = at;
    bool preludeComment = false;
    m_prelude.reset(0);
    for (qsizetype i = at;;) {
        const char16_t c = nextToken(i, preludeComment);
        if (!c)
            return m_text.size();
        if (m_prelude.depth() > 1) {
            if (c == m_prelude.innermost())
                m_prelude.pop();
            else if (closerOf(c))
                i = pushRun(m_prelude, i);
            ++i;
            continue;
        }
        if (c == u'{') {
            const qsizetype first = preludeFirst(preludeStart, i);
            QStringView prelude = trimmedAsciiBlanks(m_text.sliced(first, i - first));
            if (!prelude.isEmpty()) {
                m_sawRule = true;
                if (preludeComment)
                    prelude = trimmedAsciiBlanks(withoutComments(prelude, m_copy));
            }
            // The rule's own reading uses the bracket stacks; this level's
            // prelude stack holds nothing open here.
            const QString copy = preludeComment ? prelude.toString() : QString();
            i = rule(preludeComment ? QStringView(copy) : prelude, i + 1, scope);
            m_prelude.reset(0);
            preludeStart = i;
            preludeComment = false;
            continue;
        }
        if (c == u'}') {
            if (scope.depth > 0)
                return i + 1;
            // A stray "}".
            preludeStart = i + 1;
            preludeComment = false;
        } else if (c == u';') {
            const qsizetype first = preludeFirst(preludeStart, i);
            if (m_text[first] == u'@') {
                QStringView prelude = trimmedAsciiBlanks(m_text.sliced(first, i - first));
                if (preludeComment)
                    prelude = trimmedAsciiBlanks(withoutComments(prelude, m_copy));
                statement(prelude, scope);
                preludeStart = i + 1;
                preludeComment = false;
            }
        } else if (c == u'(' || c == u'[') {
            i = pushRun(m_prelude, i);
        }
        ++i;
    }
}

qsizetype SheetReader::preludeFirst(qsizetype preludeStart, qsizetype end)
{
    if (m_preludeStart != preludeStart) {
        m_preludeStart = preludeStart;
        m_preludeScanned = preludeStart;
        m_preludeFirst = -1;
    }
    if (m_preludeFirst < 0) {
        const qsizetype first =
            m_preludeScanned + leadingFillerLength(m_text.sliced(m_preludeScanned, end - m_preludeScanned));
        if (first < end)
            m_preludeFirst = first;
        else
            m_preludeScanned = end;
    }
    return m_preludeFirst < 0 ? end : m_preludeFirst;
}

Q_ALWAYS_INLINE qsizetype SheetReader::pushRun(Brackets& brackets, qsizetype at) const
{
    const char16_t opener = m_text[at].unicode();
    qsizetype end = at + 1;
    while (end < m_text.size() && m_text[end] == opener)
        ++end;
    brackets.push(closerOf(opener), end - at);
    return end - 1;
}

qsizetype SheetReader::skipBlock(qsizetype at)
{
    m_block.reset(u'}');
    bool comment = false;
    for (qsizetype i = at;; ++i) {
        const char16_t c = nextToken(i, comment);
        if (!c)
            return m_text.size();
        if (c == m_block.innermost()) {
            m_block.pop();
            if (m_block.depth() == 0)
                return i + 1;
        } else if (closerOf(c)) {
            i = pushRun(m_block, i);
        }
    }
}

// A rule whose block starts at `blockStart`: a style rule or an at-rule.
qsizetype SheetReader::rule(QStringView prelude, qsizetype blockStart, const Scope& scope)
{
    if (prelude.isEmpty() || scope.depth >= maxNesting)
        return skipBlock(blockStart);
    if (prelude[0] == u'@')
        return atRule(prelude, blockStart, scope);
    const SelectorMatch match = matchSelectors(prelude, m_tags, scope.match);
    // A rule for none of the four elements holds none of theirs nested.
    if (!match.valid || !match.any())
        return skipBlock(blockStart);
    Scope inner = scope;
    inner.match = &match;
    inner.depth = scope.depth + 1;
    return readBlock(blockStart, inner);
}

// The name of an at-rule and what follows it.
std::pair<QStringView, QStringView> atRuleParts(QStringView prelude)
{
    qsizetype end = 1;
    while (end < prelude.size() && !isAsciiBlank(prelude[end].unicode()) && prelude[end] != u'(')
        ++end;
    return {prelude.sliced(1, end - 1), trimmedAsciiBlanks(prelude.sliced(end))};
}

qsizetype SheetReader::atRule(QStringView prelude, qsizetype blockStart, const Scope& scope)
{
    const auto [name, rest] = atRuleParts(prelude);
    Scope inner = scope;
    inner.depth = scope.depth + 1;
    bool read = false;
    if (isAsciiKeyword(name, u"media"sv)) {
        read = condition(m_media, rest, [](QStringView query) { return mediaMatches(query); });
    } else if (isAsciiKeyword(name, u"supports"sv)) {
        read =
            condition(m_supports, rest, [](QStringView test) { return supportsMatches(test, declarationSupported); });
    } else if (isAsciiKeyword(name, u"layer"sv)) {
        if (rest.contains(u','))
            return skipBlock(blockStart);
        inner.layer = rest.isEmpty() ? anonymousLayer(scope.layer) : layerNamed(scope.layer, rest);
        read = true;
    }
    if (!read)
        return skipBlock(blockStart);
    // Inside a style rule the block holds declarations for that rule.
    if (scope.match)
        return readBlock(blockStart, inner);
    return readRules(blockStart, inner);
}

template <typename Test> bool SheetReader::condition(TextMap<bool>& known, QStringView text, Test test)
{
    // Only text of the sheet itself stays in place to be a key.
    const bool inSheet = text.data() >= m_whole.data() && text.data() + text.size() <= m_whole.data() + m_whole.size();
    if (!inSheet)
        return test(text);
    if (const auto found = known.find(text); found != known.end())
        return found->second;
    const bool result = test(text);
    known.emplace(text, result);
    return result;
}

// "@layer a, b;" gives the layers their order; other statements
// ("@import", "@charset", "@namespace") bring nothing the reader can see.
void SheetReader::statement(QStringView prelude, const Scope& scope)
{
    const auto [name, rest] = atRuleParts(prelude);
    if (!isAsciiKeyword(name, u"layer"sv))
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && rest[i] != u',')
            continue;
        const QStringView layer = trimmedAsciiBlanks(rest.sliced(start, i - start));
        if (!layer.isEmpty())
            layerNamed(scope.layer, layer);
        start = i + 1;
    }
}

int SheetReader::layerNamed(int parent, QStringView name)
{
    // "a.b" is layer b inside layer a.
    int layer = parent;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != u'.')
            continue;
        const QString part = trimmedAsciiBlanks(name.sliced(start, i - start)).toString();
        start = i + 1;
        int found = -1;
        for (int child : m_layers[static_cast<std::size_t>(layer)].children) {
            if (m_layers[static_cast<std::size_t>(child)].name == part)
                found = child;
        }
        if (found < 0) {
            found = static_cast<int>(m_layers.size());
            m_layers.push_back({layer, part, {}});
            m_layers[static_cast<std::size_t>(layer)].children.push_back(found);
        }
        layer = found;
    }
    return layer;
}

int SheetReader::anonymousLayer(int parent)
{
    const int layer = static_cast<int>(m_layers.size());
    m_layers.push_back({parent, QString(), {}});
    m_layers[static_cast<std::size_t>(parent)].children.push_back(layer);
    return layer;
}

// Reads the declarations and nested rules of the block whose contents start
// at `at` and returns where its closing "}" ends; a block left open ends
// the sheet.
qsizetype SheetReader::readBlock(qsizetype at, const Scope& scope)
{
    Brackets block;
    block.reset(u'}');
    qsizetype start = at;
    qsizetype colon = -1;
    bool comment = false;
    const auto declarationDone = [&](qsizetype end) {
        readDeclaration({start, end - start}, colon, comment, scope);
        start = end + 1;
        colon = -1;
        comment = false;
    };
    for (qsizetype i = at;; ++i) {
        const char16_t c = nextToken(i, comment);
        if (!c) {
            readDeclaration({start, m_text.size() - start}, colon, comment, scope);
            return m_text.size();
        }
        if (c == block.innermost()) {
            block.pop();
            if (block.depth() == 0) {
                readDeclaration({start, i - start}, colon, comment, scope);
                return i + 1;
            }
            continue;
        }
        if (block.depth() == 1) {
            if (c == u';') {
                declarationDone(i);
                continue;
            }
            if (c == u':' && colon < 0)
                colon = i;
            if (c == u'{') {
                // A block among the declarations: a nested rule, unless it is
                // part of a custom property's value.
                const QStringView name = trimmedAsciiBlanks(m_text.sliced(start, std::max(colon, start) - start));
                if (colon < 0 || !isCustomName(name)) {
                    QStringView prelude = trimmedAsciiBlanks(m_text.sliced(start, i - start));
                    QString copy;
                    if (comment) {
                        copy = trimmedAsciiBlanks(withoutComments(prelude, m_copy)).toString();
                        prelude = copy;
                    }
                    i = rule(prelude, i + 1, scope) - 1;
                    start = i + 1;
                    colon = -1;
                    comment = false;
                    continue;
                }
            }
        }
        if (closerOf(c))
            i = pushRun(block, i);
    }
}

void SheetReader::readDeclaration(TextSpan declaration, qsizetype colon, bool comment, const Scope& scope)
{
    if (colon < 0 || !scope.match)
        return;
    QStringView text = m_text.sliced(declaration.offset, declaration.length);
    QStringView name = trimmedAsciiBlanks(text.first(colon - declaration.offset));
    QString nameCopy;
    if (comment) {
        nameCopy = trimmedAsciiBlanks(withoutComments(name, m_copy)).toString();
        name = nameCopy;
    }
    Property property;
    if (isCustomName(name))
        property = Property::Custom;
    else if (isAsciiKeyword(name, u"color"sv))
        property = Property::Color;
    else if (isAsciiKeyword(name, u"background-color"sv))
        property = Property::BackgroundColor;
    else if (isAsciiKeyword(name, u"background"sv))
        property = Property::Background;
    else if (isAsciiKeyword(name, u"color-scheme"sv))
        property = Property::ColorScheme;
    else if (isAsciiKeyword(name, u"all"sv))
        property = Property::All;
    else
        return;

    const qsizetype valueStart = colon + 1 - declaration.offset;
    if (comment && property != Property::Custom)
        text = withoutComments(text, m_copy);
    QStringView value = trimmedAsciiBlanks(text.sliced(valueStart));
    bool important = false;
    constexpr qsizetype importantLength = 9;
    if (value.size() >= importantLength && isAsciiKeyword(value.last(importantLength), u"important"sv)) {
        const QStringView before = trimmedAsciiBlanks(value.chopped(importantLength));
        if (before.endsWith(u'!')) {
            important = true;
            value = trimmedAsciiBlanks(before.chopped(1));
        }
    }
    Declaration found;
    found.value = {m_base + declaration.offset + (value.data() - text.data()), value.size()};
    found.name = {m_base + (comment ? declaration.offset : name.data() - m_text.data()), name.size()};
    if (comment && property == Property::Custom) {
        // The name was copied; find it again in the sheet.
        const QStringView original = m_text.sliced(declaration.offset, colon - declaration.offset);
        const qsizetype at = original.indexOf(name);
        found.name = {m_base + declaration.offset + std::max<qsizetype>(at, 0), name.size()};
    }
    found.comment = comment;
    found.important = important;
    found.inlineStyle = scope.inlineStyle;
    found.layer = scope.layer;
    found.property = property;
    found.order = m_order++;
    for (std::size_t element = 0; element < 4; ++element) {
        const auto& specificity = scope.match->specificity[element];
        if (!specificity)
            continue;
        found.specificity = *specificity;
        switch (property) {
        case Property::Color: m_colors[element].push_back(found); break;
        case Property::BackgroundColor:
        case Property::Background:
            if (element < 2)
                m_backgrounds[element].push_back(found);
            break;
        case Property::Custom:
            // Chromium keeps nothing but colours from :visited rules.
            if (element < 3)
                m_customs[element].push_back(found);
            break;
        case Property::ColorScheme:
            if (element < 2)
                m_schemes[element].push_back(found);
            break;
        case Property::All:
            m_colors[element].push_back(found);
            if (element < 2) {
                m_backgrounds[element].push_back(found);
                m_schemes[element].push_back(found);
            }
            break;
        }
    }
}

// Each layer's place: sublayers before their parent's own styles, in the
// order they were first named; the styles outside any layer last.
std::vector<int> SheetReader::layerRanks() const
{
    std::vector<int> ranks(m_layers.size(), 0);
    int next = 0;
    std::vector<std::pair<int, std::size_t>> stack = {{0, 0}};
    while (!stack.empty()) {
        auto& [layer, child] = stack.back();
        const Layer& node = m_layers[static_cast<std::size_t>(layer)];
        if (child < node.children.size()) {
            const int sub = node.children[child++];
            stack.push_back({sub, 0});
            continue;
        }
        ranks[static_cast<std::size_t>(layer)] = next++;
        stack.pop_back();
    }
    return ranks;
}

// Most important first: "!important" (where earlier layers win), the style
// attribute, the layer, the specificity, the later declaration. Only the
// first is put in place; the rest are sorted only if the first drops out,
// so a sheet of a million body rules is not sorted to find its last.
std::vector<const Declaration*> SheetReader::ranked(const std::vector<Declaration>& declarations) const
{
    std::vector<const Declaration*> order;
    order.reserve(declarations.size());
    for (const Declaration& d : declarations)
        order.push_back(&d);
    const auto best = std::max_element(order.begin(), order.end(), [&](auto* a, auto* b) { return before(b, a); });
    if (best != order.end())
        std::iter_swap(order.begin(), best);
    return order;
}

void SheetReader::sortRest(std::vector<const Declaration*>& order) const
{
    if (order.size() > 2)
        std::sort(order.begin() + 1, order.end(), [&](auto* a, auto* b) { return before(a, b); });
}

bool SheetReader::before(const Declaration* a, const Declaration* b) const
{
    const auto key = [&](const Declaration* d) {
        const int rank = m_ranks[static_cast<std::size_t>(d->layer)];
        return std::make_tuple(d->important, d->inlineStyle, d->important ? -rank : rank, d->specificity, d->order);
    };
    return key(a) > key(b);
}

QStringView SheetReader::valueText(const Declaration& declaration)
{
    const QStringView value = m_whole.sliced(declaration.value.offset, declaration.value.length);
    if (!declaration.comment || declaration.property == Property::Custom)
        return value;
    return withoutComments(value, m_copy);
}

// The custom property's value for the element, its var() worked out: its
// own declaration, or its parent's. None where it is not defined, takes
// part in a cycle, or grows too long.
std::optional<QString> SheetReader::customValue(std::size_t element, QStringView name, int depth)
{
    if (!m_customIndexed[element]) {
        m_customIndexed[element] = true;
        for (const Declaration& d : m_customs[element])
            m_customIndex[element][m_whole.sliced(d.name.offset, d.name.length)].push_back(&d);
    }
    const QString key = name.toString();
    if (const auto done = m_customDone[element].find(key); done != m_customDone[element].end())
        return done->second;
    if (m_customBusy[element][key] || depth > 64)
        return std::nullopt;
    m_customBusy[element][key] = true;
    std::optional<QString> result;
    bool fromParent = true;
    if (const auto it = m_customIndex[element].find(name); it != m_customIndex[element].end()) {
        std::vector<Declaration> candidates;
        for (const Declaration* d : it->second)
            candidates.push_back(*d);
        const std::vector<const Declaration*> order = ranked(candidates);
        const Declaration& d = *order.front();
        QStringView value = trimmedAsciiBlanks(m_whole.sliced(d.value.offset, d.value.length));
        bool tooDeep = false;
        const std::vector<CssNode> nodes = cssComponents(value, tooDeep);
        const auto keyword = tooDeep ? std::nullopt : wideKeyword(nodes);
        if (keyword == u"initial"sv) {
            fromParent = false;
        } else if (!keyword) {
            fromParent = false;
            result = substitute(value, element, depth + 1);
        }
    }
    if (fromParent && element > 0)
        result = customValue(element - 1, name, depth + 1);
    m_customBusy[element][key] = false;
    m_customDone[element][key] = result;
    return result;
}

// The value with every var() replaced; none when one of them fails.
std::optional<QString> SheetReader::substitute(QStringView value, std::size_t element, int depth)
{
    if (depth > 64)
        return std::nullopt;
    bool tooDeep = false;
    const std::vector<CssNode> nodes = cssComponents(value, tooDeep);
    if (tooDeep)
        return std::nullopt;
    QString out;
    bool failed = false;
    qsizetype copied = 0;
    const auto visit = [&](const auto& self, const std::vector<CssNode>& list) -> void {
        for (const CssNode& node : list) {
            if (failed)
                return;
            if (isFunction(node, u"var"sv)) {
                out += value.sliced(copied, node.token.offset - copied);
                copied = node.token.end;
                // var( --name [, fallback] )
                std::size_t at = 0;
                while (at < node.children.size() && isBlank(node.children[at]))
                    ++at;
                if (at >= node.children.size() || node.children[at].token.type != CssToken::Type::Ident
                    || !isCustomName(node.children[at].token.text)) {
                    failed = true;
                    return;
                }
                const QStringView name = node.children[at].token.text;
                ++at;
                while (at < node.children.size() && isBlank(node.children[at]))
                    ++at;
                std::optional<QStringView> fallback;
                if (at < node.children.size()) {
                    if (node.children[at].token.type != CssToken::Type::Comma) {
                        failed = true;
                        return;
                    }
                    const qsizetype start = node.children[at].token.end;
                    const qsizetype end = node.token.end > start && value[node.token.end - 1] == u')'
                        ? node.token.end - 1
                        : node.token.end;
                    fallback = value.sliced(start, std::max<qsizetype>(0, end - start));
                }
                std::optional<QString> replacement = customValue(element, name, depth + 1);
                if (!replacement && fallback)
                    replacement = substitute(*fallback, element, depth + 1);
                if (!replacement) {
                    failed = true;
                    return;
                }
                out += *replacement;
                if (out.size() > maxSubstitutedLength) {
                    failed = true;
                    return;
                }
                continue;
            }
            if (!node.children.empty())
                self(self, node.children);
        }
    };
    visit(visit, nodes);
    if (failed)
        return std::nullopt;
    out += value.sliced(copied);
    return out;
}

// The winning declaration of a property, its value read into `nodes` with
// var() worked out into `value`; `nodes` empty when that failed.
const Declaration* SheetReader::winner(
    std::size_t element, Property property, std::vector<CssNode>& nodes, QString& value, bool& substituted)
{
    substituted = false;
    std::vector<Declaration> merged;
    const std::vector<Declaration>* list = nullptr;
    if (property == Property::Color) {
        list = &m_colors[element];
    } else {
        list = &m_backgrounds[element];
    }
    if (list->empty())
        return nullptr;
    std::vector<const Declaration*> order = ranked(*list);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 1)
            sortRest(order);
        const Declaration* d = order[i];
        const QStringView text = valueText(*d);
        bool tooDeep = false;
        std::vector<CssNode> read = cssComponents(text, tooDeep);
        if (tooDeep)
            continue;
        // Only what browsers drop at once drops out here; var() is worked
        // out once the declaration has won.
        const bool later = holdsSubstitution(read);
        bool valid = later || wideKeyword(read).has_value();
        if (!valid && d->property != Property::All) {
            if (d->property == Property::Background) {
                bool invalid = false;
                bool image = false;
                shorthandColor(read, invalid, image);
                valid = !invalid;
            } else {
                valid = readCssColor(read).status != CssColorRead::Status::Invalid;
            }
        }
        if (!valid)
            continue;
        value = text.toString();
        substituted = later;
        if (later) {
            const auto replaced = substitute(text, element < 3 ? element : 2, 0);
            if (!replaced) {
                nodes.clear();
                return d;
            }
            value = *replaced;
        }
        nodes = cssComponents(value, tooDeep);
        if (tooDeep)
            nodes.clear();
        return d;
    }
    return nullptr;
}

Outcome SheetReader::color(std::size_t element, const std::array<std::optional<CssSchemeColor>, 4>& hints)
{
    // What "inherit" gives: the parent's colour; the root's is not told.
    const auto inherited = [&]() -> Outcome {
        if (element == 0)
            return unresolvedOutcome();
        const Outcome& parent = m_colorOutcomes[element >= 2 ? 1 : 0];
        if (parent.kind == Outcome::Kind::NotSet)
            return element == 1 && hints[1] ? known(srgbOf(hints[1]->color), hints[1]->span) : unresolvedOutcome();
        return parent;
    };
    // The browser's own colour when no sheet sets one.
    const auto unset = [&]() -> Outcome {
        if (element >= 2 && hints[element])
            return known(srgbOf(hints[element]->color), hints[element]->span);
        return Outcome{};
    };
    std::vector<CssNode> nodes;
    QString value;
    bool substituted = false;
    const Declaration* d = winner(element, Property::Color, nodes, value, substituted);
    if (!d) {
        if (element == 1 && hints[1])
            return known(srgbOf(hints[1]->color), hints[1]->span);
        if (element == 1 && m_unknownHints[1])
            return Outcome{};
        if (element == 1 && m_colorOutcomes[0].kind != Outcome::Kind::NotSet)
            return m_colorOutcomes[0];
        return unset();
    }
    // A value var() made invalid behaves as "unset": colour inherits.
    const auto keyword = nodes.empty() ? std::optional(u"unset"sv) : wideKeyword(nodes);
    Outcome result;
    if (keyword) {
        if (*keyword == u"initial"sv)
            result = known(srgbOf(clBlack), d->value);
        else if (*keyword == u"revert"sv && element >= 2)
            result = unset().kind == Outcome::Kind::NotSet ? unresolvedOutcome() : unset();
        else if (*keyword == u"revert-layer"sv)
            result = unresolvedOutcome();
        else
            result = inherited();
        if (result.kind == Outcome::Kind::Known && *keyword != u"initial"sv && !nodes.empty())
            result.span = d->value;
        return result.kind == Outcome::Kind::NotSet ? unresolvedOutcome() : result;
    }
    return colorValue(nodes, inherited(), d->value);
}

Outcome SheetReader::colorValue(const std::vector<CssNode>& nodes, const Outcome& current, TextSpan span) const
{
    CssColorContext context;
    context.darkScheme = m_dark;
    if (current.kind == Outcome::Kind::Known)
        context.currentColor = current.color;
    const CssColorRead read = readCssColor(nodes, context);
    if (read.status != CssColorRead::Status::Color)
        return unresolvedOutcome();
    return known(read.color, span);
}

Outcome SheetReader::background(std::size_t element, const Outcome& ownColor, const std::optional<CssSchemeColor>& hint)
{
    std::vector<CssNode> nodes;
    QString value;
    bool substituted = false;
    const Declaration* d = winner(element, Property::BackgroundColor, nodes, value, substituted);
    if (!d) {
        if (hint)
            return known(srgbOf(hint->color), hint->span);
        return {};
    }
    const SpaceColor transparent = [] {
        SpaceColor c;
        c.alpha = 0;
        return c;
    }();
    const auto keyword = nodes.empty() ? std::optional(u"unset"sv) : wideKeyword(nodes);
    if (keyword) {
        if (*keyword == u"revert-layer"sv)
            return unresolvedOutcome();
        if (*keyword == u"inherit"sv && element == 1)
            return unresolvedOutcome();
        return known(transparent, d->value);
    }
    TextSpan span = d->value;
    if (d->property == Property::Background) {
        bool invalid = false;
        bool image = false;
        const auto colorPart = shorthandColor(nodes, invalid, image);
        // An image with no colour under it shows the image, which no
        // colour stands for.
        if (image && !colorPart)
            return unresolvedOutcome();
        if (invalid || !colorPart)
            return known(transparent, d->value);
        nodes = *colorPart;
        // The colour's own text, where the value is the sheet's own.
        if (!substituted)
            span = {d->value.offset + nodes[0].token.offset, nodes[0].token.end - nodes[0].token.offset};
    }
    return colorValue(nodes, ownColor, span);
}

// "color-scheme" of the body, or else of the root: dark only when it names
// "dark" and not "light" ("light dark" gives a light screen light colours).
bool SheetReader::darkScheme()
{
    for (std::size_t element : {std::size_t{1}, std::size_t{0}}) {
        if (m_schemes[element].empty())
            continue;
        const std::vector<const Declaration*> order = ranked(m_schemes[element]);
        const QStringView value = valueText(*order.front());
        bool dark = false;
        bool light = false;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= value.size(); ++i) {
            if (i < value.size() && !isAsciiBlank(value[i].unicode()))
                continue;
            const QStringView word = value.sliced(start, i - start);
            dark = dark || isAsciiKeyword(word, u"dark"sv);
            light = light || isAsciiKeyword(word, u"light"sv);
            start = i + 1;
        }
        if (isAsciiKeyword(trimmedAsciiBlanks(value), u"inherit"sv) && element == 1)
            continue;
        return dark && !light;
    }
    return false;
}

double alphaOf(const SpaceColor& color)
{
    return color.alphaNone ? 0 : std::clamp(color.alpha, 0.0, 1.0);
}

CssScheme SheetReader::scheme(
    const std::array<std::optional<CssSchemeColor>, 4>& hints, const std::array<bool, 4>& unknownHints)
{
    m_unknownHints = unknownHints;
    m_ranks = layerRanks();
    m_dark = darkScheme();
    for (std::size_t element = 0; element < 4; ++element)
        m_colorOutcomes[element] = color(element, hints);
    const Outcome htmlBackground = background(0, m_colorOutcomes[0], std::nullopt);
    const Outcome bodyBackground = background(1, m_colorOutcomes[1], hints[0]);

    CssScheme scheme;
    const auto settle = [&](std::size_t slot, const Outcome& outcome, std::optional<TColor> color) {
        scheme.decided[slot] = outcome.kind != Outcome::Kind::NotSet;
        if (color)
            scheme.colors[slot] = CssSchemeColor{outcome.span, *color};
    };

    // What shows under the body: the root's background over the white the
    // browser starts from, or over the dark grey of a dark page.
    std::optional<TColor> canvas = clWhite;
    if (m_dark)
        canvas.reset();
    bool htmlShows = false;
    if (htmlBackground.kind == Outcome::Kind::Unresolved) {
        canvas.reset();
    } else if (htmlBackground.kind == Outcome::Kind::Known && alphaOf(htmlBackground.color) > 0) {
        canvas = canvas
            ? std::optional(compositeOver(htmlBackground.color, *canvas))
            : (alphaOf(htmlBackground.color) >= 1 ? std::optional(screenColor(htmlBackground.color)) : std::nullopt);
        htmlShows = true;
    }
    std::optional<TColor> page;
    if (bodyBackground.kind == Outcome::Kind::Known && alphaOf(bodyBackground.color) > 0) {
        if (alphaOf(bodyBackground.color) >= 1)
            page = screenColor(bodyBackground.color);
        else if (canvas)
            page = compositeOver(bodyBackground.color, *canvas);
        settle(0, bodyBackground, page);
        // A colour the BODY tag gave stays as the tag gave it.
        if (hints[0] && bodyBackground.span.offset == hints[0]->span.offset)
            scheme.decided[0] = false;
    } else if (bodyBackground.kind == Outcome::Kind::Unresolved) {
        settle(0, bodyBackground, std::nullopt);
    } else if (m_unknownHints[0]) {
        // The tag's own value shows, whatever it is.
        canvas.reset();
    } else if (htmlShows) {
        // The body has none: the root's shows.
        page = canvas;
        settle(0, htmlBackground, page);
    } else if (m_dark && bodyBackground.kind == Outcome::Kind::NotSet && !hints[0]) {
        // A dark page shows a background of its own the reader does not know.
        settle(0, unresolvedOutcome(), std::nullopt);
    } else if (htmlBackground.kind == Outcome::Kind::Unresolved) {
        settle(0, htmlBackground, std::nullopt);
    } else if (bodyBackground.kind == Outcome::Kind::Known) {
        // A transparent body over nothing the sheet sets.
        settle(0, bodyBackground, std::nullopt);
    }
    if (!page && !scheme.decided[0] && hints[0])
        page = hints[0]->color;

    const auto shown = [&](const Outcome& outcome, double alpha) -> std::optional<TColor> {
        if (outcome.kind != Outcome::Kind::Known)
            return std::nullopt;
        if (alpha >= 1) {
            SpaceColor opaque = outcome.color;
            return screenColor(opaque);
        }
        if (!page)
            return std::nullopt;
        SpaceColor over = outcome.color;
        over.alpha = alpha;
        over.alphaNone = false;
        return compositeOver(over, *page);
    };
    const std::array<std::size_t, 3> textSlots = {1, 2, 3};
    for (std::size_t element : textSlots) {
        const Outcome& outcome = m_colorOutcomes[element];
        const bool fromHint = hints[element] && outcome.kind == Outcome::Kind::Known
            && outcome.span.offset == hints[element]->span.offset && outcome.span.length == hints[element]->span.length;
        if (fromHint)
            continue;
        double alpha = alphaOf(outcome.color);
        if (element == 3 && outcome.kind == Outcome::Kind::Known) {
            // Chromium paints a visited link with the unvisited colour's alpha.
            const Outcome& link = m_colorOutcomes[2];
            if (link.kind == Outcome::Kind::Unresolved) {
                settle(element, unresolvedOutcome(), std::nullopt);
                continue;
            }
            alpha = link.kind == Outcome::Kind::Known ? alphaOf(link.color) : 1;
        }
        settle(element, outcome, shown(outcome, alpha));
    }
    return scheme;
}

} // namespace

std::optional<CssSchemeColors> readCssSchemeColors(QStringView text)
{
    // Most clipboards hold no braces at all, and this look is quick.
    if (findAnyOf<u'{'>(text, 0) == text.size())
        return std::nullopt;
    const PageTags tags;
    SheetReader reader(text, tags);
    reader.readSheet({0, text.size()});
    if (!reader.sawRule())
        return std::nullopt;
    return reader.scheme({}, {}).colors;
}

CssScheme readPageSchemeColors(QStringView text, const PageStyle& page)
{
    SheetReader reader(text, page.tags);
    for (const TextSpan& sheet : page.sheets)
        reader.readSheet(sheet);
    if (page.bodyStyle)
        reader.readInlineStyle(*page.bodyStyle);
    return reader.scheme(page.hints, page.unknownHints);
}
