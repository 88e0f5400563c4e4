// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the companion tools read what was typed: a box holds one number, read leniently as the
// program reads its boxes; a list holds many, each of which must be a number on its own. Either
// is read exactly, whatever its length: a double's range is no limit.

#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai::companion {

// Why a box or an entry gave no number.
enum class Unreadable { NotANumber, TooLarge, TooSmall };

// A number typed with a power of ten ("1e400") is held exactly while its size is below
// 10^kFurthestPower and, unless it is 0, at least 10^-kFurthestPower: 1e999999999 would not fit
// in memory. Digits typed in full are held however many there are.
constexpr long kFurthestPower = 100000;

// What a box or an entry holds: the exact number, or why there is none.
struct Reading {
    std::optional<mpq_class> value;
    Unreadable why = Unreadable::NotANumber;
};

// The box's number by the program's lenient reading (blanks ignored, the number at the start
// of the text, an E or D exponent, &H and &O digits), as the exact decimal it stands for, every
// digit kept. No number when the box holds none at all: blank, or text that reads as 0 without
// a 0 in it ("abc").
Reading boxNumber(std::string_view text);

// The entries of a list: the text between blanks, commas, semicolons, enumeration commas and
// line breaks (half- and full-width alike), full-width digits and signs made ASCII.
std::vector<std::string> listEntries(std::string_view text);

// An entry of a list as an exact number, when the whole entry is a number: a sign, digits with
// at most one point, an e or E exponent.
Reading entryNumber(std::string_view entry);

// Why there is no number, in words that follow the name of the box or entry: "不是数".
std::string unreadableText(Unreadable why);
// Typed text as it is named back in words, shortened when it is long.
std::string quoted(std::string_view typed);

} // namespace shuhai::companion
