// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssTokens.h"

#include "core/AsciiText.h"

namespace {

// Nesting limit for functions and blocks, checked before each recursive read: 64 levels read, and
// opening a 65th fails the whole value.
constexpr int maxDepth = 64;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool startsName(char16_t c)
{
    // Every character from U+0080 up counts as a name character, whatever it is.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool continuesName(char16_t c)
{
    return startsName(c) || isDigit(c) || c == u'-';
}

class Tokenizer {
public:
    explicit Tokenizer(QStringView text)
        : m_text(text)
    {}

    // On too-deep nesting the nodes read so far are dropped, so the caller gets either the whole
    // tree or nothing.
    std::vector<CssNode> components(bool& tooDeep)
    {
        std::vector<CssNode> nodes;
        tooDeep = !readInto(nodes, 0, 0);
        if (tooDeep)
            nodes.clear();
        return nodes;
    }

private:
    // Past the end this gives 0, so lookaheads such as at(i + 1) or at(i + 2) need no bounds check
    // of their own.
    char16_t at(qsizetype i) const { return i < m_text.size() ? m_text[i].unicode() : 0; }

    // A backslash escapes only when a character other than a line break follows it; a backslash as
    // the last character escapes nothing.
    bool validEscape(qsizetype i) const { return at(i) == u'\\' && i + 1 < m_text.size() && at(i + 1) != u'\n'; }

    // A "-" opens an identifier when a name start, a second "-" or an escape follows: "-x" and
    // "--a" do, "-5" does not, so "-5" is left to the number reader.
    bool startsIdentifier(qsizetype i) const
    {
        const char16_t c = at(i);
        if (c == u'-')
            return startsName(at(i + 1)) || at(i + 1) == u'-' || validEscape(i + 1);
        return startsName(c) || validEscape(i);
    }

    // An optional sign, then a digit or a "." with a digit after it: "+.5" and "-3" start numbers,
    // "." and "+." alone do not.
    bool startsNumber(qsizetype i) const
    {
        char16_t c = at(i);
        if (c == u'+' || c == u'-')
            c = at(++i);
        return isDigit(c) || (c == u'.' && isDigit(at(i + 1)));
    }

    // Past a name's characters; escapes make the name one the reader
    // does not compare.
    qsizetype nameEnd(qsizetype i, bool& escaped) const
    {
        // An escape takes two characters, the backslash and the one after it, and marks the whole
        // name as escaped.
        while (i < m_text.size()) {
            if (continuesName(at(i))) {
                ++i;
            } else if (validEscape(i)) {
                escaped = true;
                i += 2;
            } else {
                break;
            }
        }
        return i;
    }

    // The exponent is taken only when a digit follows the "e" and its optional sign, so "1.5e3px"
    // ends before "p" while "2em" ends before "e" and keeps "em" for the unit.
    qsizetype numberEnd(qsizetype i) const
    {
        if (at(i) == u'+' || at(i) == u'-')
            ++i;
        while (isDigit(at(i)))
            ++i;
        // A fraction needs a digit after the point, so in "1." the point is left over and becomes
        // a Delim.
        if (at(i) == u'.' && isDigit(at(i + 1))) {
            ++i;
            while (isDigit(at(i)))
                ++i;
        }
        if (at(i) == u'e' || at(i) == u'E') {
            qsizetype e = i + 1;
            if (at(e) == u'+' || at(e) == u'-')
                ++e;
            if (isDigit(at(e))) {
                i = e;
                while (isDigit(at(i)))
                    ++i;
            }
        }
        return i;
    }

    // The text is a view into the value being read, so tokens are usable only while that value
    // lives.
    CssToken token(CssToken::Type type, qsizetype start, qsizetype end) const
    {
        CssToken t;
        t.type = type;
        t.text = m_text.sliced(start, end - start);
        t.offset = start;
        t.end = end;
        return t;
    }

    // Reads tokens into `nodes` until `closer` (0: the end). False when
    // nesting goes too deep.
    bool readInto(std::vector<CssNode>& nodes, char16_t closer, int depth)
    {
        while (m_at < m_text.size()) {
            const qsizetype start = m_at;
            const char16_t c = at(m_at);
            if (c == closer) {
                ++m_at;
                return true;
            }
            if (isAsciiBlank(c) || (c == u'/' && at(m_at + 1) == u'*')) {
                while (m_at < m_text.size()) {
                    if (isAsciiBlank(at(m_at))) {
                        ++m_at;
                    } else if (at(m_at) == u'/' && at(m_at + 1) == u'*') {
                        const qsizetype close = m_text.indexOf(u"*/", m_at + 2);
                        m_at = close < 0 ? m_text.size() : close + 2;
                    } else {
                        break;
                    }
                }
                nodes.push_back({token(CssToken::Type::Whitespace, start, m_at), {}});
                continue;
            }
            if (c == u'"' || c == u'\'') {
                CssToken::Type type = CssToken::Type::String;
                ++m_at;
                // A backslash steps over the next character, so an escaped quote does not end the
                // string; a raw line break makes the token Bad and stops at the break.
                while (m_at < m_text.size() && at(m_at) != c) {
                    if (at(m_at) == u'\n') {
                        type = CssToken::Type::Bad;
                        break;
                    }
                    m_at += at(m_at) == u'\\' ? 2 : 1;
                }
                // Steps past the closing quote, or past the line break of a bad string; the min
                // keeps an unclosed string, or an escape at the very end that stepped one past it,
                // within the text.
                m_at = std::min(m_at + 1, m_text.size());
                nodes.push_back({token(type, start, m_at), {}});
                continue;
            }
            if (startsNumber(m_at)) {
                const qsizetype end = numberEnd(m_at);
                // Read once for all three kinds: Number, Percentage and Dimension all carry the
                // numeric value.
                const double number = m_text.sliced(m_at, end - m_at).toDouble();
                m_at = end;
                CssToken t;
                if (at(m_at) == u'%') {
                    ++m_at;
                    t = token(CssToken::Type::Percentage, start, m_at);
                } else if (startsIdentifier(m_at)) {
                    bool escaped = false;
                    const qsizetype unitEnd = nameEnd(m_at + 1, escaped);
                    // A unit with an escape becomes Bad, as escaped names are never compared.
                    t = token(escaped ? CssToken::Type::Bad : CssToken::Type::Dimension, m_at, unitEnd);
                    t.offset = start;
                    t.end = unitEnd;
                    m_at = unitEnd;
                } else {
                    t = token(CssToken::Type::Number, start, m_at);
                }
                // A number too large or too small for a double still counts:
                // the infinity or the zero it rounds to.
                t.number = number;
                nodes.push_back({t, {}});
                continue;
            }
            if (startsIdentifier(m_at)) {
                bool escaped = false;
                const qsizetype end = nameEnd(m_at, escaped);
                m_at = end;
                // An identifier directly followed by "(" is a function; the token's text stays the
                // name, and its arguments become its children.
                if (at(m_at) == u'(') {
                    ++m_at;
                    CssNode function{token(escaped ? CssToken::Type::Bad : CssToken::Type::Function, start, end), {}};
                    // A function left open reads to the end of the text and still counts, as
                    // readInto returns true when the text runs out; only depth makes it fail.
                    if (depth >= maxDepth || !readInto(function.children, u')', depth + 1))
                        return false;
                    // End moves past the ")" (or to the text's end), while the text stays the
                    // name.
                    function.token.end = m_at;
                    nodes.push_back(std::move(function));
                } else {
                    nodes.push_back({token(escaped ? CssToken::Type::Bad : CssToken::Type::Ident, start, end), {}});
                }
                continue;
            }
            // Any name character after "#", digits and "-" included, makes a Hash, so "#3a6" and
            // "#-x" both do; text is the name without "#", offset at the "#".
            if (c == u'#' && (continuesName(at(m_at + 1)) || validEscape(m_at + 1))) {
                bool escaped = false;
                const qsizetype end = nameEnd(m_at + 1, escaped);
                nodes.push_back({token(escaped ? CssToken::Type::Bad : CssToken::Type::Hash, m_at + 1, end), {}});
                nodes.back().token.offset = start;
                nodes.back().token.end = end;
                m_at = end;
                continue;
            }
            // Every token from here on is this one character.
            ++m_at;
            if (c == u'(' || c == u'[' || c == u'{') {
                CssNode block{token(CssToken::Type::Block, start, m_at), {}};
                // Children are read up to this block's own kind of closer; a different closer
                // inside it comes out as a Bad token.
                const char16_t close = c == u'(' ? u')' : c == u'[' ? u']' : u'}';
                if (depth >= maxDepth || !readInto(block.children, close, depth + 1))
                    return false;
                block.token.end = m_at;
                nodes.push_back(std::move(block));
                continue;
            }
            // A closer that no open block is waiting for.
            if (c == u')' || c == u']' || c == u'}') {
                nodes.push_back({token(CssToken::Type::Bad, start, m_at), {}});
                continue;
            }
            if (c == u',') {
                nodes.push_back({token(CssToken::Type::Comma, start, m_at), {}});
                continue;
            }
            if (c == u'\\') {
                // An escape that starts no identifier: a line break after it.
                nodes.push_back({token(CssToken::Type::Bad, start, m_at), {}});
                continue;
            }
            // Anything not handled above, such as ".", ">", ":" or "&", is a one-character Delim.
            nodes.push_back({token(CssToken::Type::Delim, start, m_at), {}});
        }
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::vector<CssNode> cssComponents(QStringView value, bool& tooDeep)
{
    return Tokenizer(value).components(tooDeep);
}

bool isIdent(const CssNode& node, std::u16string_view lower)
{
    return node.token.type == CssToken::Type::Ident && isAsciiKeyword(node.token.text, lower);
}

bool isFunction(const CssNode& node, std::u16string_view lower)
{
    return node.token.type == CssToken::Type::Function && isAsciiKeyword(node.token.text, lower);
}

bool isDelim(const CssNode& node, char16_t c)
{
    // A Delim is always one character, so text[0] is the whole token.
    return node.token.type == CssToken::Type::Delim && node.token.text[0] == c;
}

bool isBlank(const CssNode& node)
{
    return node.token.type == CssToken::Type::Whitespace;
}
