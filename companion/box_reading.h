// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the companion tools read what was typed: a box holds one number, read leniently as the
// program reads its boxes; a list holds many, each of which must be a number on its own.

#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai::companion {

// The box's number by the program's lenient reading, as the exact decimal it stands for; a
// whole number typed in full digits keeps every digit. nullopt when the box holds no number at
// all: blank, or text that reads as 0 without a 0 in it ("abc").
std::optional<mpq_class> boxNumber(std::string_view text);

// The entries of a list: the text between blanks, commas, semicolons, enumeration commas and
// line breaks (half- and full-width alike), full-width digits and signs made ASCII.
std::vector<std::string> listEntries(std::string_view text);

// An entry of a list as an exact number, when the whole entry is a number.
std::optional<mpq_class> entryNumber(std::string_view entry);

} // namespace shuhai::companion
