// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the math table writes a number into a line of its page, and the two roundings to four
// decimal places that its results use.

#include <string>

namespace shuhai {

// A blank or a minus sign, the value with at most 15 significant digits (" .5", "-2",
// " 2.65252859812191E+32"), then one blank.
std::string numberItem(double value);
// Four decimal places, a tie going up: floor(10000·v + 0.5) / 10000.
double roundHalfUp4(double value);
// Four decimal places, a tie going to the even digit.
double roundHalfEven4(double value);

} // namespace shuhai
