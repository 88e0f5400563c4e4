// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/equation_number_forms.h"

#include "core/decimal_conversion.h"
#include "core/number_text.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace shuhai {
namespace {

constexpr int kSignificant = 15;

// The value rounded to 15 significant digits, written out in fixed form from its digits.
std::string fromSignificantDigits(std::string_view digits, int exponent) {
    std::string text;
    if (exponent < 0) {
        text = "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (whole >= digits.size()) {
        text = digits;
        text.append(whole - digits.size(), '0');
        return text + '.';
    }
    text = digits.substr(0, whole);
    text += '.';
    text += digits.substr(whole);
    return text;
}

} // namespace

std::string patternText(double value, int places) {
    // The solver reports results out of range in words; should one reach here all the same,
    // it is shown as the plain text forms show it, never as "inf" or "nan".
    if (std::isnan(value))
        return "0.";
    if (std::isinf(value))
        value =
            value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    // The sign, fifteen digits and the decimal exponent.
    const DecimalDigits rounded = roundedDigits(value, kSignificant);
    const bool negative = rounded.negative;
    const int exponent = rounded.exponent;
    const std::string& digits = rounded.digits;

    std::string text;
    if (kSignificant - 1 - exponent <= places) {
        text = fromSignificantDigits(digits, exponent);
    } else {
        // Fewer than fifteen significant digits reach into the places shown.
        text = fixedText(value < 0 ? -value : value, places);
        if (text.find('.') == std::string::npos)
            text += '.';
    }
    while (text.back() == '0')
        text.pop_back();
    if (text.find_first_of("123456789") == std::string::npos)
        return "0."; // also for values that round to nothing, and a negative zero
    return negative ? "-" + text : text;
}

std::string complexRootText(double real, double imaginary, bool plus) {
    return spacedText(real) + (plus ? " +" : " -") + spacedText(imaginary) + " i";
}

} // namespace shuhai
