// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/StyleElements.h"

#include "core/AsciiText.h"
#include "core/CssConditions.h"
#include "core/HtmlAttributes.h"
#include "core/TextScan.h"

#include <array>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Elements whose text is not markup: a "<style>" in them is text.
constexpr std::array rawTextElements = {u"script"sv, u"style"sv, u"textarea"sv, u"title"sv, u"xmp"sv, u"iframe"sv,
    u"noembed"sv, u"noframes"sv, u"noscript"sv, u"template"sv};

// Whether the tag at `at` ("<" then the name) is `name`, followed by what
// may end a tag name.
bool tagNamed(QStringView text, qsizetype at, std::u16string_view name)
{
    const auto length = static_cast<qsizetype>(name.size());
    if (!startsWithAt(text, at, name))
        return false;
    if (at + length >= text.size())
        return true;
    const char16_t next = text[at + length].unicode();
    return isAsciiBlank(next) || next == u'/' || next == u'>';
}

// Where "</name" starts at or after `from`, or the end of the text.
qsizetype closingTag(QStringView text, qsizetype from, std::u16string_view name)
{
    for (qsizetype at = findAnyOf<u'<'>(text, from); at < text.size(); at = findAnyOf<u'<'>(text, at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == u'/' && tagNamed(text, at + 2, name))
            return at;
    }
    return text.size();
}

// Whether "<style" stands anywhere at all: most pages pasted hold none,
// and this look is quicker than reading the page's markup.
bool mentionsStyle(QStringView text)
{
    constexpr std::array first = {u'<', u'<'};
    constexpr std::array second = {u's', u'S'};
    for (qsizetype at = findAnyPair(text, 0, first, second); at < text.size();
         at = findAnyPair(text, at + 1, first, second)) {
        if (startsWithAt(text, at, u"<style"sv))
            return true;
    }
    return false;
}

} // namespace

std::vector<TextSpan> styleElementContents(QStringView text)
{
    std::vector<TextSpan> sheets;
    if (!mentionsStyle(text))
        return sheets;
    const qsizetype size = text.size();
    for (qsizetype i = findAnyOf<u'<'>(text, 0); i + 1 < size;) {
        const char16_t next = text[i + 1].unicode();
        if (next == u'!' && startsWithAt(text, i, u"<!--"sv)) {
            i = findAnyOf<u'<'>(text, htmlCommentEnd(text, i + 4));
            continue;
        }
        bool raw = false;
        for (std::u16string_view name : rawTextElements) {
            if (asciiLower(next) != name[0] || !tagNamed(text, i + 1, name))
                continue;
            raw = true;
            const qsizetype attributes = i + 1 + static_cast<qsizetype>(name.size());
            const qsizetype contents = tagEnd(text, attributes);
            const qsizetype close = closingTag(text, contents, name);
            if (name == u"style"sv) {
                const auto media = tagAttribute(text, attributes, u"media"sv);
                const auto type = tagAttribute(text, attributes, u"type"sv);
                const bool css = !type || type->length == 0
                    || isAsciiKeyword(trimmedAsciiBlanks(text.sliced(type->offset, type->length)), u"text/css"sv);
                if (css && (!media || mediaMatches(text.sliced(media->offset, media->length))))
                    sheets.push_back({contents, close - contents});
            }
            i = findAnyOf<u'<'>(text, close + 1);
            break;
        }
        if (!raw)
            i = next == u'<' ? i + 1 : findAnyOf<u'<'>(text, i + 2);
    }
    return sheets;
}
