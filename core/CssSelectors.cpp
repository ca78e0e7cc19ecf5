// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/CssSelectors.h"

#include "core/AsciiText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Whether a selector holds for an element: certainly, certainly not, or
// only on some pages (a link inside a "nav", a body with a class the
// sheet alone does not show).
enum class Tri : unsigned char { False, True, Maybe };

// Three-valued or, in which a certain match outweighs any doubt: True if either side is True, else
// Maybe if either is Maybe, else False. It joins the alternatives of a selector list.
Tri triOr(Tri a, Tri b)
{
    if (a == Tri::True || b == Tri::True)
        return Tri::True;
    return a == Tri::Maybe || b == Tri::Maybe ? Tri::Maybe : Tri::False;
}

// Three-valued and, the dual of triOr: any False gives False, then any Maybe gives Maybe.
// require() uses it to narrow a compound by each simple selector, so `a:root` gives False for
// every kind.
Tri triAnd(Tri a, Tri b)
{
    if (a == Tri::False || b == Tri::False)
        return Tri::False;
    return a == Tri::Maybe || b == Tri::Maybe ? Tri::Maybe : Tri::True;
}

// Negation for :not(): True and False swap, while Maybe stays Maybe, since what is unknown about
// the selector is just as unknown about its inverse.
Tri triNot(Tri a)
{
    return a == Tri::True ? Tri::False : a == Tri::False ? Tri::True : Tri::Maybe;
}

// The four page elements and any other element between the body and a link.
constexpr std::size_t elementKinds = 5;
// As typeMatches() and pseudo() use the indexes, 0 is the root, 1 the body, 2 an unvisited link, 3
// a visited link and 4 any other element. Only the first four reach SelectorMatch; the fifth lets
// combinators reason about elements in between.
constexpr std::size_t otherElement = 4;
using Matches = std::array<Tri, elementKinds>;

// A Matches with every kind set to one value, e.g. all(Tri::Maybe) for a simple selector whose
// truth the reader cannot tell.
Matches all(Tri tri)
{
    Matches m;
    m.fill(tri);
    return m;
}

// Specificity is packed into one int so that it compares with <: one id (1048576) outweighs fewer
// than 1024 classes, and one class (1024) outweighs fewer than 1024 types. For example `#a .b p`
// gives 1048576 + 1024 + 1 = 1049601.
constexpr int idWeight = 1 << 20;
constexpr int classWeight = 1 << 10;
constexpr int typeWeight = 1;

// An identifier may start with an ASCII letter, an underscore or any code unit from 0x80 up, so
// non-ASCII names read like letters. isNameChar() adds digits and '-' for the rest of the name.
bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-';
}

// Dynamic states a link is not in when the page is first shown; the root
// and the body may be (the pointer is over the page).
constexpr std::array dynamicStates = {u"hover"sv, u"active"sv, u"focus"sv, u"focus-visible"sv, u"focus-within"sv,
    u"target"sv, u"target-within"sv, u"current"sv, u"past"sv, u"future"sv};

// Pseudo-classes Chromium knows whose truth the reader does not tell.
constexpr std::array otherPseudoClasses = {u"autofill"sv, u"blank"sv, u"checked"sv, u"default"sv, u"defined"sv,
    u"disabled"sv, u"empty"sv, u"enabled"sv, u"first"sv, u"first-child"sv, u"first-of-type"sv, u"fullscreen"sv,
    u"host"sv, u"in-range"sv, u"indeterminate"sv, u"invalid"sv, u"last-child"sv, u"last-of-type"sv, u"left"sv,
    u"modal"sv, u"only-child"sv, u"only-of-type"sv, u"open"sv, u"closed"sv, u"optional"sv, u"out-of-range"sv,
    u"paused"sv, u"picture-in-picture"sv, u"placeholder-shown"sv, u"playing"sv, u"popover-open"sv, u"read-only"sv,
    u"read-write"sv, u"required"sv, u"right"sv, u"scope"sv, u"user-invalid"sv, u"user-valid"sv, u"valid"sv,
    u"xr-overlay"sv, u"muted"sv, u"volume-locked"sv, u"buffering"sv, u"stalled"sv, u"seeking"sv, u"target-current"sv,
    u"has-slotted"sv, u"-webkit-autofill"sv, u"-webkit-full-screen"sv, u"-webkit-full-screen-ancestor"sv,
    u"-webkit-drag"sv, u"-internal-list-box"sv, u"focus-visible"sv, u"-webkit-any-link"sv, u"active-view-transition"sv,
    u"interest-source"sv, u"interest-target"sv, u"has-interest"sv, u"local-link"sv};
constexpr std::array otherPseudoFunctions = {u"dir"sv, u"lang"sv, u"nth-child"sv, u"nth-last-child"sv, u"nth-of-type"sv,
    u"nth-last-of-type"sv, u"host"sv, u"host-context"sv, u"state"sv, u"has"sv, u"active-view-transition-type"sv,
    u"heading"sv};
// Pseudo-elements, also in the old one-colon spelling: a rule for them is
// for the part, not the element.
constexpr std::array legacyPseudoElements = {u"before"sv, u"after"sv, u"first-line"sv, u"first-letter"sv};

// Whether the name equals one of the listed names, each compared through isAsciiKeyword() as
// elsewhere in this reader.
template <std::size_t N> bool isOneOf(QStringView name, const std::array<std::u16string_view, N>& names)
{
    return std::any_of(names.begin(), names.end(), [&](std::u16string_view n) { return isAsciiKeyword(name, n); });
}

// Matches start as True for every kind, and each simple selector in the compound narrows them
// through require(). The specificity is the sum of their weights.
struct Compound {
    Matches matches = all(Tri::True);
    int specificity = 0;
};

// combinator() reads both '+' and '~' as Sibling, and matchOnce() treats all siblings alike.
enum class Combinator { Descendant, Child, Sibling };

// One combinator joins each neighbouring pair of compounds, and the last compound is the element
// the rule styles. In a nested rule, complex() may prepend the parent as an extra compound.
struct Complex {
    std::vector<Compound> compounds;
    std::vector<Combinator> combinators; // before each compound after the first
    bool relative = false; // starts with a combinator (nested rules)
    Combinator leading = Combinator::Descendant;
    bool hasNest = false;
    int specificity = 0;

    // Empty again, keeping the storage.
    void clear()
    {
        compounds.clear();
        combinators.clear();
        relative = false;
        leading = Combinator::Descendant;
        hasNest = false;
        specificity = 0;
    }
};

// How deep selector lists may nest in :is(), :where() and :not().
constexpr int maxListDepth = 16;

// The storage each level of nesting reads its selectors into, kept from
// one rule to the next: a sheet of a million rules allocates none of it
// again.
struct Scratch {
    Complex complex;
    std::vector<std::array<std::optional<Tri>, elementKinds>> memo;
};
// Slot 0 serves the top-level list, and the slots up to maxListDepth serve :is(), :where() and
// :not() nested inside it. A parser uses the slot of its own m_depth, so an inner list never
// overwrites the complex or memo of the list it sits in while that one is half read.
thread_local std::array<Scratch, maxListDepth + 1> scratch;

class SelectorParser {
public:
    // `parent` is the enclosing style rule's match when the prelude belongs to a nested rule, or
    // null. `parentSpecificity` is what "&" and the implicit parent add to a selector.
    SelectorParser(QStringView text, const PageTags& tags, const SelectorMatch* parent, int parentSpecificity)
        : m_text(text)
        , m_tags(tags)
        , m_parent(parent)
        , m_parentSpecificity(parentSpecificity)
    {}

    // The list's matches for each element kind, and its highest specificity
    // for each; false when the list is no valid selector list.
    bool list(bool forgiving, std::array<std::optional<int>, elementKinds>& best, Matches& matches, int& highest)
    {
        // Results start from False and only grow through triOr, so a forgiving list whose
        // selectors all fail matches nothing.
        matches = all(Tri::False);
        highest = 0;
        bool any = false;
        for (;;) {
            skipBlanks();
            const qsizetype start = m_at;
            Complex& complex = scratch[static_cast<std::size_t>(m_depth)].complex;
            complex.clear();
            const bool ok = this->complex(complex);
            skipBlanks();
            // A selector ends at the end of the text, at a comma, or at the ')' closing an
            // enclosing :is(). Anything else left after it makes it invalid.
            const bool ended = m_at >= m_text.size() || m_text[m_at] == u',' || m_text[m_at] == u')';
            // Example: in `:is(a, 1x)` the second selector reads nothing, so m_at == start. The
            // forgiving :is() skips it, while a top-level list or :not() rejects the whole list.
            if (!ok || !ended || m_at == start) {
                if (!forgiving)
                    return false;
                // Resume at the next top-level comma or the closing ')', and let the test below
                // decide whether to go on.
                skipToComma();
            } else {
                any = true;
                highest = std::max(highest, complex.specificity);
                // Most selectors of a sheet are for other elements, which
                // their last compound already tells.
                const Matches& subject = complex.compounds.back().matches;
                // Any other element counts only inside :is() and the like.
                const auto checked = subject.begin() + (m_inside ? elementKinds : otherElement);
                // forNone holds when the subject is False for every checked kind, as in `p span`
                // at the top level. Such a selector still counts toward `highest`, but it is not
                // matched.
                const bool forNone = std::all_of(subject.begin(), checked, [](Tri t) { return t == Tri::False; });
                if (!forNone)
                    memo().assign(complex.compounds.size(), {});
                // best[e] keeps the highest specificity among the selectors that certainly match
                // kind e. A selector that only may match widens matches[e] to Maybe but leaves
                // best[e] alone.
                for (std::size_t e = 0; e < elementKinds && !forNone; ++e) {
                    const Tri tri = match(complex, complex.compounds.size() - 1, e);
                    matches[e] = triOr(matches[e], tri);
                    if (tri == Tri::True)
                        best[e] = std::max(best[e].value_or(0), complex.specificity);
                }
            }
            if (m_at < m_text.size() && m_text[m_at] == u',') {
                ++m_at;
                continue;
            }
            break;
        }
        // A forgiving list with no valid selector is still valid, as an empty :is() is. In a
        // strict list every invalid selector has already returned false above.
        return any || forgiving;
    }

    qsizetype at() const { return m_at; }

private:
    // The code unit at the reading position, or 0 past the end; complex() takes 0 as the end of
    // the text.
    char16_t current() const { return m_at < m_text.size() ? m_text[m_at].unicode() : 0; }

    // Returns whether anything was skipped: whitespace between two compounds with no explicit
    // combinator is the descendant combinator.
    bool skipBlanks()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isAsciiBlank(m_text[m_at].unicode()))
            ++m_at;
        return m_at > start;
    }

    // Skips an invalid selector of a forgiving list up to the next ',' or ')' at bracket depth 0.
    // Parentheses and square brackets are counted so that a comma inside `:not(a, b)` does not end
    // the skip. A ')' at depth 0 is left for the enclosing :is() to close.
    void skipToComma()
    {
        int depth = 0;
        while (m_at < m_text.size()) {
            const char16_t c = m_text[m_at].unicode();
            if (depth == 0 && (c == u',' || c == u')'))
                return;
            if (c == u'(' || c == u'[')
                ++depth;
            else if ((c == u')' || c == u']') && depth > 0)
                --depth;
            ++m_at;
        }
    }

    // A name at the reading position, or an empty one; escapes make the
    // selector one the reader cannot tell (`escaped`).
    QStringView name(bool& escaped)
    {
        const qsizetype start = m_at;
        // A leading '-' belongs to the name only when a name start, a second '-' or a backslash
        // follows, so `-x` and `--x` are names and a lone `-` is not.
        if (current() == u'-' && m_at + 1 < m_text.size()
            && (isNameStart(m_text[m_at + 1].unicode()) || m_text[m_at + 1] == u'-' || m_text[m_at + 1] == u'\\'))
            ++m_at;
        else if (!isNameStart(current()) && current() != u'\\')
            return {};
        while (m_at < m_text.size()) {
            const char16_t c = m_text[m_at].unicode();
            if (isNameChar(c)) {
                ++m_at;
            } else if (c == u'\\' && m_at + 1 < m_text.size() && m_text[m_at + 1] != u'\n') {
                escaped = true;
                m_at += 2;
            } else {
                break;
            }
        }
        return m_text.sliced(start, m_at - start);
    }

    // Any character other than '>', '+' or '~', whitespace included, gives no combinator and
    // leaves the position unchanged.
    std::optional<Combinator> combinator()
    {
        const char16_t c = current();
        if (c == u'>') {
            ++m_at;
            return Combinator::Child;
        }
        if (c == u'+' || c == u'~') {
            ++m_at;
            return Combinator::Sibling;
        }
        return std::nullopt;
    }

    bool complex(Complex& complex)
    {
        // A leading combinator makes a relative selector. It is accepted only for a nested rule at
        // its own level, not inside :is() and not at the top level.
        if (const auto leading = combinator()) {
            if (!m_parent || m_inside)
                return false;
            complex.relative = true;
            complex.leading = *leading;
            skipBlanks();
        }
        for (;;) {
            Compound compound;
            if (!this->compound(compound, complex.hasNest))
                return false;
            complex.specificity += compound.specificity;
            complex.compounds.push_back(compound);
            // The blanks are noted before looking for '>', '+' or '~'. So `a > b` and `a>b` read
            // the same, while `a b` becomes Descendant only through this flag.
            const bool blank = skipBlanks();
            if (const auto explicitCombinator = combinator()) {
                skipBlanks();
                complex.combinators.push_back(*explicitCombinator);
                continue;
            }
            const char16_t c = current();
            // The loop stops when the compound is followed directly by something that is no
            // combinator, or by the end of this selector; otherwise the blank was a descendant
            // combinator. In `a ,b` the blank is followed by ',' and ends the selector.
            if (!blank || c == 0 || c == u',' || c == u')' || c == u'{')
                break;
            complex.combinators.push_back(Combinator::Descendant);
        }
        // A nested selector without "&" is read below the enclosing rule.
        if (m_parent && !m_inside && !complex.hasNest) {
            // Example: `> a` nested in `body { }` becomes [body] Child [a], and plain `a` becomes
            // [body] Descendant [a]. Each gets the parent's specificity once.
            Compound nest;
            nest.matches = parentMatches();
            nest.specificity = m_parentSpecificity;
            complex.specificity += nest.specificity;
            complex.compounds.insert(complex.compounds.begin(), nest);
            complex.combinators.insert(complex.combinators.begin(), complex.leading);
        }
        return true;
    }

    // A kind counts as True only if the parent rule certainly matched it, that is, has a
    // specificity for it. A parent that only may match the body therefore yields False here, and
    // other elements stay Maybe.
    Matches parentMatches() const
    {
        Matches m = all(Tri::False);
        for (std::size_t e = 0; e < 4; ++e)
            m[e] = m_parent->specificity[e] ? Tri::True : Tri::False;
        m[otherElement] = Tri::Maybe;
        return m;
    }

    void require(Compound& compound, const Matches& matches)
    {
        for (std::size_t e = 0; e < elementKinds; ++e)
            compound.matches[e] = triAnd(compound.matches[e], matches[e]);
    }

    // `a` could also be an element between the body and a link, so it leaves kind 4 Maybe. `html`
    // and `body` each match only their own element.
    Matches typeMatches(QStringView type)
    {
        Matches m = all(Tri::False);
        if (isAsciiKeyword(type, u"html"sv)) {
            m[0] = Tri::True;
        } else if (isAsciiKeyword(type, u"body"sv)) {
            m[1] = Tri::True;
        } else if (isAsciiKeyword(type, u"a"sv)) {
            m[2] = m[3] = Tri::True;
            m[otherElement] = Tri::Maybe;
        } else {
            m[otherElement] = Tri::Maybe;
        }
        return m;
    }

    // A class or an id of the root or the body, known when a page's tags were read.
    Matches attributeMatches(QStringView value, bool id)
    {
        // Classes and ids leave links and other elements Maybe. For the root and the body, the
        // tag's id or class list decides them once the page's tags are known: `.dark` on a body
        // with class "dark" gives True for kind 1.
        Matches m = all(Tri::Maybe);
        for (std::size_t e = 0; e < 2; ++e) {
            if (!m_tags.known)
                continue;
            const bool has = id ? m_tags.ids[e] == value : m_tags.classes[e].contains(value.toString());
            m[e] = has ? Tri::True : Tri::False;
        }
        return m;
    }

    // Reads a type selector, '*' or '&', then any number of classes, ids, attributes,
    // pseudo-classes and '&'. It returns false on anything it rejects and when it read nothing,
    // which also rejects a dangling `a >`.
    bool compound(Compound& compound, bool& hasNest)
    {
        bool escaped = false;
        bool anything = false;
        // '*' adds no specificity and needs no require(), since matches start as True.
        if (current() == u'*') {
            ++m_at;
            anything = true;
        } else if (current() == u'&') {
            ++m_at;
            nest(compound, hasNest);
            anything = true;
        } else if (const QStringView type = name(escaped); !type.isEmpty()) {
            anything = true;
            require(compound, escaped ? all(Tri::Maybe) : typeMatches(type));
            compound.specificity += typeWeight;
        }
        // A '|' here is a namespace prefix, which the reader rejects.
        if (current() == u'|')
            return false;
        for (;;) {
            const char16_t c = current();
            if (c == u'&') {
                ++m_at;
                nest(compound, hasNest);
            } else if (c == u'.' || c == u'#') {
                ++m_at;
                escaped = false;
                const QStringView value = name(escaped);
                // Between them, the two checks reject every empty name after '.' or '#', including
                // an id that starts with a digit.
                if (value.isEmpty() && !(c == u'#' && m_at < m_text.size() && isNameChar(current())))
                    return false;
                if (c == u'#' && value.isEmpty()) {
                    // An id may start with a digit in the tokenizer's eyes, but no selector has one.
                    return false;
                }
                require(compound, escaped ? all(Tri::Maybe) : attributeMatches(value, c == u'#'));
                compound.specificity += c == u'#' ? idWeight : classWeight;
            } else if (c == u'[') {
                // The attribute test itself is not read: the position jumps past the next ']', and
                // the compound becomes Maybe for every kind with a class's weight.
                const qsizetype close = m_text.indexOf(u']', m_at);
                if (close < 0)
                    return false;
                m_at = close + 1;
                require(compound, all(Tri::Maybe));
                compound.specificity += classWeight;
            } else if (c == u':') {
                if (!pseudo(compound))
                    return false;
            } else {
                break;
            }
            anything = true;
        }
        return anything;
    }

    // Records "&" in hasNest, which stops complex() from prepending the parent a second time.
    void nest(Compound& compound, bool& hasNest)
    {
        hasNest = true;
        if (!m_parent) {
            // At the top level "&" is :scope, the root.
            Matches m = all(Tri::False);
            // Only the root matches, and no specificity is added for it.
            m[0] = Tri::True;
            require(compound, m);
            return;
        }
        require(compound, parentMatches());
        compound.specificity += m_parentSpecificity;
    }

    // Called with the position on the first ':'.
    bool pseudo(Compound& compound)
    {
        ++m_at;
        bool element = false;
        // "::" always introduces a pseudo-element; one colon does so only for the legacy names
        // without arguments.
        if (current() == u':') {
            ++m_at;
            element = true;
        }
        bool escaped = false;
        const QStringView pseudoName = name(escaped);
        if (pseudoName.isEmpty())
            return false;
        const bool function = current() == u'(';
        // A rule for a pseudo-element styles part of an element, so the compound matches no kind.
        // Any name is taken here, and a functional one needs only balanced parentheses.
        if (element || (!function && isOneOf(pseudoName, legacyPseudoElements))) {
            if (function && !skipArguments())
                return false;
            // Chromium keeps unknown -webkit- pseudo-elements valid.
            require(compound, all(Tri::False));
            compound.specificity += typeWeight;
            return true;
        }
        // An escaped name is taken for a pseudo-element above, but it rejects a pseudo-class.
        if (escaped)
            return false;
        if (function) {
            ++m_at;
            return pseudoFunction(compound, pseudoName);
        }
        // Each plain pseudo-class weighs one class, e.g. `a:link` is 1024 + 1.
        compound.specificity += classWeight;
        Matches m = all(Tri::False);
        if (isAsciiKeyword(pseudoName, u"root"sv)) {
            m[0] = Tri::True;
        } else if (isAsciiKeyword(pseudoName, u"link"sv)) {
            m[2] = Tri::True;
            m[otherElement] = Tri::Maybe;
        } else if (isAsciiKeyword(pseudoName, u"visited"sv)) {
            m[3] = Tri::True;
            m[otherElement] = Tri::Maybe;
        } else if (isAsciiKeyword(pseudoName, u"any-link"sv) || isAsciiKeyword(pseudoName, u"-webkit-any-link"sv)) {
            m[2] = m[3] = Tri::True;
            m[otherElement] = Tri::Maybe;
        } else if (isOneOf(pseudoName, dynamicStates)) {
            // A dynamic state leaves the root, the body and elements in between Maybe, but rules
            // out both link kinds.
            m[0] = m[1] = m[otherElement] = Tri::Maybe;
        } else if (isOneOf(pseudoName, otherPseudoClasses)) {
            m = all(Tri::Maybe);
        } else {
            // An unknown pseudo-class rejects the compound, and with it the selector.
            return false;
        }
        require(compound, m);
        return true;
    }

    // Called with the position on '('. It consumes through the matching ')' and returns true, or
    // returns false when the text ends first.
    bool skipArguments()
    {
        int depth = 0;
        while (m_at < m_text.size()) {
            const char16_t c = m_text[m_at].unicode();
            ++m_at;
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0)
                return true;
        }
        return false;
    }

    bool pseudoFunction(Compound& compound, QStringView pseudoName)
    {
        const bool is = isAsciiKeyword(pseudoName, u"is"sv) || isAsciiKeyword(pseudoName, u"matches"sv)
            || isAsciiKeyword(pseudoName, u"-webkit-any"sv);
        const bool where = isAsciiKeyword(pseudoName, u"where"sv);
        const bool negation = isAsciiKeyword(pseudoName, u"not"sv);
        if (!is && !where && !negation) {
            if (!isOneOf(pseudoName, otherPseudoFunctions))
                return false;
            // Steps back onto the '(' that pseudo() stepped over, so that skipArguments() counts
            // it.
            --m_at;
            if (!skipArguments())
                return false;
            require(compound, all(Tri::Maybe));
            compound.specificity += classWeight;
            return true;
        }
        // The argument is a selector list of its own. Lists nested deeper
        // than any sheet needs are not read.
        if (m_depth >= maxListDepth)
            return false;
        // The inner parser reads from just past '(' and stops at the ')' closing its list; its
        // position is then added to this one. m_inside keeps it from prepending the parent or
        // taking a relative selector, while "&" still means the same parent.
        SelectorParser inner(m_text.sliced(m_at), m_tags, m_parent, m_parentSpecificity);
        inner.m_inside = true;
        inner.m_depth = m_depth + 1;
        std::array<std::optional<int>, elementKinds> best{};
        Matches matches;
        int highest = 0;
        // :not() takes a strict list, in which one invalid selector rejects the whole list; :is()
        // and :where() are forgiving.
        if (!inner.list(!negation, best, matches, highest))
            return false;
        m_at += inner.at();
        if (current() != u')')
            return false;
        ++m_at;
        // Example: `:not(.x)` on a body known to lack class x gives True for kind 1; while the
        // page's tags are unknown it stays Maybe.
        require(compound,
            negation ? Matches{triNot(matches[0]), triNot(matches[1]), triNot(matches[2]), triNot(matches[3]),
                triNot(matches[4])}
                     : matches);
        // :where() adds nothing, while :is() and :not() add the highest specificity in their list.
        // So `:is(#a, p)` adds 1048576 even where only p applies.
        if (!where)
            compound.specificity += highest;
        return true;
    }

    // Whether compound `i` of the selector, with the part left of it, holds
    // for element kind `e`. Each pair is worked out once, so a long chain
    // of compounds costs its length, not three to its length.
    Tri match(const Complex& complex, std::size_t i, std::size_t e)
    {
        auto& memo = this->memo()[i][e];
        if (!memo)
            memo = matchOnce(complex, i, e);
        return *memo;
    }

    // The compound must hold for the element itself. The combinator then decides what the part to
    // its left may match: the root has no ancestor and no sibling, the body's only ancestor is the
    // root, and a link or other element lies below the body.
    Tri matchOnce(const Complex& complex, std::size_t i, std::size_t e)
    {
        const Tri here = complex.compounds[i].matches[e];
        if (here == Tri::False || i == 0)
            return here;
        const Combinator combinator = complex.combinators[i - 1];
        Tri rest = Tri::False;
        switch (combinator) {
        case Combinator::Descendant:
            // The body's ancestor and parent are both the root, so `html body` and `html > body`
            // match it and `p body` does not.
            if (e == 1) {
                rest = match(complex, i - 1, 0);
            } else if (e >= 2) {
                // Certainly inside the body and the root; maybe inside others.
                rest = triOr(match(complex, i - 1, 1), match(complex, i - 1, 0));
                // Example: for `div a` and an unvisited link, neither the body nor the root is a
                // `div`, but an element in between may be, so the result is Maybe; `body a` gives
                // True.
                if (rest != Tri::True && match(complex, i - 1, otherElement) != Tri::False)
                    rest = Tri::Maybe;
            }
            break;
        case Combinator::Child:
            if (e == 1) {
                rest = match(complex, i - 1, 0);
            } else if (e >= 2) {
                const Tri body = match(complex, i - 1, 1);
                const Tri other = match(complex, i - 1, otherElement);
                // A link's parent is either the body or another element, and only when both agree
                // is the answer certain. So `body > a` is Maybe and `html > a` is False.
                rest = body == other ? body : Tri::Maybe;
            }
            break;
        // Siblings are never tracked: the root has none, and for every other kind a preceding
        // sibling may or may not match.
        case Combinator::Sibling: rest = e == 0 ? Tri::False : Tri::Maybe; break;
        }
        return triAnd(here, rest);
    }

    QStringView m_text;
    const PageTags& m_tags;
    const SelectorMatch* m_parent;
    int m_parentSpecificity;
    // Position in m_text; an inner parser starts at 0 in its own slice.
    qsizetype m_at = 0;
    // Set for a list inside :is(), :where() or :not().
    bool m_inside = false;
    // The scratch slot this parser reads into; one more than its enclosing list's.
    int m_depth = 0;
    // What match() worked out for the selector being matched.
    std::vector<std::array<std::optional<Tri>, elementKinds>>& memo() const
    {
        return scratch[static_cast<std::size_t>(m_depth)].memo;
    }
};

} // namespace

// True when at least one of the four kinds is certainly matched; kinds that only may match leave
// no specificity.
bool SelectorMatch::any() const
{
    return std::any_of(specificity.begin(), specificity.end(), [](const auto& s) { return s.has_value(); });
}

// The whole trimmed prelude must be one strict selector list, read to its end, or the result stays
// invalid with no specificities.
SelectorMatch matchSelectors(QStringView prelude, const PageTags& tags, const SelectorMatch* parent)
{
    SelectorMatch result;
    // The enclosing rule's list specificity is what "&" and an implicit parent add.
    const int parentSpecificity = parent ? parent->listSpecificity : 0;
    SelectorParser parser(trimmedAsciiBlanks(prelude), tags, parent, parentSpecificity);
    std::array<std::optional<int>, elementKinds> best{};
    std::array<Tri, elementKinds> matches{};
    int highest = 0;
    const QStringView text = trimmedAsciiBlanks(prelude);
    // An empty prelude, an invalid list or text left after it, such as a stray ')', gives an
    // invalid result.
    if (text.isEmpty() || !parser.list(false, best, matches, highest) || parser.at() != text.size())
        return result;
    result.valid = true;
    // The list's highest specificity is kept even when it matches none of the four kinds, so rules
    // nested under it add that value.
    result.listSpecificity = highest;
    for (std::size_t e = 0; e < 4; ++e)
        result.specificity[e] = best[e];
    return result;
}
