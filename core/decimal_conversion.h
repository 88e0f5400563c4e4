// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact conversions between doubles and decimal digits that give the same result with every C++
// library and in every process locale; the number text and the number reading stand on them.

#include <optional>
#include <string>
#include <string_view>

namespace shuhai {

// A finite double in decimal: d.ddd × 10^exponent, the first digit nonzero unless it is zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool operator==(const DecimalDigits&) const = default;
};

// The conversions from a double take a finite value.

// The value correctly rounded to `significant` digits, trailing zeros kept (as printf's "%.*e").
DecimalDigits roundedDigits(double value, int significant);

// The fewest digits that read back as the value, the nearest of them where several lengths tie
// (as the shortest std::to_chars); never a trailing zero.
DecimalDigits shortestDigits(double value);

// The digits written out without an exponent: "-0.00125", "1200", "3.5".
std::string positionalText(const DecimalDigits& decimal);

// The value with `places` digits after the point, as printf's "%.*f" in the C locale.
std::string fixedText(double value, int places);

// The shortest text without an exponent that reads back as the value; a whole number from 2^53
// up is written with every digit of its exact value (as std::to_chars in fixed format).
std::string shortestFixedText(double value);

enum class DecimalRange { Within, Overflow, Underflow };

struct DecimalReading {
    double value = 0; // an infinity on overflow, a zero on underflow, both with the text's sign
    DecimalRange range = DecimalRange::Within;
};

// A whole text "[-]digits[.digits][(e|E)[+|-]digits]" (with a digit in front of the exponent)
// read as the nearest double; nullopt for any other text.
std::optional<DecimalReading> readDecimal(std::string_view text);

} // namespace shuhai
