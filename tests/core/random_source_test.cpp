// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"

#include <gtest/gtest.h>
#include <set>

namespace shuhai {
namespace {

// Each of 100000 draws must fall in [0, 1); ASSERT stops at the first draw outside it.
TEST(RandomSource, DrawsStayInTheUnitInterval) {
    MixingRandom random;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// Reseeding twice with the same value 36000 must still give different first draws, so a draw
// depends on more than the seed passed in.
TEST(RandomSource, ReseedingInTheSameSecondDoesNotRepeatDraws) {
    MixingRandom random;
    random.reseed(36000);
    const float first = random.next();
    random.reseed(36000);
    const float second = random.next();
    EXPECT_NE(first, second);
}

// Across 1000 draws from 1..9 every value must stay in range, and all nine values must turn up at
// least once.
TEST(RandomSource, WholeNumbersCoverOneToN) {
    MixingRandom random;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = wholeFrom1To(random, 9);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 9);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 9u);
}

} // namespace
} // namespace shuhai
