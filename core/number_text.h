// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text forms in which numbers are shown: plain text for boxes and labels (15 significant
// digits for double values, 7 for single values, exponent form when the digits do not suffice)
// and spaced text for drawn and joined results (" .5", "-.5").

#include <string>

namespace shuhai {

std::string plainText(double value);
std::string plainTextSingle(float value);
std::string spacedText(double value);

} // namespace shuhai
