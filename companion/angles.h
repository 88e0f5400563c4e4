// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angles as a learner writes them: degrees, minutes and whole seconds.

#include <string>

namespace shuhai::companion {

// π to a long double's precision. std::numbers::pi_v<long double> is not that everywhere: the
// web build's C++ library writes it without the L suffix, a double's 53 bits in 113.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

// "36°52′12″", rounded to the nearest second.
std::string dmsText(long double degrees);

} // namespace shuhai::companion
