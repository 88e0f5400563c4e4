// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "core/decimal_conversion.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace shuhai {
namespace {

// printf-style %.<digits>G, without the locale: fixed form for exponents from -5 up to
// digits - 1, exponent form (E+07, E-05, E+306) otherwise, trailing zeros dropped.
std::string general(double value, int digits) {
    if (std::isnan(value))
        return "0";
    if (std::isinf(value))
        value =
            value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    if (value == 0)
        return "0"; // also for a negative zero
    DecimalDigits decimal = roundedDigits(value, digits);
    std::string& d = decimal.digits;
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    if (decimal.exponent >= -4 && decimal.exponent < digits)
        return positionalText(decimal);
    std::string text = decimal.negative ? "-" : "";
    text += d[0];
    if (d.size() > 1)
        text += '.' + d.substr(1);
    text += decimal.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(decimal.exponent);
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

} // namespace

std::string plainText(double value) {
    return general(value, 15);
}

std::string plainTextSingle(float value) {
    return general(static_cast<double>(value), 7);
}

std::string spacedText(double value) {
    std::string text = plainText(value);
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

} // namespace shuhai
