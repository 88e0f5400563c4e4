// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding to whole numbers (halves to the even neighbour) and the conversions to the 16- and
// 32-bit whole numbers that settings, countdowns and scores are kept in. Values outside the
// range are limited to it instead of failing.

#include <cstdint>

namespace shuhai {

double roundHalfEven(double value);
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
// A whole number is a value whose floor is the value itself.
bool isWhole(double value);

} // namespace shuhai
