// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/exact_number.h"

#include "core/concat.h"
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace shuhai::companion {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

mpz_class powerOf10(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

mpq_class scaled(const mpz_class& digits, long exponent) {
    mpq_class q = exponent >= 0
                      ? mpq_class(digits * powerOf10(static_cast<unsigned long>(exponent)))
                      : mpq_class(digits, powerOf10(static_cast<unsigned long>(-exponent)));
    q.canonicalize();
    return q;
}

// The power of ten of a positive value's leading digit.
long decimalExponent(const mpq_class& size) {
    long exponent = static_cast<long>(mpz_sizeinbase(size.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(size.get_den_mpz_t(), 10));
    while (size >= scaled(1, exponent + 1))
        ++exponent;
    while (size < scaled(1, exponent))
        --exponent;
    return exponent;
}

long double toLongDouble(const mpz_class& value) {
    const std::size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2);
    const int shift = bits > 64 ? static_cast<int>(bits - 64) : 0;
    const mpz_class top = abs(value) >> shift;
    const long double size =
        std::ldexp(static_cast<long double>(mpz_get_ui(top.get_mpz_t())), shift);
    return value < 0 ? -size : size;
}

} // namespace

std::optional<mpq_class> exactDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::string digits;
    long exponent = 0;
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        digits.push_back(text[i]);
        if (point)
            --exponent;
    }
    if (digits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        long written = 0;
        const char* begin = text.data() + i + 1;
        if (begin < text.data() + text.size() && *begin == '+')
            ++begin;
        const auto result = std::from_chars(begin, text.data() + text.size(), written);
        // Exponents that large only come from typing mistakes; they would not fit in memory.
        if (result.ec != std::errc() || std::labs(written) > 100000)
            return std::nullopt;
        exponent += written;
        i = static_cast<std::size_t>(result.ptr - text.data());
    }
    if (i != text.size())
        return std::nullopt;
    mpq_class value = scaled(mpz_class(digits, 10), exponent);
    return negative ? mpq_class(-value) : value;
}

mpq_class exactOf(double value) {
    if (!std::isfinite(value) || value == 0)
        return 0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return exactDecimal(std::string_view(buffer.data(), result.ptr)).value_or(0);
}

long double toLongDouble(const mpq_class& value) {
    return toLongDouble(value.get_num()) / toLongDouble(value.get_den());
}

mpq_class exactOfBinary(long double value) {
    if (!std::isfinite(value) || value == 0)
        return 0;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // A long double has at most 64 significant bits: all of them fit in the integer.
    const auto bits = static_cast<unsigned long>(std::ldexp(fraction, 64));
    mpq_class exact(mpz_class(value < 0 ? -mpz_class(bits) : mpz_class(bits)));
    exponent -= 64;
    mpz_class power = 1;
    power <<= static_cast<unsigned long>(std::labs(exponent));
    exact = exponent >= 0 ? mpq_class(exact * power) : mpq_class(exact / power);
    exact.canonicalize();
    return exact;
}

std::string extendedText(long double value) {
    return roundedText(exactOfBinary(value));
}

bool shownExactly(const mpq_class& value) {
    if (value.get_den() == 1)
        return true;
    mpz_class rest = value.get_den();
    unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return false;
    const mpz_class digits =
        abs(value.get_num()) * powerOf10(std::max(twos, fives)) / value.get_den();
    return digits.get_str().size() <= 15;
}

std::string numberText(const mpq_class& value) {
    if (value.get_den() == 1)
        return value.get_num().get_str();
    return roundedText(value);
}

std::string roundedText(const mpq_class& value) {
    if (value == 0)
        return "0";
    // Rounded to 15 significant digits exactly; plainText then writes those digits.
    const mpq_class size = abs(value);
    long exponent = decimalExponent(size);
    const mpq_class shifted = size * scaled(1, 14 - exponent) + mpq_class(1, 2);
    mpz_class digits = shifted.get_num() / shifted.get_den();
    if (digits == powerOf10(15)) {
        digits = powerOf10(14);
        ++exponent;
    }
    const char* sign = value < 0 ? "-" : "";
    if (std::labs(exponent) <= 300)
        return concat(sign, plainText(scaled(digits, exponent - 14).get_d()));
    // Beyond a double's range: the digits as plainText writes them, then the exponent (of three
    // digits or more here).
    return concat(sign, plainText(scaled(digits, -14).get_d()), "E", exponent < 0 ? "-" : "+",
                  std::to_string(std::labs(exponent)));
}

std::string valueText(const mpq_class& value) {
    return (shownExactly(value) ? "" : "≈") + numberText(value);
}

std::string relationText(const std::string& text) {
    const std::string_view about = "≈";
    return text.starts_with(about) ? "≈ " + text.substr(about.size()) : "= " + text;
}

std::optional<mpq_class> exactRoot(const mpq_class& square) {
    if (square < 0 || !mpz_perfect_square_p(square.get_num_mpz_t()) ||
        !mpz_perfect_square_p(square.get_den_mpz_t()))
        return std::nullopt;
    mpq_class root(sqrt(square.get_num()), sqrt(square.get_den()));
    root.canonicalize();
    return root;
}

std::string rootText(const mpq_class& square) {
    if (const auto root = exactRoot(square))
        return valueText(*root);
    return "≈" + extendedText(std::sqrt(toLongDouble(square)));
}

} // namespace shuhai::companion
