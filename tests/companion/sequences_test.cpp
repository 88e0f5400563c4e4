// SPDX-License-Identifier: GPL-3.0-or-later
// The Fibonacci, greatest-common-divisor and Pythagorean-triple tools.

#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

using SequencesTest = CompanionFixture;

// finishWork runs the generation to its end. A ratio is written exactly when it terminates (3/2 =
// 1.5, 13/8 = 1.625) and with "≈" otherwise. F(100) has 21 digits.
TEST_F(SequencesTest, FibonacciNumbersBesideTheirRatios) {
    open("goldseq");
    enter({{"count", "100"}}, "generate");
    finishWork();
    EXPECT_EQ(text("nth"), "354224848179261915075");
    EXPECT_EQ(text("nthTitle"), "第 n 项 F(100)，共 21 位：");
    const auto terms = lines("terms");
    ASSERT_EQ(terms.size(), 100u);
    EXPECT_EQ(terms[0], "F(1) = 1");
    EXPECT_EQ(terms[2], "F(3) = 2\tF(3)/F(2) = 2");
    EXPECT_EQ(terms[3], "F(4) = 3\tF(4)/F(3) = 1.5");
    EXPECT_EQ(terms[5], "F(6) = 8\tF(6)/F(5) = 1.6");
    EXPECT_EQ(terms[6], "F(7) = 13\tF(7)/F(6) = 1.625");
    EXPECT_EQ(terms[11], "F(12) = 144\tF(12)/F(11) ≈ 1.61797752808989");
    EXPECT_EQ(terms[99], "F(100) = 354224848179261915075\tF(100)/F(99) ≈ 1.61803398874989");
    EXPECT_EQ(message(), "F(100)/F(99) 与 φ 相差约 9.3310868712082E-42，一项比一项更接近 φ"
                         "（交替地略大、略小）。");
    EXPECT_EQ(text("goldenRatio"), "黄金比 φ = (1 + √5)/2 ≈ 1.61803398874989");
}

TEST_F(SequencesTest, FibonacciCountsFromOneToOneThousand) {
    open("goldseq");
    struct Case {
        const char* count;
        std::size_t digits; // of F(n); 0: refused
        const char* answer;
    };
    // The count must lie from 1 to 1000, and F(1000) has 209 digits. A digits value of 0 marks a
    // refusal, which leaves nth empty.
    const Case cases[] = {
        {"1000", 209, ""},
        {"1", 1, ""},
        {"0", 0, "“项数 n”不能小于 1。"},
        {"1001", 0, "“项数 n”不能大于 1000。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        enter({{"count", c.count}}, "generate");
        finishWork();
        EXPECT_EQ(text("nth").size(), c.digits);
        if (c.digits > 0) {
            EXPECT_EQ(lines("terms").size(), std::stoul(c.count));
        }
        // The message is checked only for cases that give an answer.
        if (*c.answer) {
            EXPECT_EQ(message(), c.answer);
        }
    }
}

TEST_F(SequencesTest, GreatestCommonDivisorAndLeastCommonMultipleOfAList) {
    struct Case {
        const char* list;
        const char* gcd;
        const char* lcm;
        const char* firstStep;
    };
    // Euclid's steps start by dividing the larger of the first two numbers by the smaller: 18 = 1
    // × 12 + 6. The gcd and lcm cover the whole list, so 12, 18, 30 gives 6 and 180.
    const Case cases[] = {
        {"12, 18, 30", "6", "180", "18 = 1 × 12 + 6"},
        {"12\n18；30", "6", "180", "18 = 1 × 12 + 6"},
        {"7 5", "1", "35", "7 = 1 × 5 + 2"},
        {"123456789012345678901234567890 987654321098765432109876543210", "9000000000900000000090",
         "13548070124980948012498094801236261410",
         "987654321098765432109876543210 = 8 × 123456789012345678901234567890 + "
         "9000000000900000000090"},
    };
    open("gcdlcm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        enter({{"numbers", c.list}}, "compute");
        EXPECT_EQ(text("gcd"), c.gcd);
        EXPECT_EQ(text("lcm"), c.lcm);
        EXPECT_EQ(lines("steps").front(), c.firstStep);
    }
    enter({{"numbers", "12 18 30"}}, "compute");
    // The steps cover only the first pair, (18, 12), and end by naming its gcd.
    EXPECT_EQ(text("steps"), "18 = 1 × 12 + 6\n12 = 2 × 6 + 0\n"
                             "余数是 0，最后的除数 6 就是 (18, 12) 的最大公约数。");
}

TEST_F(SequencesTest, WholeNumbersOfAnyLengthAreReadExactly) {
    open("gcdlcm");
    const std::string digits309 = "1" + std::string(308, '0');
    // 1e400 and 2e399 are read as exact whole numbers. gcd(10^308, 10^400, 2·10^399) = 10^308 and
    // the lcm is 10^400.
    enter({{"numbers", digits309 + " 1e400 2e399"}}, "compute");
    EXPECT_EQ(message(), "共 3 个数。");
    EXPECT_EQ(text("gcd"), digits309);
    EXPECT_EQ(text("lcm"), "1" + std::string(400, '0'));
    // Two neighbouring Fibonacci numbers of 418 digits take 2000 divisions: the first hundred
    // are written out, the numbers by their first digits.
    mpz_class larger = 1, smaller = 1;
    // Each pass adds and swaps, so the larger value ends in smaller. The swap after the loop puts
    // the larger back in larger. Neighbouring Fibonacci numbers give quotient 1 at every step and
    // gcd 1.
    for (int i = 0; i < 2000; ++i) {
        larger += smaller;
        swap(larger, smaller);
    }
    swap(larger, smaller);
    // Each number is shortened to its first 20 digits plus its digit count.
    const auto shortened = [](const mpz_class& n) {
        const std::string all = n.get_str();
        return all.substr(0, 20) + "…（" + std::to_string(all.size()) + " 位）";
    };
    enter({{"numbers", smaller.get_str() + " " + larger.get_str()}}, "compute");
    const auto steps = lines("steps");
    // 102 lines: 100 written steps, the ellipsis line and the conclusion.
    ASSERT_EQ(steps.size(), 102u);
    EXPECT_EQ(steps[0], shortened(larger) + " = 1 × " + shortened(smaller) + " + " +
                            shortened(larger - smaller));
    EXPECT_EQ(steps[100], "……（后面的步骤从略）");
    EXPECT_EQ(steps[101], "余数是 0，最后的除数 1 就是 (" + shortened(larger) + ", " +
                              shortened(smaller) + ") 的最大公约数。");
}

TEST_F(SequencesTest, EntriesThatAreNotPositiveWholeNumbersAreNamedBack) {
    struct Case {
        const char* list;
        const char* answer;
    };
    // Every bad entry is named in input order with its own reason, up to five, and then the rest
    // are counted. Fewer than two positive integers are refused.
    const Case cases[] = {
        {"12 abc 2.5 -3 0",
         "第 2 项“abc”不是数；第 3 项“2.5”不是整数；第 4 项“-3”不是正整数；第 5 项“0”不是正整数。"
         "请改正后再算。"},
        {"1 a 2 b 3 c d e f g",
         "第 2 项“a”不是数；第 4 项“b”不是数；第 6 项“c”不是数；第 7 项“d”不是数；第 8 项“e”不是数"
         "；还有 2 项也不对。请改正后再算。"},
        {"12 1e100000 1e-100001 x", "第 2 项“1e100000”太大了：不能达到 10^100000；第 3 "
                                    "项“1e-100001”太小了：不是 0 的数不能小于 "
                                    "10^-100000；第 4 项“x”不是数。请改正后再算。"},
        {"12", "请至少输入两个正整数。"},
        {"", "请至少输入两个正整数。"},
    };
    open("gcdlcm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        enter({{"numbers", c.list}}, "compute");
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("gcd"), "");
    }
}

TEST_F(SequencesTest, TheSixteenPrimitiveTriplesUpToOneHundred) {
    open("pytriple");
    click("kind1");
    // kind1 lists only primitive triples, ordered by c and then by a.
    enter({{"limit", "100"}}, "search");
    finishWork();
    EXPECT_EQ(text("summary"), "c ≤ 100 的本原勾股数共有 16 组。");
    EXPECT_EQ(
        lines("triples"),
        (std::vector<std::string>{"(3, 4, 5)", "(5, 12, 13)", "(8, 15, 17)", "(7, 24, 25)",
                                  "(20, 21, 29)", "(12, 35, 37)", "(9, 40, 41)", "(28, 45, 53)",
                                  "(11, 60, 61)", "(16, 63, 65)", "(33, 56, 65)", "(48, 55, 73)",
                                  "(13, 84, 85)", "(36, 77, 85)", "(39, 80, 89)", "(65, 72, 97)"}));
}

TEST_F(SequencesTest, AllTriplesShowTheirPrimitiveRoot) {
    open("pytriple");
    struct Case {
        const char* kind;
        const char* limit;
        const char* summary;
    };
    // Counts always cover the whole range, but the listing stops at 10000 triples. A limit of 4 is
    // below the smallest c, which is 5.
    const Case cases[] = {
        {"kind0", "100", "c ≤ 100 的勾股数共有 52 组，其中本原的（三数互质）16 组。"},
        {"kind0", "4", "c ≤ 4 时没有勾股数：最小的一组是 (3, 4, 5)。"},
        {"kind1", "100000", "c ≤ 100000 的本原勾股数共有 15919 组。下面只列出前 10000 组。"},
        {"kind0", "100000",
         "c ≤ 100000 的勾股数共有 161436 组，其中本原的（三数互质）15919 组。下面只列出前 10000 "
         "组。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        click(c.kind);
        enter({{"limit", c.limit}}, "search");
        finishWork();
        EXPECT_EQ(text("summary"), c.summary);
    }
    click("kind0");
    enter({{"limit", "10"}}, "search");
    finishWork();
    // A non-primitive triple is shown as a multiple of its primitive root.
    EXPECT_EQ(lines("triples"),
              (std::vector<std::string>{"(3, 4, 5)", "(6, 8, 10) = 2 × (3, 4, 5)"}));
    // A limit over 100000 is refused at once, without starting any work.
    enter({{"limit", "100001"}}, "search");
    EXPECT_EQ(message(), "“N”不能大于 100000。");
}

} // namespace
} // namespace shuhai::companion
