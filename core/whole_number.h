// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Non-negative whole numbers of any size, for answers that are built exactly before they are
// taken as a double (factorials, arrangements, combinations).
//
// The form rooms (core, ui, shell, drills, tools) use no third-party library, so that they can
// also be compiled for the browser (WebAssembly), where Debian's GMP is not at hand. These
// numbers have a few hundred digits at most, which schoolbook arithmetic does in microseconds.
// The companion tools keep GMP for their exact fractions of any size, where the speed of its
// arithmetic on numbers of a million digits matters.

#include <cstdint>
#include <string>
#include <vector>

namespace shuhai {

class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value = 0);

    WholeNumber& operator*=(std::uint32_t factor);
    // The quotient without its remainder; the divisor must not be 0.
    WholeNumber& operator/=(std::uint32_t divisor);

    // The decimal digits, without leading zeros.
    std::string digits() const;
    // The double nearest to the number, as a typed number with the same digits reads; an
    // infinity beyond a double's range.
    double nearest() const;

private:
    static constexpr std::uint64_t kLimb = 1'000'000'000;
    // Limbs of nine decimal digits, least significant first; no zero limb at the top but for
    // the number 0 itself.
    std::vector<std::uint32_t> limbs_;
};

} // namespace shuhai
