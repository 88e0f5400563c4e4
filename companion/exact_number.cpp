// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/exact_number.h"

#include "core/concat.h"
#include "core/decimal_conversion.h"
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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

// 10^|k| from q = 10^|c| when k is near c: a multiplication or an exact division by a short
// power instead of the long power afresh.
mpz_class powerNear(const mpz_class& q, long c, long k) {
    const unsigned long a = static_cast<unsigned long>(std::labs(k));
    const unsigned long b = static_cast<unsigned long>(std::labs(c));
    if (a < 32 || b < 32)
        return powerOf10(a);
    if (a >= b)
        return q * powerOf10(a - b);
    mpz_class p;
    mpz_divexact(p.get_mpz_t(), q.get_mpz_t(), powerOf10(b - a).get_mpz_t());
    return p;
}

// A long double's significant bits: 64 on x86, 113 in WebAssembly (where long has 32 bits, so
// GMP's unsigned long conversions take at most 32 of them at a time).
constexpr int kLongDoubleBits = std::numeric_limits<long double>::digits;
constexpr int kChunkBits = 32;

// A whole number of at most kLongDoubleBits bits, exactly.
long double exactly(mpz_class whole) {
    long double value = 0;
    long double scale = 1;
    for (; whole != 0; whole >>= kChunkBits) {
        value += scale * static_cast<long double>(mpz_get_ui(whole.get_mpz_t()) & 0xffffffffUL);
        scale = std::ldexp(scale, kChunkBits);
    }
    return value;
}

long double toLongDouble(const mpz_class& value) {
    const std::size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2);
    const auto most = static_cast<std::size_t>(kLongDoubleBits);
    const long shift = bits > most ? static_cast<long>(bits - most) : 0;
    const mpz_class top = abs(value) >> static_cast<mp_bitcnt_t>(shift);
    // ldexp takes an int: a shift beyond it is far beyond a long double's range anyway.
    const long double size = std::ldexp(exactly(top), static_cast<int>(std::min(shift, 1L << 20)));
    return value < 0 ? -size : size;
}

// A rounded value's text from its 15 significant digits (10^14 to 10^15 − 1) and the power of
// ten of the first of them.
std::string roundedDigitsText(bool negative, const mpz_class& digits, long exponent) {
    const char* sign = negative ? "-" : "";
    if (std::labs(exponent) <= 300)
        return concat(sign, plainText(scaled(digits, exponent - 14).get_d()));
    // Beyond a double's range: the digits as plainText writes them, then the exponent (of three
    // digits or more here).
    return concat(sign, plainText(scaled(digits, -14).get_d()), "E", exponent < 0 ? "-" : "+",
                  std::to_string(std::labs(exponent)));
}

// A whole number too long to show in full: its first digits, how many it has, and its value
// rounded to 15 digits with the exponent that tells its size at a glance.
std::string longWholeText(const mpz_class& value) {
    const auto shown = LeadingDigits().of(value, 50);
    // Rounded half up from the first 16 digits: the digits after them cannot change it.
    mpz_class digits = (mpz_class(shown.digits.substr(0, 16), 10) + 5) / 10;
    long exponent = static_cast<long>(shown.length) - 1;
    if (digits == powerOf10(15)) {
        digits = powerOf10(14);
        ++exponent;
    }
    const char* sign = value < 0 ? "-" : "";
    return concat(sign, shown.digits, "…（共 ", std::to_string(shown.length), " 位，≈",
                  roundedDigitsText(value < 0, digits, exponent), "）");
}

} // namespace

LeadingDigits::Shown LeadingDigits::of(const mpz_class& value, std::size_t count) {
    const mpz_class size = abs(value);
    if (size == 0)
        return {"0", 1};
    // sizeinbase is exact or one too many.
    const std::size_t most = mpz_sizeinbase(size.get_mpz_t(), 10);
    moveTo(most - 1);
    if (size < power_)
        moveTo(most - 2);
    const std::size_t length = exponent_ + 1;
    if (length <= count)
        return {size.get_str(), length};
    // floor(size / 10^(length − count)), as 10^(length − count) = power_ / 10^(count − 1).
    const mpz_class first = size * powerOf10(count - 1) / power_;
    return {first.get_str(), length};
}

void LeadingDigits::moveTo(std::size_t exponent) {
    if (exponent == exponent_)
        return;
    // From a nearby power by a short one; from afar afresh.
    if (exponent > exponent_ && exponent - exponent_ <= exponent_) {
        power_ *= powerOf10(exponent - exponent_);
    } else if (exponent < exponent_ && exponent_ - exponent <= exponent) {
        mpz_divexact(power_.get_mpz_t(), power_.get_mpz_t(),
                     powerOf10(exponent_ - exponent).get_mpz_t());
    } else {
        power_ = powerOf10(exponent);
    }
    exponent_ = exponent;
}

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
    const DecimalDigits shortest = shortestDigits(value);
    const mpq_class magnitude =
        scaled(mpz_class(shortest.digits, 10),
               shortest.exponent - static_cast<long>(shortest.digits.size()) + 1);
    return shortest.negative ? mpq_class(-magnitude) : magnitude;
}

long double toLongDouble(const mpq_class& value) {
    if (value == 0)
        return 0;
    // The quotient to two significant bits more than a long double has, then scaled back: the
    // numerator and the denominator may each lie beyond a long double's range while their ratio
    // does not.
    const long shift = kLongDoubleBits + 2 -
                       static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 2)) +
                       static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 2));
    const mpz_class quotient =
        shift >= 0
            ? mpz_class((value.get_num() << static_cast<mp_bitcnt_t>(shift)) / value.get_den())
            : mpz_class(value.get_num() / (value.get_den() << static_cast<mp_bitcnt_t>(-shift)));
    // ldexp takes an int; a shift beyond it lies far outside a long double's range anyway.
    return std::ldexp(toLongDouble(quotient),
                      static_cast<int>(std::clamp(-shift, -1L << 20, 1L << 20)));
}

mpq_class exactOfBinary(long double value) {
    if (!std::isfinite(value) || value == 0)
        return 0;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // All the significant bits, kChunkBits at a time from the top.
    mpz_class bits = 0;
    long double rest = fraction;
    for (int taken = 0; taken < kLongDoubleBits; taken += kChunkBits) {
        rest = std::ldexp(rest, kChunkBits);
        const auto chunk = static_cast<unsigned long>(rest);
        bits = (bits << kChunkBits) + chunk;
        rest -= chunk;
        exponent -= kChunkBits;
    }
    mpq_class exact(value < 0 ? mpz_class(-bits) : bits);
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
    // The digits are |num|·2^(most − twos)·5^(most − fives): at least as many as |num| has, and
    // more than 15 once 2^50 or more multiplies it.
    const unsigned long most = std::max(twos, fives);
    if (most - std::min(twos, fives) > 50 || mpz_sizeinbase(value.get_num_mpz_t(), 10) > 16)
        return false;
    const mpz_class digits = abs(value.get_num()) * powerOf10(most) / value.get_den();
    return digits.get_str().size() <= 15;
}

std::string numberText(const mpq_class& value) {
    if (value.get_den() != 1)
        return roundedText(value);
    // sizeinbase is exact or one too many: a number it puts just past the limit may fit.
    if (mpz_sizeinbase(value.get_num_mpz_t(), 10) <= kLongestWholeShown + 1) {
        std::string text = value.get_num().get_str();
        if (text.size() - (value < 0 ? 1 : 0) <= kLongestWholeShown)
            return text;
    }
    return longWholeText(value.get_num());
}

std::string roundedText(const mpq_class& value) {
    if (value == 0)
        return "0";
    // Rounded to 15 significant digits exactly, in whole numbers only: fractions of a million
    // digits would be reduced at every step. plainText then writes those digits.
    const mpz_class num = abs(value.get_num());
    const mpz_class& den = value.get_den();
    // The power of ten of the first digit lies from c − 2 to c + 1.
    const long c = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 10)) -
                   static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 10));
    const mpz_class q = powerOf10(static_cast<unsigned long>(std::labs(c)));
    const auto atLeast = [&](long k) {
        const mpz_class p = powerNear(q, c, k);
        return k >= 0 ? num >= den * p : num * p >= den;
    };
    long exponent = c + 1;
    while (!atLeast(exponent))
        --exponent;
    // floor(num/den · 10^(14 − exponent) + 1/2)
    const long shift = 14 - exponent;
    const mpz_class p = powerNear(q, c, shift);
    const mpz_class top = shift >= 0 ? mpz_class(num * p) : num;
    const mpz_class bottom = shift >= 0 ? den : mpz_class(den * p);
    mpz_class digits = (2 * top + bottom) / (2 * bottom);
    if (digits == powerOf10(15)) {
        digits = powerOf10(14);
        ++exponent;
    }
    return roundedDigitsText(value < 0, digits, exponent);
}

std::string roundedText(const mpf_class& value) {
    if (value == 0)
        return "0";
    // 15 digits, rounded, of 0.d1d2… × 10^exponent; mpf_get_str wants room for a sign and
    // the terminating zero.
    std::array<char, 18> buffer{};
    mp_exp_t exponent = 0;
    mpf_get_str(buffer.data(), &exponent, 10, 15, value.get_mpf_t());
    std::string digits = buffer.data();
    if (digits.front() == '-')
        digits.erase(0, 1);
    digits.resize(15, '0');
    return roundedDigitsText(value < 0, mpz_class(digits, 10), static_cast<long>(exponent) - 1);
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
    // In 128 bits: the square may lie far beyond a long double's range.
    mpf_class root(square, 128);
    mpf_sqrt(root.get_mpf_t(), root.get_mpf_t());
    return "≈" + roundedText(root);
}

} // namespace shuhai::companion
