// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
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
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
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
