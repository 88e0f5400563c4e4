// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

// The C library's printf and strtod are correctly rounded (glibc, and the musl of the web
// build), unlike a C++ library without floating-point charconv. Their one locale dependence is
// the decimal point: the digits are taken from printf's output around whatever point it wrote,
// and strtod is handed whole digits with an exponent, never a point.

namespace shuhai {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// printf of one double with a precision, into a string.
std::string printed(const char* format, int precision, double value) {
    std::array<char, 128> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < buffer.size())
        return std::string(buffer.data(), static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The magnitude of digits × 10^scale, correctly rounded: an infinity or zero beyond the range.
double scaledValue(const std::string& digits, std::int64_t scale) {
    const std::string text = digits + 'e' + std::to_string(scale);
    return std::strtod(text.c_str(), nullptr);
}

double magnitudeOf(const DecimalDigits& decimal) {
    return scaledValue(decimal.digits,
                       decimal.exponent - static_cast<std::int64_t>(decimal.digits.size()) + 1);
}

// The next decimal up with as many digits: 1.29 → 1.30, 9.99 → 10.0.
DecimalDigits nextUp(DecimalDigits decimal) {
    std::string& d = decimal.digits;
    std::size_t i = d.size();
    while (i > 0 && d[i - 1] == '9')
        d[--i] = '0';
    if (i > 0) {
        ++d[i - 1];
    } else {
        d.insert(d.begin(), '1');
        d.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

// The nearest decimal of `length` digits that reads back as the magnitude, if any does. It is
// the rounded one, except at a power of two, where the gap to the double below is half the gap
// above and only the next decimal up may still read back.
std::optional<DecimalDigits> readingBack(double magnitude, int length) {
    const DecimalDigits nearest = roundedDigits(magnitude, length);
    const double back = magnitudeOf(nearest);
    if (back == magnitude)
        return nearest;
    if (back < magnitude) {
        DecimalDigits up = nextUp(nearest);
        if (magnitudeOf(up) == magnitude)
            return up;
    }
    return std::nullopt;
}

// Beyond 800 significant digits a text is read as its first 800 and a sticky 1: every boundary
// between two doubles has at most 767 significant digits, so none lies between the two, and
// the C library never sees an unbounded number of digits.
constexpr std::size_t kKeptDigits = 800;
// An exponent beyond this only says overflow or underflow, and adding to it cannot wrap.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

} // namespace

DecimalDigits roundedDigits(double value, int significant) {
    const std::string text = printed("%.*e", significant - 1, value);
    DecimalDigits decimal;
    decimal.negative = !text.empty() && text[0] == '-';
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (isDigit(text[i]))
            decimal.digits.push_back(text[i]);
    // "e+05", "e-310"
    if (i + 2 < text.size()) {
        int exponent = 0;
        for (std::size_t k = i + 2; k < text.size(); ++k)
            exponent = exponent * 10 + (text[k] - '0');
        decimal.exponent = text[i + 1] == '-' ? -exponent : exponent;
    }
    return decimal;
}

DecimalDigits shortestDigits(double value) {
    if (value == 0)
        return {std::signbit(value), "0", 0};
    const double magnitude = std::fabs(value);
    // Fifteen-digit decimals lie further apart than the gaps between normal doubles are wide,
    // so at most one of them reads back as the value: when one does, it is the shortest with
    // zeros appended. Otherwise it takes sixteen digits, or seventeen, which always read back.
    // A subnormal's gaps are wider, and its shortest digits are searched for from one up.
    const bool subnormal = magnitude < std::numeric_limits<double>::min();
    for (int length = subnormal ? 1 : std::numeric_limits<double>::digits10;; ++length) {
        if (std::optional<DecimalDigits> decimal = readingBack(magnitude, length)) {
            std::string& d = decimal->digits;
            while (d.size() > 1 && d.back() == '0')
                d.pop_back();
            decimal->negative = value < 0;
            return *decimal;
        }
    }
}

std::string positionalText(const DecimalDigits& decimal) {
    const std::string& d = decimal.digits;
    std::string text = decimal.negative ? "-" : "";
    if (decimal.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        return text + d;
    }
    const auto whole = static_cast<std::size_t>(decimal.exponent) + 1;
    if (whole >= d.size()) {
        text += d;
        text.append(whole - d.size(), '0');
        return text;
    }
    return text + d.substr(0, whole) + '.' + d.substr(whole);
}

std::string fixedText(double value, int places) {
    const std::string text = printed("%.*f", places, value);
    std::string digits;
    for (char c : text)
        if (isDigit(c))
            digits.push_back(c);
    const std::size_t whole = digits.size() - static_cast<std::size_t>(places);
    std::string fixed = !text.empty() && text[0] == '-' ? "-" : "";
    fixed += digits.substr(0, whole);
    if (places > 0)
        fixed += '.' + digits.substr(whole);
    return fixed;
}

std::string shortestFixedText(double value) {
    // From 2^53 up every double is whole, and its exact value is as short as any other.
    if (std::fabs(value) >= 0x1p53)
        return fixedText(value, 0);
    return positionalText(shortestDigits(value));
}

std::optional<DecimalReading> readDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;

    std::string digits;     // without leading zeros
    std::int64_t scale = 0; // the magnitude is digits × 10^scale
    bool anyDigit = false;
    bool droppedNonZero = false;
    const auto take = [&](char c, bool fraction) {
        anyDigit = true;
        if (digits.empty() && c == '0') {
            scale -= fraction ? 1 : 0;
        } else if (digits.size() < kKeptDigits) {
            digits.push_back(c);
            scale -= fraction ? 1 : 0;
        } else {
            scale += fraction ? 0 : 1;
            droppedNonZero = droppedNonZero || c != '0';
        }
    };
    for (; i < text.size() && isDigit(text[i]); ++i)
        take(text[i], false);
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            take(text[i], true);
    if (!anyDigit)
        return std::nullopt;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == text.size() || !isDigit(text[i]))
            return std::nullopt;
        std::int64_t exponent = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;

    const double sign = negative ? -1.0 : 1.0;
    if (digits.empty())
        return DecimalReading{sign * 0.0, DecimalRange::Within};
    if (droppedNonZero) {
        digits.push_back('1');
        --scale;
    }
    while (digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    // The magnitude lies in [10^(top - 1), 10^top).
    const std::int64_t top = scale + static_cast<std::int64_t>(digits.size());
    const double infinity = std::numeric_limits<double>::infinity();
    if (top > 309) // at least 1e309
        return DecimalReading{sign * infinity, DecimalRange::Overflow};
    if (top < -323) // below 1e-324, nearer to 0 than to the least subnormal
        return DecimalReading{sign * 0.0, DecimalRange::Underflow};
    const double magnitude = scaledValue(digits, scale);
    const DecimalRange range = std::isinf(magnitude) ? DecimalRange::Overflow
                               : magnitude == 0      ? DecimalRange::Underflow
                                                     : DecimalRange::Within;
    return DecimalReading{sign * magnitude, range};
}

} // namespace shuhai
