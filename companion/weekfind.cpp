// SPDX-License-Identifier: GPL-3.0-or-later
// 求历史或将来的某一天星期几: the day of the week of a date, its year's leap rule, its day of
// the year, and how far it lies from today.

#include "companion/civil_date.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <cstdlib>

namespace shuhai::companion {
namespace {

using namespace layout;

// The list is indexed by weekday(date) − 1, Monday first.
const char* const kWeekdays[] = {"星期一", "星期二", "星期三", "星期四",
                                 "星期五", "星期六", "星期日"};

std::string dateText(CivilDate d) {
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) +
           "日";
}

// The tests go from 400 to 100 to 4, so a century year is not treated as a plain multiple of 4:
// 2000 is a leap year, 1900 is not.
std::string leapText(int year) {
    const std::string y = std::to_string(year) + " 年";
    if (year % 400 == 0)
        return y + "是闰年：能被 400 整除。全年 366 天，2 月有 29 天。";
    if (year % 100 == 0)
        return y + "不是闰年：能被 100 整除却不能被 400 整除。全年 365 天，2 月有 28 天。";
    if (year % 4 == 0)
        return y + "是闰年：能被 4 整除而不能被 100 整除。全年 366 天，2 月有 29 天。";
    return y + "不是闰年：不能被 4 整除。全年 365 天，2 月有 28 天。";
}

class WeekFindWindow : public ToolWindow {
public:
    WeekFindWindow(Desktop& desktop, CivilDate today)
        : ToolWindow(desktop, "weekfind", 600, 206), today_(today) {
        year_ = &numberBox("year", "年", {16, 14, 80, 26});
        label(*this, "yearLabel", "年", {100, 17, 20, 22});
        month_ = &numberBox("month", "月", {122, 14, 50, 26});
        label(*this, "monthLabel", "月", {176, 17, 20, 22});
        day_ = &numberBox("day", "日", {198, 14, 50, 26});
        label(*this, "dayLabel", "日", {252, 17, 20, 22});
        Control& find = button(*this, "find", "查询", {284, 12, 100, 30});
        find.onClick = [this] { calculate(); };
        enterPresses({year_, month_, day_}, find);
        hint("hint", "公元 1 年到 9999 年，按公历推算", {396, 17, 190, 22});

        weekday_ = &label(*this, "weekday", "", {16, 54, 568, 36});
        weekday_->setFont({16, true});
        weekday_->setForeColour({20, 60, 140});
        leap_ = &label(*this, "leap", "", {16, 98, 568, 40});
        leap_->setMultiLine(true);
        dayOfYear_ = &label(*this, "dayOfYear", "", {16, 142, 568, 22});
        fromToday_ = &label(*this, "fromToday", "", {16, 170, 568, 22});
    }

private:
    void calculate() {
        // All earlier answers and the message row are cleared before the new date is read.
        for (Control* c : {weekday_, leap_, dayOfYear_, fromToday_})
            c->setText("");
        tell("");
        const auto year = wholeIn(*year_, 1, 9999);
        if (!year)
            return;
        const auto month = wholeIn(*month_, 1, 12);
        if (!month)
            return;
        // Any day up to 31 passes here; the month's real length is checked below, once the year
        // and month are known.
        const auto day = wholeIn(*day_, 1, 31);
        if (!day)
            return;
        // The checked ranges (1–9999, 1–12, 1–31) let each value fit in an int.
        const CivilDate date{static_cast<int>(year->get_si()), static_cast<int>(month->get_si()),
                             static_cast<int>(day->get_si())};
        const int length = daysInMonth(date.year, date.month);
        // For 2023-2-29, if daysInMonth gives 28, the refusal reads "2023 年没有 2 月 29 日：2023
        // 年不是闰年，2 月只有 28 天。"
        if (date.day > length) {
            std::string why =
                std::to_string(date.month) + " 月只有 " + std::to_string(length) + " 天";
            // Only for February does the refusal add the leap-year reason, judging it by whether
            // the month has 29 days.
            if (date.month == 2)
                why = std::to_string(date.year) + " 年" + (length == 29 ? "是" : "不是") +
                      "闰年，" + why;
            refuse(std::to_string(date.year) + " 年没有 " + std::to_string(date.month) + " 月 " +
                   std::to_string(date.day) + " 日：" + why + "。");
            return;
        }
        weekday_->setText(dateText(date) + " 是 " + kWeekdays[weekday(date) - 1]);
        leap_->setText(leapText(date.year));
        const int number = dayOfYear(date);
        // The days left are yearLength − number; on 31 December of a 365-day year that is 365 −
        // 365 = 0.
        const int yearLength = isLeapYear(date.year) ? 366 : 365;
        dayOfYear_->setText("这一天是 " + std::to_string(date.year) + " 年的第 " +
                            std::to_string(number) + " 天，这一年在它之后还有 " +
                            std::to_string(yearLength - number) + " 天。");
        // A positive difference means the date lies after today, and a negative one means it has
        // passed.
        const long apart = daysFromEpoch(date) - daysFromEpoch(today_);
        const std::string today = "今天是 " + dateText(today_) + "，";
        if (apart == 0)
            fromToday_->setText(today + "这一天就是今天。");
        else if (apart > 0)
            fromToday_->setText(today + "离这一天还有 " + std::to_string(apart) + " 天。");
        else
            fromToday_->setText(today + "这一天已经过去 " + std::to_string(std::labs(apart)) +
                                " 天了。");
    }

    CivilDate today_;
    Control* year_;
    Control* month_;
    Control* day_;
    Control* weekday_;
    Control* leap_;
    Control* dayOfYear_;
    Control* fromToday_;
};

} // namespace

std::unique_ptr<Form> makeWeekFind(Desktop& desktop, CivilDate today) {
    return std::make_unique<WeekFindWindow>(desktop, today);
}

} // namespace shuhai::companion
