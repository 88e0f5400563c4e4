// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal conversions against the C++ library's floating-point charconv, which the native
// build has: any text is read as std::from_chars reads it, and the bits of any double are
// written as std::to_chars writes them, to the bit and to the character.

#include "core/decimal_conversion.h"
#include "fuzz/fuzz_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

using namespace shuhai;
using fuzz::check;

namespace {

// Writes the double in hexadecimal floating-point form ("%a"), which shows every bit of it, so a
// failure message tells apart two neighbouring doubles that decimal output might print alike.
std::string describe(double d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", d);
    return buffer;
}

// Compares doubles through their bit pattern read as an integer, so +0 and -0 differ, and two NaNs
// with the same bits match where == would call them unequal.
std::string bits(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return std::to_string(b);
}

void checkReading(std::string_view text) {
    double expected = 0;
    // On result_out_of_range, from_chars leaves expected unchanged, so expected is compared only
    // on the in-range branch below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // from_chars also takes "inf", "nan" and their kin, which a plain decimal text is not.
    const bool plain = text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    // A text is taken only when from_chars matched it to its last character: "1e" stops at the 'e'
    // and is refused, and the empty text fails with invalid_argument even though its end test
    // passes.
    const bool taken = plain && end == text.data() + text.size() &&
                       (error == std::errc() || error == std::errc::result_out_of_range);
    const auto reading = readDecimal(text);
    check(reading.has_value() == taken, "a text is read where from_chars reads all of it", text);
    if (!reading)
        return;
    // In range, the reading must give the very double that from_chars rounds the text to.
    if (error == std::errc()) {
        check(reading->range == DecimalRange::Within, "a value in range", text);
        check(bits(reading->value) == bits(expected), "the nearest double",
              std::string(text) + ": " + describe(reading->value) + " for " + describe(expected));
        return;
    }
    // Out of range, the reading must say which way it failed and give an infinity or a zero with
    // the text's sign: "-1e999" gives negative infinity, "1e-999" gives +0.
    check(reading->range != DecimalRange::Within, "out of range", text);
    const bool overflow = reading->range == DecimalRange::Overflow;
    check(overflow ? std::isinf(reading->value) : reading->value == 0,
          "an infinity on overflow, a zero on underflow", text);
    // text is not empty here, because a taken text matched at least one character; only a leading
    // '-' can make it negative, since from_chars refuses a leading '+'.
    check(std::signbit(reading->value) == (text[0] == '-'), "the text's sign", text);
}

// A negative precision selects the overloads without one, which give the shortest form that reads
// back in that format; the text ends at result.ptr and carries no terminating null.
std::string toChars(double d, std::chars_format format, int precision) {
    char buffer[1200];
    const auto result = precision < 0
                            ? std::to_chars(buffer, buffer + sizeof buffer, d, format)
                            : std::to_chars(buffer, buffer + sizeof buffer, d, format, precision);
    return std::string(buffer, result.ptr);
}

// Builds to_chars's scientific shape from the digits: digits "125" with exponent 3 give
// "1.25e+03", and digits "5" with exponent -7 give "5e-07", with no point after a single digit.
std::string scientific(const DecimalDigits& decimal) {
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1)
        text += '.' + decimal.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+03d", decimal.exponent);
    return text + exponent;
}

void checkWriting(double d, int precision) {
    if (!std::isfinite(d))
        return;
    const std::string shortest = scientific(shortestDigits(d));
    check(shortest == toChars(d, std::chars_format::scientific, -1), "the shortest digits",
          shortest + " for " + describe(d));
    // One input byte picks 1 to 40 significant digits: byte 45 gives 1 + 45 % 40 = 6, which
    // to_chars asks for as 5 digits after the point.
    const int significant = 1 + precision % 40;
    const std::string rounded = scientific(roundedDigits(d, significant));
    check(rounded == toChars(d, std::chars_format::scientific, significant - 1),
          "the rounded digits", rounded + " for " + describe(d));
    // Decimal places run from 0 to 23; byte 200 gives 200 % 24 = 8.
    const int places = precision % 24;
    check(fixedText(d, places) == toChars(d, std::chars_format::fixed, places), "the fixed text",
          describe(d));
    check(shortestFixedText(d) == toChars(d, std::chars_format::fixed, -1),
          "the shortest fixed text", describe(d));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReading(std::string_view(reinterpret_cast<const char*>(data), size));
    // The double needs its own bytes plus one more for the precision byte; data[sizeof d] is
    // unsigned, so the modulo steps above never see a negative value.
    if (size > sizeof(double)) {
        double d = 0;
        std::memcpy(&d, data, sizeof d);
        checkWriting(d, data[sizeof d]);
    }
    return 0;
}
