// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_reading.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace shuhai {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

// readNumber reads as far as it can and gives 0 when nothing is readable. Spaces, tabs and
// newlines are skipped anywhere, so "1 2" gives 12 and "- 3" gives −3. It stops at the first other
// character, so "3,628,800" gives 3. D works like E, &H and &O read hex and octal, and &H1G stops
// at G, giving 1.
TEST(NumberReading, ReadsLeniently) {
    const ReadCase cases[] = {
        {"12abc", 12},  {"1 2", 12},    {"3,628,800", 3}, {"", 0},         {"abc", 0},
        {"  -37", -37}, {"+5", 5},      {"--5", 0},       {"2.50", 2.5},   {".5", 0.5},
        {"-.5", -0.5},  {"1.2.3", 1.2}, {"1e3", 1000},    {"1E+3", 1000},  {"2D2", 200},
        {"1e", 1},      {"1e+", 1},     {"5E-1", 0.5},    {"\t1\n2 ", 12}, {"&H1F", 31},
        {"&hff", 255},  {"&O17", 15},   {"&H1G", 1},      {"&X1", 0},      {".", 0},
        {"-", 0},       {"１２", 0},    {"1e-400", 0},    {"- 3", -3},     {"1 e 2", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

// Leading zeros in an exponent add nothing to its size, so a long exponent text still reads as
// 10^5.
TEST(NumberReading, LeadingZerosOfAnExponentCountForNothing) {
    const ReadCase cases[] = {
        {"1e0000000000000000005", 1e5}, {"2D-000000000000003", 0.002}, {"1e000", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

// A reading too large for a double gives the largest finite double instead of infinity, and "-0"
// reads as a zero with no sign.
TEST(NumberReading, OverflowSaturatesInsteadOfInfinity) {
    EXPECT_EQ(readNumber("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(readNumber("-1e999"), -std::numeric_limits<double>::max());
    EXPECT_FALSE(std::signbit(readNumber("-0")));
}

// 400 zeros after the point put the 1 at 10^−401, and even e5 leaves 10^−396, so both read as 0. 1
// followed by 400 zeros times 10^−100 gives 10^300, while times 10^−1 gives 10^399, which
// saturates.
TEST(NumberReading, ManyDigitsOutweighTheExponent) {
    const std::string zeros(400, '0');
    EXPECT_EQ(readNumber("0." + zeros + "1"), 0);
    EXPECT_EQ(readNumber("0." + zeros + "1e5"), 0);
    EXPECT_EQ(readNumber("1" + zeros + "e-100"), 1e300);
    EXPECT_EQ(readNumber("1" + zeros + "e-1"), std::numeric_limits<double>::max());
}

// readStrictNumber allows spaces around the number and one plus sign, but refuses an empty text, a
// full-width character, trailing letters and doubled signs.
TEST(NumberReading, StrictReadingTakesOnlyAWholeNumber) {
    EXPECT_EQ(readStrictNumber("12"), 12);
    EXPECT_EQ(readStrictNumber(" 2.5 "), 2.5);
    EXPECT_EQ(readStrictNumber("-3"), -3);
    EXPECT_FALSE(readStrictNumber(""));
    EXPECT_FALSE(readStrictNumber("？"));
    EXPECT_FALSE(readStrictNumber("12abc"));
    EXPECT_EQ(readStrictNumber("+5"), 5);
    EXPECT_FALSE(readStrictNumber("+-5")); // the lenient reading of it is 0, not -5
    EXPECT_FALSE(readStrictNumber("++5"));
}

} // namespace
} // namespace shuhai
