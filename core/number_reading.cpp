// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_reading.h"

#include "core/decimal_conversion.h"

#include <cmath>
#include <limits>
#include <string>

namespace shuhai {
namespace {

// Only space, tab and newline count as blanks here.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Dropping blanks before any parsing is what lets "1 2 3" read as 123 and "- 5" as -5.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            out.push_back(c);
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for any character that is not a digit of base, so in base 8 both '8' and 'a' give -1.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Reads up to the first character that is no digit of base; with no digits the result is 0. A long
// digit run can grow to an infinity, which saturate then limits.
double readRadix(std::string_view digits, int base) {
    double value = 0;
    for (char c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
    }
    return value;
}

// An infinity becomes the largest finite double of the same sign; any other value, NaN included,
// is returned as it is.
double saturate(double v) {
    constexpr double big = std::numeric_limits<double>::max();
    if (std::isinf(v))
        return v > 0 ? big : -big;
    return v;
}

} // namespace

double readNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    // After "&", any letter other than H or O reads as 0, and "&H-5" reads as 0 because the radix
    // digits stop at '-'.
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        if (kind == 'H' || kind == 'h')
            return saturate(readRadix(std::string_view(s).substr(2), 16));
        if (kind == 'O' || kind == 'o')
            return saturate(readRadix(std::string_view(s).substr(2), 8));
        return 0;
    }

    // Collect the longest prefix that forms a number, as a plain decimal text.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    // The sign stays outside the number text and is applied only after the zero check at the end.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        number.push_back(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back('.');
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            number.push_back(s[i++]);
            anyDigit = true;
        }
    }
    // A text such as "+", "." or "abc" has no digit and reads as 0, while ".5" and "5." each have
    // one.
    if (!anyDigit)
        return 0;
    // D is taken as an exponent letter just like E and rewritten as "e". When no digit follows,
    // the exponent is dropped, so "2e" and "2e+" both read as 2.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        bool expDigit = false;
        std::string digits;
        while (j < s.size() && isDigit(s[j])) {
            // Leading zeros say nothing, and beyond a few digits an exponent only decides
            // between overflow and underflow: keep it bounded.
            if ((s[j] != '0' || !digits.empty()) && digits.size() < 10)
                digits.push_back(s[j]);
            ++j;
            expDigit = true;
        }
        // An exponent made only of zeros keeps a single "0", so "1e000" becomes "1e0".
        if (expDigit)
            number += exponent + (digits.empty() ? "0" : digits);
    }

    // Beyond the range the number reads as an infinity or a zero.
    double value = readDecimal(number).value_or(DecimalReading{}).value;
    // A nullopt reading falls back to 0; an overflow's infinity is limited to the largest double,
    // and an underflow's zero goes on to the zero check.
    value = saturate(value);
    // Testing for zero before applying the sign keeps "-0" and "-1e-400" from giving a negative
    // zero.
    if (value == 0)
        return 0.0; // never a negative zero
    return negative ? -value : value;
}

} // namespace shuhai

namespace shuhai {

// Only spaces and tabs are trimmed, not newlines. Unlike readNumber, an overflow or underflow
// gives nullopt, so "1e400" is no number here, while readNumber reads it as the largest double.
std::optional<double> readStrictNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // A plus goes only where a number follows it ("+-5" is no number).
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    const auto reading = readDecimal(text);
    if (!reading || reading->range != DecimalRange::Within)
        return std::nullopt;
    return reading->value;
}

} // namespace shuhai
