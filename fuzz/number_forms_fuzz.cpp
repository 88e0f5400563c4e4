// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of any double and float (subnormals, infinities and NaN included), the
// equation solver's fixed-point and complex forms, and the roundings to whole and 16-bit
// numbers. No form shows "inf" or "nan"; the plain forms read back as the value they show.

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "fuzz/fuzz_check.h"
#include "tools/equation_number_forms.h"
#include "tools/math_table_items.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace shuhai;
using fuzz::check;

namespace {

// Gives both the exact hexadecimal form and 17 significant digits, enough to tell any two doubles
// apart.
std::string describe(double d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (%.17g)", d, d);
    return buffer;
}

void checkShown(const std::string& text, double d, const char* form) {
    check(!text.empty(), form, "empty for " + describe(d));
    check(!fuzz::showsNanOrInf(text), form, text + " for " + describe(d));
    // The allowed characters cover digits, point, signs, exponent 'E', blank and the 'i' of
    // complex roots.
    check(text.find_first_not_of("0123456789.-+E i") == std::string::npos, form,
          text + " for " + describe(d));
}

// Non-finite values get only checkShown, so their form must still be non-empty and show no "inf"
// or "nan".
void checkPattern(double d, int places) {
    const std::string text = patternText(d, places);
    checkShown(text, d, "pattern text");
    if (!std::isfinite(d))
        return;
    const std::size_t point = text.find('.');
    check(point != std::string::npos && point > (text[0] == '-' ? 1u : 0u) &&
              text.find('.', point + 1) == std::string::npos &&
              text.find_first_not_of("0123456789", text[0] == '-' ? 1 : 0) == point &&
              text.find_first_not_of("0123456789", point + 1) == std::string::npos,
          "pattern text has digits, one point, digits", text);
    // Digits after the point may not exceed places: "3.1416" has 6 - 1 - 1 = 4, which passes for
    // places 4.
    check(text.size() - point - 1 <= static_cast<std::size_t>(places), "pattern text places", text);
    check(text != "-0.", "pattern text has no negative zero", text);
    const double back = readNumber(text);
    // The reading may differ by one unit in the last shown place plus a relative slack of 1e-14,
    // so 0.125 at two places may show as "0.12" or "0.13".
    check(std::fabs(back - d) <= std::pow(10.0, -places) + std::fabs(d) * 1e-14,
          "pattern text reads back", text + " for " + describe(d));
}

void checkRounding(double d) {
    const double r = roundHalfEven(d);
    if (std::isfinite(d)) {
        check(isWhole(r) && std::fabs(r - d) <= 0.5, "rounding goes to a near whole number",
              describe(d));
        // Exact halves must land on an even number (2.5 gives 2, 3.5 gives 4); fmod(-2, 2) is -0,
        // which equals 0 and so also passes.
        if (std::fabs(r - d) == 0.5)
            check(std::fmod(r, 2.0) == 0, "a half goes to the even neighbour", describe(d));
    }
    const std::int16_t s = toInt16(d);
    const std::int32_t w = toInt32(d);
    if (std::isnan(d)) {
        check(s == 0 && w == 0, "NaN converts to 0", describe(d));
        return;
    }
    // A value out of range is limited to the range, never wrapped.
    const double s16 = std::clamp(r, -32768.0, 32767.0);
    const double s32 = std::clamp(r, -2147483648.0, 2147483647.0);
    // 40000.4 rounds to 40000 and must give 32767 in 16 bits; -1e300 must give -2147483648 in 32
    // bits.
    check(s == s16, "16-bit conversion saturates", describe(d));
    check(w == s32, "32-bit conversion saturates", describe(d));
}

} // namespace

// Inputs shorter than a double are skipped; the first four bytes are read again as a float, and
// bytes 8 to 15, when present, become the imaginary part for the complex forms, else it stays 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double))
        return 0;
    double d = 0;
    float f = 0;
    double other = 0;
    std::memcpy(&d, data, sizeof d);
    std::memcpy(&f, data, sizeof f);
    if (size >= 2 * sizeof(double))
        std::memcpy(&other, data + sizeof(double), sizeof other);

    const std::string plain = plainText(d);
    checkShown(plain, d, "plain text");
    // plain[0] exists here, because checkShown has already aborted on an empty text.
    check(plain[0] != ' ', "plain text has no leading blank", plain);
    if (std::isfinite(d)) {
        const double back = readNumber(plain);
        // The absolute slack of 5e-324 lets zero and the smallest subnormals pass where a relative
        // bound alone would be zero.
        check(std::fabs(back - d) <= std::fabs(d) * 1e-14 + 5e-324, "plain text reads back",
              plain + " for " + describe(d));
        // Whole numbers below 1e15 must read back exactly, not just within the slack.
        if (isWhole(d) && std::fabs(d) < 1e15)
            check(back == d, "a whole number reads back exactly", plain);
    }

    const std::string single = plainTextSingle(f);
    checkShown(single, static_cast<double>(f), "single text");
    if (std::isfinite(f)) {
        const double back = readNumber(single);
        // A float gets a relative slack of 1e-6 plus a small absolute one for values near zero.
        check(std::fabs(back - static_cast<double>(f)) <=
                  std::fabs(static_cast<double>(f)) * 1e-6 + 1e-45,
              "single text reads back", single);
    }

    const std::string spaced = spacedText(d);
    checkShown(spaced, d, "spaced text");
    check(spaced[0] == ' ' || spaced[0] == '-', "spaced text starts with a blank or a sign",
          spaced);
    // Both texts must read as the same number, which also requires the spaced text's extra blank
    // to be ignored by readNumber.
    check(readNumber(spaced) == readNumber(plain), "spaced and plain text read the same", spaced);
    const std::string item = numberItem(d);
    // A number item is the spaced text followed by exactly one blank.
    check(item.back() == ' ' && item.substr(0, item.size() - 1) == spaced, "a number item", item);

    for (int places : {kLinearPlaces, kQuadraticPlaces, kSystemPlaces})
        checkPattern(d, places);
    for (bool plus : {true, false})
        checkShown(complexRootText(d, other, plus), d, "complex root text");

    // Rounding is checked for the double and again for the float widened to double, which
    // exercises smaller magnitudes and other bit patterns.
    checkRounding(d);
    checkRounding(static_cast<double>(f));
    const double r4 = roundHalfUp4(d);
    const double e4 = roundHalfEven4(d);
    if (std::isfinite(d))
        check(std::fabs(r4 - d) <= 0.00005 + std::fabs(d) * 1e-15 &&
                  std::fabs(e4 - d) <= 0.00005 + std::fabs(d) * 1e-15,
              "four places stay near the value", describe(d));
    return 0;
}
