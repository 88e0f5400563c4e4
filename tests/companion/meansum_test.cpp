// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// The constructor opens the meansum form once for every test of this fixture.
struct MeanSumTest : CompanionFixture {
    MeanSumTest() { open("meansum"); }
};

TEST_F(MeanSumTest, AllMeasuresOfAList) {
    struct Case {
        const char* list;
        std::string measures[9]; // count, sum, mean, median, least, most, range, σ, s
    };
    // σ divides the squared deviations by n and s divides by n − 1. For 1 2 3 4 the squares sum to
    // 5, so σ = √(5/4) and s = √(5/3). Spaces, commas, semicolons, newlines and full-width 、，； all
    // separate entries. Large integers and 1e3000 are summed exactly; only the roots are
    // approximated. A single number has σ = 0, and s is refused.
    const Case cases[] = {
        {"1 2 3 4",
         {"4", "10", "2.5", "2.5", "1", "4", "3", "≈1.11803398874989", "≈1.29099444873581"}},
        {"2,4;4\n4 5 5 7 9", {"8", "40", "5", "4.5", "2", "9", "7", "2", "≈2.1380899352994"}},
        {"0.1 0.2",
         {"2", "0.3", "0.15", "0.15", "0.1", "0.2", "0.1", "0.05", "≈0.0707106781186548"}},
        {"12345678901234567890 1 -3",
         {"3", "12345678901234567888", "≈4.11522630041152E+18", "1", "-3", "12345678901234567890",
          "12345678901234567893", "≈5.81980884627643E+18", "≈7.12778103695646E+18"}},
        {"5", {"1", "5", "5", "5", "5", "5", "0", "0", "只有一个数，无从求起"}},
        {"1e3000 1",
         {"2", "1" + std::string(2999, '0') + "1", "≈5E+2999", "≈5E+2999", "1",
          "1" + std::string(3000, '0'), std::string(3000, '9'), "≈5E+2999",
          "≈7.07106781186548E+2999"}},
        {"1，2、3；4",
         {"4", "10", "2.5", "2.5", "1", "4", "3", "≈1.11803398874989", "≈1.29099444873581"}},
    };
    const char* names[] = {"count", "sum",   "mean",      "median",         "least",
                           "most",  "range", "deviation", "sampleDeviation"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        enter({{"numbers", c.list}}, "compute");
        // names[i] lines up with measures[i] in the Case.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(text(names[i]), c.measures[i]) << names[i];
    }
}

TEST_F(MeanSumTest, EntriesThatAreNotNumbersAreListedBackNotDropped) {
    struct Case {
        const char* list;
        const char* answer;
    };
    // The answer lists at most five bad entries, then gives the total count. Magnitudes of
    // 10^100000 or more, or nonzero ones below 10^-100000, are refused under their own reason. An
    // empty list, or one with only separators, gets a separate prompt.
    const Case cases[] = {
        {"1 abc 3 x", "第 2 项“abc”、第 4 项“x”不是数，没有算进去。请改正后再算。"},
        {"1 2.3.4 1e 5", "第 2 项“2.3.4”、第 3 项“1e”不是数，没有算进去。请改正后再算。"},
        {"a b c d e f g", "第 1 项“a”、第 2 项“b”、第 3 项“c”、第 4 项“d”、第 5 项“e”等 7 项"
                          "不是数，没有算进去。请改正后再算。"},
        {"1 1e100000 x 1e-100001 -1E+100000",
         "第 3 项“x”不是数；第 2 项“1e100000”、第 5 项“-1E+100000”太大了：不能达到 10^100000；"
         "第 4 项“1e-100001”太小了：不是 0 的数不能小于 10^-100000，没有算进去。请改正后再算。"},
        {"", "请先输入一些数。"},
        {" \n ,, ", "请先输入一些数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A valid list is computed first so that the sum box is filled; the bad list must then
        // empty it.
        enter({{"numbers", "1 2"}}, "compute");
        enter({{"numbers", c.list}}, "compute");
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("sum"), "");
    }
}

} // namespace
} // namespace shuhai::companion
