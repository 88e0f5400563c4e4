// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// Opens the "weekfind" window for each test.
struct WeekFindTest : CompanionFixture {
    WeekFindTest() { open("weekfind"); }
    void find(const std::string& y, const std::string& m, const std::string& d) {
        enter({{"year", y}, {"month", m}, {"day", d}}, "find");
    }
};

// The fromToday texts show the fixture's today as 2024年5月1日. For 2024-02-29, that is day 31 + 29 =
// 60 of a 366-day year, with 306 days left, and it lies 122 − 60 = 62 days before today.
TEST_F(WeekFindTest, WeekdayLeapYearDayOfYearAndDistanceFromToday) {
    struct Case {
        const char* date[3];
        const char* weekday;
        const char* dayOfYear;
        const char* fromToday;
    };
    const Case cases[] = {
        {{"2024", "2", "29"},
         "2024年2月29日 是 星期四",
         "这一天是 2024 年的第 60 天，这一年在它之后还有 306 天。",
         "今天是 2024年5月1日，这一天已经过去 62 天了。"},
        {{"2024", "5", "1"},
         "2024年5月1日 是 星期三",
         "这一天是 2024 年的第 122 天，这一年在它之后还有 244 天。",
         "今天是 2024年5月1日，这一天就是今天。"},
        {{"2025", "1", "1"},
         "2025年1月1日 是 星期三",
         "这一天是 2025 年的第 1 天，这一年在它之后还有 364 天。",
         "今天是 2024年5月1日，离这一天还有 245 天。"},
        {{"1", "1", "1"},
         "1年1月1日 是 星期一",
         "这一天是 1 年的第 1 天，这一年在它之后还有 364 天。",
         "今天是 2024年5月1日，这一天已经过去 739006 天了。"},
        {{"9999", "12", "31"},
         "9999年12月31日 是 星期五",
         "这一天是 9999 年的第 365 天，这一年在它之后还有 0 天。",
         "今天是 2024年5月1日，离这一天还有 2913052 天。"},
        {{"1949", "10", "1"},
         "1949年10月1日 是 星期六",
         "这一天是 1949 年的第 274 天，这一年在它之后还有 91 天。",
         "今天是 2024年5月1日，这一天已经过去 27241 天了。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekday);
        find(c.date[0], c.date[1], c.date[2]);
        EXPECT_EQ(text("weekday"), c.weekday);
        EXPECT_EQ(text("dayOfYear"), c.dayOfYear);
        EXPECT_EQ(text("fromToday"), c.fromToday);
    }
}

// One year for each branch of the rule: divisible by 400, divisible by 100 but not by 400,
// divisible by 4 but not by 100, and not divisible by 4.
TEST_F(WeekFindTest, TheLeapYearRuleIsExplained) {
    struct Case {
        const char* year;
        const char* leap;
    };
    const Case cases[] = {
        {"1900", "1900 年不是闰年：能被 100 整除却不能被 400 整除。全年 365 天，2 月有 28 天。"},
        {"2000", "2000 年是闰年：能被 400 整除。全年 366 天，2 月有 29 天。"},
        {"2024", "2024 年是闰年：能被 4 整除而不能被 100 整除。全年 366 天，2 月有 29 天。"},
        {"2023", "2023 年不是闰年：不能被 4 整除。全年 365 天，2 月有 28 天。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        find(c.year, "3", "1");
        EXPECT_EQ(text("leap"), c.leap);
    }
}

// The cases cover a 29 February in a common year, 30 February in a leap year, 31 April, each field
// out of range, a month that is not a whole number, and an empty day.
TEST_F(WeekFindTest, DatesThatDoNotExistAreRefusedInWords) {
    struct Case {
        const char* date[3];
        const char* answer;
    };
    const Case cases[] = {
        {{"2023", "2", "29"}, "2023 年没有 2 月 29 日：2023 年不是闰年，2 月只有 28 天。"},
        {{"1900", "2", "29"}, "1900 年没有 2 月 29 日：1900 年不是闰年，2 月只有 28 天。"},
        {{"2024", "2", "30"}, "2024 年没有 2 月 30 日：2024 年是闰年，2 月只有 29 天。"},
        {{"2024", "4", "31"}, "2024 年没有 4 月 31 日：4 月只有 30 天。"},
        {{"2024", "13", "1"}, "“月”不能大于 12。"},
        {{"0", "1", "1"}, "“年”不能小于 1。"},
        {{"10000", "1", "1"}, "“年”不能大于 9999。"},
        {{"2024", "1", "0"}, "“日”不能小于 1。"},
        {{"2024", "1.5", "1"}, "“月”要填整数，1.5 不是整数。"},
        {{"2024", "1", ""}, "请在“日”里填一个数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A valid date is found first, so the empty weekday after a refusal shows that the refusal
        // clears the earlier answer and does not merely leave it in place.
        find("2024", "2", "29");
        find(c.date[0], c.date[1], c.date[2]);
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("weekday"), "");
    }
}

} // namespace
} // namespace shuhai::companion
