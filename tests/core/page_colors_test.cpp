// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/PageColors.h"

#include "core/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// One pasted text with the four colours it should yield, in the order background, text, link,
// visited link, and which of the four the text itself set.
struct PageCase {
    const char* name;
    const char* text;
    SchemeColors colors;
    std::array<bool, 4> given;
};

class Page : public ::testing::TestWithParam<PageCase> {};

TEST_P(Page, IsReadAsPasteReadsTheClipboard)
{
    const PageColors page = pageColors(QString::fromUtf8(GetParam().text));
    // The given flags separate a colour the text set from one filled in by default.
    EXPECT_EQ(page.colors, GetParam().colors);
    EXPECT_EQ(page.given, GetParam().given);
}

// These are what link and visited link come out as when the text sets neither; the NoColours row
// shows them with a white background and black text.
const TColor blue = rgbColor(0, 0, 0xEE);
const TColor purple = rgbColor(0x55, 0x1A, 0x8B);

INSTANTIATE_TEST_SUITE_P(Forms, Page,
    ::testing::Values(
        // Only the BODY tag of a page counts, lower case or not.
        PageCase{"SavedPage",
            "<html><head><title>x</title></head>\n<!-- <body bgcolor=red> -->\n"
            "<body bgcolor=\"#000000\" text=\"#ffffff\" link=\"#008080\" vlink=\"#00FFFF\"><p>Hi</p></body></html>",
            {clBlack, clWhite, clTeal, clAqua}, {true, true, true, true}},
        PageCase{"AttributeText", "bgcolor=white text=\"#333\"", {clWhite, rgbColor(0x33, 0x33, 0x33), blue, purple},
            {true, true, false, false}},
        PageCase{"StyleSheet", "body { background-color: navy; color: yellow }\na:visited { color: #fff }",
            {clNavy, rgbColor(0xFF, 0xFF, 0), blue, clWhite}, {true, true, false, true}},
        // A page that sets no colours shows the browser's own.
        PageCase{"NoColours", "<p>Nothing here.</p>", {clWhite, clBlack, blue, purple}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Page, AValueThatIsNoColourIsReportedByAttribute)
{
    try {
        // BGCOLOR is a valid colour, so only TEXT can fail; the message names the attribute as
        // written and gives its value without the "#". FAIL runs only when pageColors returns
        // instead of throwing.
        pageColors(QStringLiteral("BGCOLOR=\"#000000\" TEXT=\"#GGHHII\""));
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("TEXT value 'GGHHII' is not a colour"));
    }
}

} // namespace
