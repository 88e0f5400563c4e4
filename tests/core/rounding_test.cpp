// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rounding.h"

#include <gtest/gtest.h>

namespace shuhai {
namespace {

// Only exact halves go to the even neighbour (2.5 → 2, 3.5 → 4, -0.5 → 0); other values round to
// the nearest, as 16.6666 → 17 and 0.4999 → 0.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {2.5, 2},   {3.5, 4},      {-2.5, -2},  {-3.5, -4}, {12.5, 12},
        {24.5, 24}, {16.6666, 17}, {0.4999, 0}, {-0.5, 0},  {7, 7},
    };
    for (const auto& [value, rounded] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundHalfEven(value), rounded);
    }
}

// Out-of-range values clamp to the type's limits instead of wrapping. The lowest int32 is written
// as -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(Rounding, SixteenAndThirtyTwoBitConversionsSaturate) {
    EXPECT_EQ(toInt16(19.5), 20);
    EXPECT_EQ(toInt16(40000), 32767);
    EXPECT_EQ(toInt16(-40000), -32768);
    EXPECT_EQ(toInt32(1e300), 2147483647);
    EXPECT_EQ(toInt32(-1e300), -2147483647 - 1);
}

// The negative non-whole -1.5 must also be rejected, whose floor is -2.
TEST(Rounding, WholeNumberTestUsesTheFloor) {
    EXPECT_TRUE(isWhole(20));
    EXPECT_TRUE(isWhole(-3));
    EXPECT_FALSE(isWhole(2.5));
    EXPECT_FALSE(isWhole(-1.5));
}

} // namespace
} // namespace shuhai
