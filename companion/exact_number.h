// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact numbers of the companion tools: whole numbers and fractions of any size (GMP's C++
// interface), made from what the learner typed and written in the program's number text.

#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>

namespace shuhai::companion {

// The decimal a double stands for in its shortest round-trip form, exactly: 0.1 is 1/10.
mpq_class exactOf(double value);
// A decimal written as sign, digits with at most one ".", and an optional e/E exponent, taken
// exactly; nullopt for any other text.
std::optional<mpq_class> exactDecimal(std::string_view text);

// Whole numbers of more digits than this are too long to show in full: a box of a million
// digits helps no one and holds the window while it is laid out.
constexpr std::size_t kLongestWholeShown = 50000;

// Whole numbers in all their digits (up to kLongestWholeShown; longer ones by their first 50
// digits, their digit count and their rounded value with its exponent); any other value rounded
// to 15 significant digits and written as the program's plain number text writes them (also
// beyond a double's range).
std::string numberText(const mpq_class& value);
// Any value, whole or not, rounded to 15 significant digits.
std::string roundedText(const mpq_class& value);
std::string roundedText(const mpf_class& value);

// The first digits and the digit count of whole numbers, without writing out all their digits.
// It keeps the power of ten of the last number's first digit, so a next number of about the
// same size (the next term of a sequence) costs time in proportion to its length.
class LeadingDigits {
public:
    struct Shown {
        std::string digits; // the first `count` digits of the size, or all of them
        std::size_t length; // how many digits the size has
    };
    Shown of(const mpz_class& value, std::size_t count);

private:
    void moveTo(std::size_t exponent);

    mpz_class power_ = 1; // 10^exponent_
    std::size_t exponent_ = 0;
};
// Whether numberText shows the value without rounding.
bool shownExactly(const mpq_class& value);

// Results that cannot be exact (roots, angles, trigonometry) are worked out in extended
// precision, so that all 15 digits shown are right. A value beyond a long double's range
// becomes an infinity; a fraction of two such numbers keeps its value.
long double toLongDouble(const mpq_class& value);
// The exact value of a binary floating-point number.
mpq_class exactOfBinary(long double value);
std::string extendedText(long double value);

// The square root of a fraction when it is itself a fraction.
std::optional<mpq_class> exactRoot(const mpq_class& square);
// The square root of a non-negative value: its exact text, or "≈" and 15 significant digits.
std::string rootText(const mpq_class& square);
// A value's text, with "≈" in front when it is rounded.
std::string valueText(const mpq_class& value);
// A value's text from valueText or rootText after its relation: "= 5" or "≈ 1.4142135623731".
std::string relationText(const std::string& text);

} // namespace shuhai::companion
