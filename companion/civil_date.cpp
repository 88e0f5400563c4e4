// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/civil_date.h"

namespace shuhai::companion {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

long daysFromEpoch(CivilDate date) {
    // Counted in 400-year eras that begin on March 1st, so that the leap day ends a year.
    const long y = date.month <= 2 ? date.year - 1 : date.year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;
    const long dayOfYearFromMarch = (153 * shiftedMonth + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYearFromMarch;
    return era * 146097 + dayOfEra - 719468;
}

int weekday(CivilDate date) {
    // 1970-01-01 was a Thursday.
    const long days = daysFromEpoch(date);
    const long fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(fromMonday) + 1;
}

int dayOfYear(CivilDate date) {
    return static_cast<int>(daysFromEpoch(date) - daysFromEpoch({date.year, 1, 1})) + 1;
}

} // namespace shuhai::companion
