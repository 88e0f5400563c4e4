#include "companion/exact_number.h"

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
    mpq_class q = exponent >= 0 ? mpq_class(digits * powerOf10(static_cast<unsigned long>(exponent)))
                                : mpq_class(digits, powerOf10(static_cast<unsigned long>(-exponent)));
    q.canonicalize();
    return q;
}

// Far beyond a double's range: the mantissa in plain text, then the exponent as plainText
// writes one ("E+1760", "E-07").
std::string scientificText(const mpq_class& value) {
    const mpq_class size = abs(value);
    long exponent = static_cast<long>(mpz_sizeinbase(size.get_num_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(size.get_den_mpz_t(), 10));
    while (size >= scaled(1, exponent + 1))
        ++exponent;
    while (size < scaled(1, exponent))
        --exponent;
    std::string mantissa = plainText(toDouble(size / scaled(1, exponent)));
    if (mantissa == "10") {
        mantissa = "1";
        ++exponent;
    }
    std::string digits = std::to_string(std::labs(exponent));
    if (digits.size() < 2)
        digits.insert(0, "0");
    return (value < 0 ? "-" : "") + mantissa + "E" + (exponent < 0 ? "-" : "+") + digits;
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
    mpq_class value = scaled(mpz_class(digits), exponent);
    return negative ? mpq_class(-value) : value;
}

mpq_class exactOf(double value) {
    if (!std::isfinite(value) || value == 0)
        return 0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return exactDecimal(std::string_view(buffer.data(), result.ptr)).value_or(0);
}

double toDouble(const mpq_class& value) {
    return value.get_d();
}

bool shownExactly(const mpq_class& value) {
    if (value.get_den() == 1)
        return true;
    mpz_class rest = value.get_den();
    unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return false;
    const mpz_class digits = abs(value.get_num()) * powerOf10(std::max(twos, fives)) /
                             value.get_den();
    return digits.get_str().size() <= 15;
}

std::string numberText(const mpq_class& value) {
    if (value.get_den() == 1)
        return value.get_num().get_str();
    const mpq_class size = abs(value);
    if (size > mpq_class(scaled(1, 300)) || size < mpq_class(scaled(1, -300)))
        return scientificText(value);
    return plainText(toDouble(value));
}

std::string valueText(const mpq_class& value) {
    return (shownExactly(value) ? "" : "≈") + numberText(value);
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
    return "≈" + plainText(std::sqrt(toDouble(square)));
}

} // namespace shuhai::companion
