// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angles as a learner writes them: degrees, minutes and whole seconds.

#include <string>

namespace shuhai::companion {

// "36°52′12″", rounded to the nearest second.
std::string dmsText(long double degrees);

} // namespace shuhai::companion
