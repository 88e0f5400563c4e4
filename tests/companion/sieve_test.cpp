// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// Every test in this file starts with the "sieve" window already open, so each helper call acts on
// that one window.
struct SieveTest : CompanionFixture {
    SieveTest() { open("sieve"); }
    // Calls finishWork after entering the range, so the search has finished before any text is
    // read. examine skips that step, so the tests read its answer straight after enter.
    void range(const std::string& from, const std::string& to) {
        enter({{"from", from}, {"to", to}}, "findPrimes");
        finishWork();
    }
    void examine(const std::string& number) { enter({{"number", number}}, "examine"); }
};

// The three ranges cover the three wordings of the summary: many primes with a gap, none at all,
// and exactly one. 24 to 28 lies wholly between the primes 23 and 29, so it holds none.
TEST_F(SieveTest, ListsThePrimesOfARangeWithTheirCountAndLargestGap) {
    range("1", "100");
    EXPECT_EQ(text("summary"),
              "1 到 100 之间共有 25 个素数；相邻素数的最大间隔是 8（89 与 97 之间）。");
    EXPECT_TRUE(text("primes").starts_with("2 3 5 7 11 "));
    EXPECT_TRUE(text("primes").ends_with(" 83 89 97"));
    range("24", "28");
    EXPECT_EQ(text("summary"), "24 到 28 之间没有素数。");
    // This range sits at the top limit of b. Its single prime, 999999937, leaves no pair to
    // measure a gap between.
    range("999999930", "1000000000");
    EXPECT_EQ(text("summary"), "999999930 到 1000000000 之间共有 1 个素数，只有一个，谈不上间隔。");
    EXPECT_EQ(text("primes"), "999999937");
}

TEST_F(SieveTest, TheWidestRangeIsCountedWholeAndListedInPart) {
    // The width b − a is exactly 10^7, the widest range allowed; one more is refused in the last
    // test. All 664579 primes are counted, but the list is cut at 10000.
    range("0", "10000000");
    EXPECT_EQ(text("summary"), "0 到 10000000 之间共有 664579 个素数；相邻素数的最大间隔是 154"
                               "（4652353 与 4652507 之间）。下面只列出前 10000 个。");
    EXPECT_TRUE(text("primes").ends_with(" 104729")); // the 10000th prime
}

// The cases cover 0 and 1, which are neither prime nor composite. They also cover the upper limit
// 10^18 = 2^18 × 5^18, a prime just below it, a product of two nine-digit primes, and a number
// with three prime factors.
TEST_F(SieveTest, ASingleNumberIsPrimeOrFactorised) {
    struct Case {
        const char* number;
        const char* answer;
    };
    const Case cases[] = {
        {"97", "97 是素数：它只有 1 和它本身两个约数。"},
        {"360", "360 不是素数：360 = 2^3 × 3^2 × 5。"},
        {"1", "1 既不是素数，也不是合数。"},
        {"0", "0 既不是素数，也不是合数。"},
        {"1000000000000000000",
         "1000000000000000000 不是素数：1000000000000000000 = 2^18 × 5^18。"},
        {"999999999999999989", "999999999999999989 是素数：它只有 1 和它本身两个约数。"},
        {"999999866000004473",
         "999999866000004473 不是素数：999999866000004473 = 999999929 × 999999937。"},
        {"3215031751", "3215031751 不是素数：3215031751 = 151 × 751 × 28351。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        examine(c.number);
        EXPECT_EQ(text("summary"), c.answer);
    }
}

// Each refusal comes as a message and leaves the summary empty. The cases check the order of a and
// b, a width one above 10^7, an end one above 10^9, a negative start and an empty field.
TEST_F(SieveTest, RangesAndNumbersBeyondTheLimitsAreRefusedInWords) {
    struct Case {
        const char* from;
        const char* to;
        const char* answer;
    };
    const Case cases[] = {
        {"50", "10", "起点 a 不能大于终点 b：请把小的数填在前面。"},
        {"0", "10000001", "范围太宽了：b − a 不能超过 10^7（一千万），请分几段来找。"},
        {"1", "1000000001", "“终点 b”不能大于 1000000000。"},
        {"-5", "10", "“起点 a”不能小于 0。"},
        {"", "10", "请在“起点 a”里填一个数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        range(c.from, c.to);
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("summary"), "");
    }
    // The single-number limit is separate from the range limits: 10^18 is accepted in the test
    // above, and one more is refused here.
    examine("1000000000000000001");
    EXPECT_EQ(message(), "“要判断的数”不能大于 1000000000000000000。");
}

} // namespace
} // namespace shuhai::companion
