// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/box_reading.h"

#include "core/concat.h"
#include "core/full_width.h"

#include <algorithm>
#include <array>

namespace shuhai::companion {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Separators of a list; the full-width ones are several bytes long in UTF-8.
constexpr std::array<std::string_view, 10> kSeparators{" ", "\t", "\r", "\n", ",",
                                                       ";", "，", "；", "、", "\u3000"};

mpz_class powerOf10(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

// A decimal as written: its sign, its digits with the point left out, and its exponent.
struct Written {
    bool negative = false;
    std::string digits;
    long afterPoint = 0;       // digits after the point
    std::string_view exponent; // the exponent's digits; empty when none was written
    bool exponentNegative = false;
};

Reading exactly(const Written& w) {
    const std::size_t first = w.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {mpq_class(0)};
    const std::string_view significant = std::string_view(w.digits).substr(first);
    long power = 0;
    if (const std::size_t start = w.exponent.find_first_not_of('0');
        start != std::string_view::npos) {
        const std::string_view digits = w.exponent.substr(start);
        const Unreadable beyond = w.exponentNegative ? Unreadable::TooSmall : Unreadable::TooLarge;
        if (digits.size() > 9)
            return {std::nullopt, beyond};
        power = std::stol(std::string(digits)) * (w.exponentNegative ? -1 : 1);
        // The power of ten of the first digit decides the size.
        const long lead = static_cast<long>(significant.size()) - 1 - w.afterPoint + power;
        if (lead >= kFurthestPower || lead < -kFurthestPower)
            return {std::nullopt, beyond};
    }
    const long exponent = power - w.afterPoint;
    const mpz_class digits(std::string(significant), 10);
    mpq_class value = exponent >= 0 ? mpq_class(digits * powerOf10(exponent))
                                    : mpq_class(digits, powerOf10(-exponent));
    value.canonicalize();
    return {w.negative ? mpq_class(-value) : value};
}

// Digits with at most one point from `i` on; false when there is not a single digit.
bool readDigits(std::string_view text, std::size_t& i, Written& w) {
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        w.digits.push_back(text[i]);
        if (point)
            ++w.afterPoint;
    }
    return !w.digits.empty();
}

// An exponent's sign and digits from `i` on, after its letter; false when it has no digit.
bool readExponent(std::string_view text, std::size_t& i, Written& w) {
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        w.exponentNegative = text[j++] == '-';
    const std::size_t start = j;
    while (j < text.size() && isDigit(text[j]))
        ++j;
    if (j == start)
        return false;
    w.exponent = text.substr(start, j - start);
    i = j;
    return true;
}

// &H and &O digits up to the first that is none.
mpz_class radixDigits(std::string_view text, int base) {
    std::string digits;
    for (char c : text) {
        const char lower = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
        const int d = isDigit(lower)                   ? lower - '0'
                      : (lower >= 'a' && lower <= 'f') ? lower - 'a' + 10
                                                       : 99;
        if (d >= base)
            break;
        digits.push_back(lower);
    }
    return digits.empty() ? mpz_class(0) : mpz_class(digits, base);
}

// The lenient reading of text without blanks: the number at its start, or 0.
Reading leadingNumber(std::string_view s) {
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return {mpq_class(radixDigits(s.substr(2), 16))};
        if (s[1] == 'O' || s[1] == 'o')
            return {mpq_class(radixDigits(s.substr(2), 8))};
        return {mpq_class(0)};
    }
    Written w;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        w.negative = s[i++] == '-';
    if (!readDigits(s, i, w))
        return {mpq_class(0)};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        readExponent(s, i, w); // an exponent without digits is no exponent
    }
    return exactly(w);
}

} // namespace

Reading boxNumber(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!isBlank(c))
            compact.push_back(c);
    Reading reading = leadingNumber(compact);
    if (reading.value && *reading.value == 0 && compact.find('0') == std::string::npos)
        return {};
    return reading;
}

std::vector<std::string> listEntries(std::string_view typed) {
    // Full-width digits, signs, commas and semicolons from a Chinese input method count as
    // their ASCII forms.
    const std::string ascii = toHalfWidth(typed);
    const std::string_view text = ascii;
    std::vector<std::string> entries;
    std::string current;
    for (std::size_t i = 0; i < text.size();) {
        const auto separator =
            std::find_if(kSeparators.begin(), kSeparators.end(),
                         [&](std::string_view s) { return text.substr(i).starts_with(s); });
        if (separator == kSeparators.end()) {
            current.push_back(text[i++]);
            continue;
        }
        if (!current.empty())
            entries.push_back(std::move(current));
        current.clear();
        i += separator->size();
    }
    if (!current.empty())
        entries.push_back(std::move(current));
    return entries;
}

Reading entryNumber(std::string_view entry) {
    while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t'))
        entry.remove_prefix(1);
    while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t'))
        entry.remove_suffix(1);
    // One sign at most: "+-5" and "--1" are no numbers.
    Written w;
    std::size_t i = 0;
    if (i < entry.size() && (entry[i] == '+' || entry[i] == '-'))
        w.negative = entry[i++] == '-';
    if (!readDigits(entry, i, w))
        return {};
    if (i < entry.size() && (entry[i] == 'e' || entry[i] == 'E')) {
        ++i;
        if (!readExponent(entry, i, w))
            return {};
    }
    if (i != entry.size())
        return {};
    return exactly(w);
}

std::string unreadableText(Unreadable why) {
    switch (why) {
    case Unreadable::TooLarge:
        return concat("太大了：不能达到 10^", std::to_string(kFurthestPower));
    case Unreadable::TooSmall:
        return concat("太小了：不是 0 的数不能小于 10^-", std::to_string(kFurthestPower));
    case Unreadable::NotANumber:
        break;
    }
    return "不是数";
}

std::string quoted(std::string_view typed) {
    constexpr std::size_t kLongest = 40;
    if (typed.size() <= kLongest)
        return std::string(typed);
    // Cut before a UTF-8 continuation byte never.
    std::size_t cut = 32;
    while (cut > 0 && (static_cast<unsigned char>(typed[cut]) & 0xC0) == 0x80)
        --cut;
    return concat(typed.substr(0, cut), "…");
}

} // namespace shuhai::companion
