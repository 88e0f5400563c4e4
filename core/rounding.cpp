// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rounding.h"

#include <cmath>

namespace shuhai {
namespace {

// NaN gives 0. The rounded value is limited to [low, high] before the cast, so infinities, which
// roundHalfEven passes through, become the bounds.
template <typename Int> Int saturated(double value, double low, double high) {
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    if (r < low)
        return static_cast<Int>(low);
    if (r > high)
        return static_cast<Int>(high);
    return static_cast<Int>(r);
}

} // namespace

// Splits the value into its floor and the remainder. A remainder of exactly 0.5 goes to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4, and -2.5 has floor -3 and gives -2.
double roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    // fmod keeps the sign of its first operand, so an odd negative floor gives -1, which is still
    // not 0.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::int16_t toInt16(double value) {
    return saturated<std::int16_t>(value, -32768.0, 32767.0);
}

std::int32_t toInt32(double value) {
    return saturated<std::int32_t>(value, -2147483648.0, 2147483647.0);
}

// isfinite rejects both NaN and the infinities before the floor test.
bool isWhole(double value) {
    return std::isfinite(value) && std::floor(value) == value;
}

} // namespace shuhai
