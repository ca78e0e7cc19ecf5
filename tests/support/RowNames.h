// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Names for the rows of a table of cases (INSTANTIATE_TEST_SUITE_P), so that
// a failing row is named and `ctest -R` or `--gtest_filter` runs it alone.
// GoogleTest takes letters, digits and "_" only, and stops on a name given
// twice, so a table whose rows would share a name gives them names by hand.

// A value as it is written: letters and digits kept, the signs values are
// made of spelled out ("$FF" DollarFF, "-1" Minus1, "50%" 50Pct, "#fff"
// Hashfff, "1.5" 1Dot5, "+7" Plus7), every other character "_", "" Empty
// and blanks alone Blank.
std::string valueName(std::string_view value);

// A phrase as words run together: "right, tops aligned" RightTopsAligned,
// "the strip's last line" TheStripsLastLine.
std::string phraseName(std::string_view phrase);

// The row's own `name`.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// The row itself, or one of its fields, as a value.
struct ValueName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return valueName(info.param);
    }
};
template <auto field> struct FieldValueName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return valueName(info.param.*field);
    }
};

// One of the row's fields as a phrase.
template <auto field> struct FieldPhraseName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return phraseName(info.param.*field);
    }
};
