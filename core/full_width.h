// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full-width characters, as a Chinese input method types them (１２３．５), turned into their
// ASCII forms, so that a number box shows and reads 123.5.

#include <string>
#include <string_view>

namespace shuhai {

// Replaces full-width ASCII forms (U+FF01 to U+FF5E), the ideographic space and the
// ideographic full stop by their ASCII counterparts; everything else stays as it is.
std::string toHalfWidth(std::string_view utf8);

} // namespace shuhai
