// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace shuhai {
namespace {

struct TextCase {
    double value;
    const char* text;
};

// The rows pin where plainText switches to exponent form: 355687428096000 (fifteen digits) stays
// plain while 1e15 becomes "1E+15", and 0.0001 stays plain while 0.00001 becomes "1E-05". Negative
// zero loses its sign, and 0.1 + 0.2 reads "0.3" because only fifteen significant digits are kept.
TEST(NumberText, PlainDoubleShowsFifteenDigits) {
    const TextCase cases[] = {
        {12, "12"},
        {2.5, "2.5"},
        {-37, "-37"},
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {355687428096000, "355687428096000"},
        {1e15, "1E+15"},
        {1.0 / 3, "0.333333333333333"},
        {-1.0 / 49, "-0.0204081632653061"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.65252859812191e32, "2.65252859812191E+32"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) {
        // The expected text labels the trace, so a failing row names itself.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainText(c.value), c.text);
    }
}

// Single precision keeps seven significant digits: 9999999 fits, but 39916800 needs eight, so it
// falls to exponent form as "3.99168E+07".
TEST(NumberText, PlainSingleShowsSevenDigits) {
    EXPECT_EQ(plainTextSingle(39916800.0f), "3.99168E+07");
    EXPECT_EQ(plainTextSingle(9999999.0f), "9999999");
    EXPECT_EQ(plainTextSingle(0.1f), "0.1");
    EXPECT_EQ(plainTextSingle(225.0f), "225");
}

TEST(NumberText, SpacedTextDropsTheLeadingZero) {
    const TextCase cases[] = {
        {0.5, " .5"}, {-0.5, "-.5"}, {2, " 2"},
        {-3, "-3"},   {0, " 0"},     {0.866025403784439, " .866025403784439"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(spacedText(c.value), c.text);
    }
}

// Only checks that the lowercase words "inf" and "nan" are absent; what text is shown instead is
// left open.
TEST(NumberText, NeverShowsInfinityOrNan) {
    for (double v : {std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan("")}) {
        const std::string text = plainText(v);
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
}

} // namespace
} // namespace shuhai
