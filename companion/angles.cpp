// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/angles.h"

#include <cmath>

namespace shuhai::companion {

// Rounding to whole seconds first lets the carry reach minutes and degrees: 59.99999 gives
// "60°0′0″".
std::string dmsText(long double degrees) {
    const long seconds = std::lround(degrees * 3600);
    return std::to_string(seconds / 3600) + "°" + std::to_string(seconds / 60 % 60) + "′" +
           std::to_string(seconds % 60) + "″";
}

} // namespace shuhai::companion
