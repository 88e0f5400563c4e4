// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/box_reading.h"

#include "companion/exact_number.h"
#include "core/full_width.h"
#include "core/number_reading.h"

#include <algorithm>
#include <array>

namespace shuhai::companion {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Separators of a list; the full-width ones are several bytes long in UTF-8.
constexpr std::array<std::string_view, 10> kSeparators{" ", "\t", "\r", "\n", ",",
                                                       ";", "，", "；", "、", "\u3000"};

} // namespace

std::optional<mpq_class> boxNumber(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!isBlank(c))
            compact.push_back(c);
    if (compact.empty())
        return std::nullopt;
    // Whole numbers beyond a double's 15 to 17 digits keep their digits.
    std::string_view digits = compact;
    const bool negative = digits.front() == '-';
    if (digits.front() == '-' || digits.front() == '+')
        digits.remove_prefix(1);
    if (allDigits(digits)) {
        const mpz_class whole(std::string(digits), 10);
        return mpq_class(negative ? mpz_class(-whole) : whole);
    }
    const double value = readNumber(compact);
    if (value == 0 && compact.find('0') == std::string::npos)
        return std::nullopt;
    return exactOf(value);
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

std::optional<mpq_class> entryNumber(std::string_view entry) {
    const auto value = readStrictNumber(entry);
    if (!value)
        return std::nullopt;
    // The strict reading decides what is a number; the digits as written give its exact value.
    std::string_view written = entry;
    if (!written.empty() && written.front() == '+')
        written.remove_prefix(1);
    if (auto exact = exactDecimal(written))
        return exact;
    return exactOf(*value);
}

} // namespace shuhai::companion
