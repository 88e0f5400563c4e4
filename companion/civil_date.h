// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates of the proleptic Gregorian calendar (the rule of 1582 applied to every year).

namespace shuhai::companion {

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Days from 1970-01-01 to the date (negative before it).
long daysFromEpoch(CivilDate date);
// 1 for Monday through 7 for Sunday.
int weekday(CivilDate date);
// 1 for January 1st.
int dayOfYear(CivilDate date);

} // namespace shuhai::companion
