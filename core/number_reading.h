// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lenient reading of a number from typed text: blanks anywhere are ignored, an optional sign,
// digits with one ".", an E or D exponent, or "&H"/"&O" digits; reading stops at the first
// character that cannot continue the number, and text without a number reads as 0.

#include <string_view>

namespace shuhai {

double readNumber(std::string_view text);

} // namespace shuhai

#include <optional>

namespace shuhai {

// Strict reading of a whole text as one number (blanks around it allowed), as a count box is
// read when the program adds to it; nullopt when the text is not a number.
std::optional<double> readStrictNumber(std::string_view text);

} // namespace shuhai
