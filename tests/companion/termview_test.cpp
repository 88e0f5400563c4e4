// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// Picks the kind of sequence and enters the first term, the step and the count. It then waits for
// the work to finish before any text is read.
struct TermViewTest : CompanionFixture {
    TermViewTest() { open("termview"); }
    void generate(const char* kind, const std::string& first, const std::string& step,
                  const std::string& count) {
        click(kind);
        enter({{"first", first}, {"step", step}, {"count", count}}, "generate");
        finishWork();
    }
};

// kind0 is the arithmetic sequence and kind1 the geometric one, as the formula titles below show.
constexpr const char* kArithmetic = "kind0";
constexpr const char* kGeometric = "kind1";

TEST_F(TermViewTest, TheNthTermAndTheSumComeFromTheirFormulasExactly) {
    struct Case {
        const char* kind;
        const char* first;
        const char* step;
        const char* count;
        const char* nth;
        const char* sum;
        const char* lastTerm;
    };
    // The results must be exact: 0.1 + 2 × 0.2 gives 0.5 and the sum gives 0.9, with no binary
    // remainder. q = 1 gives 5 × 7 = 35 even though the sum formula divides by 1 − q. q = −1 gives
    // 1, −1, 1 with sum 1. The count "0.5e1" is read as 5.
    const Case cases[] = {
        {kArithmetic, "1", "2", "10", "19", "100", "a(10) = 19"},
        {kArithmetic, "0.1", "0.2", "3", "0.5", "0.9", "a(3) = 0.5"},
        {kArithmetic, "5", "-3", "4", "-4", "2", "a(4) = -4"},
        {kGeometric, "3", "2", "10", "1536", "3069", "a(10) = 1536"},
        {kGeometric, "1", "0.5", "3", "0.25", "1.75", "a(3) = 0.25"},
        {kGeometric, "7", "1", "5", "7", "35", "a(5) = 7"},
        {kGeometric, "1", "3", "2", "3", "4", "a(2) = 3"},
        {kGeometric, "1", "-1", "3", "1", "1", "a(3) = 1"},
        {kGeometric, "1", "0.3", "3", "0.09", "1.39", "a(3) = 0.09"},
        {kGeometric, "1", "3", "0.5e1", "81", "121", "a(5) = 81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.first + " " + c.step + " " + c.count);
        generate(c.kind, c.first, c.step, c.count);
        EXPECT_EQ(text("nth"), c.nth);
        EXPECT_EQ(text("sum"), c.sum);
        EXPECT_EQ(lines("terms").back(), c.lastTerm);
    }
}

TEST_F(TermViewTest, TheFormulaIsShownWithTheNumbersPutIn) {
    // Negative numbers are put in brackets in the titles. The sum title uses the computed last
    // term, 1 + 9 × (−2) = −17.
    generate(kArithmetic, "1", "-2", "10");
    EXPECT_EQ(text("nthTitle"), "第 n 项 a(n) = a(1) + (n − 1)·d = 1 + (10 − 1) × (-2)");
    EXPECT_EQ(text("sumTitle"), "前 n 项和 S(n) = n·(a(1) + a(n))/2 = 10 × (1 + (-17))/2");
    generate(kGeometric, "3", "2", "10");
    EXPECT_EQ(text("nthTitle"), "第 n 项 a(n) = a(1)·q^(n − 1) = 3 × 2^(10 − 1)");
    EXPECT_EQ(text("sumTitle"), "前 n 项和 S(n) = a(1)·(1 − q^n)/(1 − q) = 3 × (1 − 2^10)/(1 − 2)");
    EXPECT_EQ(lines("terms").size(), 10u);
    EXPECT_EQ(lines("terms").front(), "a(1) = 3");
    // Long numbers stand in 15 digits, so that the formula keeps to its line.
    generate(kGeometric, "12345678901234567890123456789", "1E+100", "3");
    EXPECT_EQ(text("nthTitle"),
              "第 n 项 a(n) = a(1)·q^(n − 1) = (≈1.23456789012346E+28) × (1E+100)^(3 − 1)");
}

TEST_F(TermViewTest, TenThousandDoublingsStayExactAndLongTermsAreShortenedInTheList) {
    // 2^9999 has 3010 digits and is shown whole. In the list its line keeps 24 digits and then
    // gives the digit count.
    generate(kGeometric, "1", "2", "10000");
    EXPECT_EQ(text("nth").size(), 3010u);
    EXPECT_TRUE(
        text("nth").starts_with("99753155844037919244187108134179254191174841594309622742"));
    EXPECT_EQ(lines("terms").size(), 10000u);
    EXPECT_EQ(lines("terms").back(), "a(10000) = 997531558440379192441871…（共 3010 位）");
    // 1.5^9999 is no whole number, so it is shown as an approximation with an exponent.
    generate(kGeometric, "1", "1.5", "10000");
    EXPECT_EQ(text("nth"), "≈5.45129014228285E+1760");
}

TEST_F(TermViewTest, TermsTooLongToShowShowTheirFirstDigitsTheirLengthAndTheirSize) {
    const std::string fifty = "1" + std::string(49, '0');
    // (10^100)^599 = 10^59900 has 59901 digits. The result fields show the first 50 digits, the
    // length and the size; the list line keeps 24 digits.
    generate(kGeometric, "1", "1E+100", "600");
    EXPECT_EQ(text("nth"), fifty + "…（共 59901 位，≈1E+59900）");
    EXPECT_EQ(text("sum"), fifty + "…（共 59901 位，≈1E+59900）");
    EXPECT_EQ(lines("terms").back(), "a(600) = 100000000000000000000000…（共 59901 位）");
    // −3 × (10^−100)^599 = −3 × 10^−59900. The fields write it in exponent form, and the list line
    // marks it as approximate.
    generate(kGeometric, "-3", "1e-100", "600");
    EXPECT_EQ(text("nth"), "-3E-59900");
    EXPECT_EQ(lines("terms").back(), "a(600) = ≈-3E-59900");
}

// Each refusal is a message and leaves the term list empty. The cases are a zero first term or a
// zero ratio for a geometric sequence, a count outside 1 to 10000, an empty or non-numeric step,
// and a first term of 10^100000.
TEST_F(TermViewTest, SequencesThatCannotBeAreRefusedInWords) {
    struct Case {
        const char* kind;
        const char* first;
        const char* step;
        const char* count;
        const char* answer;
    };
    const Case cases[] = {
        {kGeometric, "0", "2", "5", "等比数列的首项不能为 0：否则后面每一项都是 0，也谈不上公比。"},
        {kGeometric, "1", "0", "5", "等比数列的公比不能为 0：每一项都要能除以前一项。"},
        {kArithmetic, "1", "2", "0", "“项数 n”不能小于 1。"},
        {kArithmetic, "1", "2", "10001", "“项数 n”不能大于 10000。"},
        {kArithmetic, "1", "", "5", "请在“公差 d”里填一个数。"},
        {kGeometric, "1", "x", "5", "请在“公比 q”里填一个数。"},
        {kGeometric, "1e100000", "2", "5", "“首项”里的数太大了：不能达到 10^100000。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        generate(c.kind, c.first, c.step, c.count);
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("terms"), "");
    }
}

} // namespace
} // namespace shuhai::companion
