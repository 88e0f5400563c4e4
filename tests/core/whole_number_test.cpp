// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/whole_number.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace shuhai {
namespace {

// The helpers take their argument by value, so each table row can build a product or quotient
// inline.
WholeNumber times(WholeNumber n, std::uint32_t factor) {
    n *= factor;
    return n;
}

WholeNumber over(WholeNumber n, std::uint32_t divisor) {
    n /= divisor;
    return n;
}

// Multiplies 2..n into the value; n of 0 or 1 leaves it at 1.
WholeNumber factorial(std::uint32_t n) {
    WholeNumber p(1);
    for (std::uint32_t i = 2; i <= n; ++i)
        p *= i;
    return p;
}

// C(n, k) as the factorial drills build it: every division is exact.
WholeNumber choose(std::uint32_t n, std::uint32_t k) {
    // After step i, c holds C(n - k + i, i), a whole number, so each division leaves no remainder.
    // For C(5, 2): step 1 gives 4 / 1 = 4, step 2 gives 4 × 5 / 2 = 10.
    WholeNumber c(1);
    for (std::uint32_t i = 1; i <= k; ++i) {
        c *= n - k + i;
        c /= i;
    }
    return c;
}

// Each row checks the decimal digits and the nearest double together. Ties go to the even
// neighbour: 2^64 - 1 becomes 18446744073709551616.0, and 2^53 + 1 becomes 2^53. Rows around
// 999999999 and 1000000000 probe carries, zeros inside the number, and a quotient that gets
// shorter.
TEST(WholeNumber, DigitsAndNearestDouble) {
    struct Case {
        const char* name;
        WholeNumber value;
        const char* digits;
        double nearest;
    };
    const Case cases[] = {
        {"zero", WholeNumber(), "0", 0},
        {"one full limb", WholeNumber(999'999'999), "999999999", 999999999},
        {"a carry into a new limb", times(WholeNumber(999'999'999), 1'000'000'001),
         "999999999999999999", 999999999999999999.0},
        {"inner limbs keep their zeros", WholeNumber(1'000'000'000'000'000'007),
         "1000000000000000007", 1000000000000000007.0},
        {"the largest 64-bit number", WholeNumber(std::numeric_limits<std::uint64_t>::max()),
         "18446744073709551615", 18446744073709551616.0},
        {"2^53 + 1 goes to the even neighbour", WholeNumber(9'007'199'254'740'993),
         "9007199254740993", 9007199254740992.0},
        {"25!", factorial(25), "15511210043330985984000000", 15511210043330985984000000.0},
        {"C(100, 50)", choose(100, 50), "100891344545564193334812497256",
         100891344545564193334812497256.0},
        {"times 0", times(factorial(30), 0), "0", 0},
        {"a quotient drops its remainder", over(WholeNumber(1'000'000'000'000'000'000), 7),
         "142857142857142857", 142857142857142857.0},
        {"a quotient loses its top limb", over(WholeNumber(1'000'000'000), 10), "100000000",
         100000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The digit text must have no leading zeros, as the "0" and "100000000" rows require.
        EXPECT_EQ(c.value.digits(), c.digits);
        EXPECT_EQ(c.value.nearest(), c.nearest);
    }
}

// 170! has 307 digits and still lies below the largest double, about 1.8e308. 171! is past it, so
// nearest() must give positive infinity.
TEST(WholeNumber, BeyondADoublesRangeTheNearestIsInfinite) {
    EXPECT_EQ(factorial(170).digits().size(), 307u);
    EXPECT_TRUE(std::isfinite(factorial(170).nearest()));
    EXPECT_EQ(factorial(171).nearest(), std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace shuhai
