// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// Each test gets a fresh desktop with choosenk already open. choose() types both boxes and then
// presses compute.
struct ChooseNkTest : CompanionFixture {
    ChooseNkTest() { open("choosenk"); }
    void choose(const std::string& n, const std::string& k) {
        enter({{"n", n}, {"k", k}}, "compute");
    }
};

// The expected digits of C(1000,500), 300 of them, as the title check below also says.
const char* const kC1000Of500 =
    "2702882409454365695156146936259752754961520084465482870073928751066254287055221938986124839"
    "2450237016536260608502154610480220975005067991754989421969951847542366548426375173335616246"
    "4079737887344364574161119497604571044985756287880514600994219426752366915856603136862602484"
    "428109296905863799821216320";

TEST_F(ChooseNkTest, PermutationsCombinationsAndFactorialInAllTheirDigits) {
    struct Case {
        const char* n;
        const char* k;
        const char* permutations;
        const char* combinations;
        const char* factorial;
    };
    // 0,0 gives 1 in all three columns. For 21, the factorial 21! is about 5.1e19, past 2^64
    // (about 1.8e19), so it needs more than 64-bit arithmetic.
    const Case cases[] = {
        {"5", "2", "20", "10", "120"},
        {"0", "0", "1", "1", "1"},
        {"10", "10", "3628800", "1", "3628800"},
        {"21", "1", "21", "21", "51090942171709440000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + "," + c.k);
        choose(c.n, c.k);
        EXPECT_EQ(text("permutations"), c.permutations);
        EXPECT_EQ(text("combinations"), c.combinations);
        EXPECT_EQ(text("factorial"), c.factorial);
    }
}

// Two runs in a row on the same window. The second one shows that a new result replaces the first.
TEST_F(ChooseNkTest, OneThousandChooseFiveHundredHasAllItsThreeHundredDigits) {
    choose("1000", "500");
    EXPECT_EQ(text("combinations"), kC1000Of500);
    EXPECT_EQ(text("combinationsTitle"),
              "组合数 C(1000,500) = 1000!/(500!·(1000−500)!)，共 300 位");
    choose("10000", "5000");
    // 10000 is the largest n accepted, since 10001 is refused below. Its factorial has 35660
    // digits, all of them shown.
    EXPECT_EQ(text("factorial").size(), 35660u);
}

TEST_F(ChooseNkTest, BadInputIsAnsweredInWordsAndLeavesNoResult) {
    struct Case {
        const char* n;
        const char* k;
        const char* answer;
    };
    const Case cases[] = {
        {"10", "12",
         "k 不能大于 n：从 10 个里取不出 12 个（按约定 A(10,12) 和 C(10,12) 都是 0）。"},
        {"", "2", "请在“n”里填一个数。"},
        {"abc", "2", "请在“n”里填一个数。"},
        {"5", "", "请在“k”里填一个数。"},
        {"10001", "1", "“n”不能大于 10000。"},
        {"-1", "0", "“n”不能小于 0。"},
        {"2.5", "1", "“n”要填整数，2.5 不是整数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A good result is computed first, so the empty combinations box after the bad input shows
        // that the old result was cleared, not merely never filled.
        choose("6", "3");
        choose(c.n, c.k);
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("combinations"), "");
    }
}

} // namespace
} // namespace shuhai::companion
