// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/math_table_items.h"

#include "core/number_text.h"
#include "core/rounding.h"

#include <cmath>

namespace shuhai {
namespace {

// From here on a double has no digits below the fourth decimal place left to round, and
// multiplying by 10000 could leave the double range.
constexpr double kNothingToRound = 4.5e11;

} // namespace

std::string numberItem(double value) {
    return spacedText(value) + " ";
}

double roundHalfUp4(double value) {
    if (!(std::fabs(value) < kNothingToRound))
        return value;
    return std::floor(10000 * value + 0.5) / 10000;
}

double roundHalfEven4(double value) {
    if (!(std::fabs(value) < kNothingToRound))
        return value;
    return roundHalfEven(10000 * value) / 10000;
}

} // namespace shuhai
