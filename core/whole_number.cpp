// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/whole_number.h"

#include "core/decimal_conversion.h"

#include <iterator>

namespace shuhai {

// The do-loop stores one zero limb for the value 0, so limbs_ is never empty; digits relies on
// that when it reads back().
WholeNumber::WholeNumber(std::uint64_t value) {
    do {
        limbs_.push_back(static_cast<std::uint32_t>(value % kLimb));
        value /= kLimb;
    } while (value != 0);
}

// Every limb is multiplied with the carry passed up from the limb below it. A factor of 0 resets
// the number to a single zero limb, which keeps the rule of no zero limb at the top.
WholeNumber& WholeNumber::operator*=(std::uint32_t factor) {
    // A limb times a 32-bit factor plus the carry stays below 2^63.
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v % kLimb);
        carry = v / kLimb;
    }
    // The final carry can be as large as about 2^32 and can need two limbs.
    for (; carry != 0; carry /= kLimb)
        limbs_.push_back(static_cast<std::uint32_t>(carry % kLimb));
    if (factor == 0)
        limbs_.assign(1, 0);
    return *this;
}

// Long division from the most significant limb down: rest stays below the divisor, so rest × 10^9
// + limb fits in 64 bits. For example {0, 1}, which is 10^9, divided by 2 becomes {500000000, 0},
// and the loop below trims it to {500000000}.
WholeNumber& WholeNumber::operator/=(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
        const std::uint64_t v = rest * kLimb + *it;
        *it = static_cast<std::uint32_t>(v / divisor);
        rest = v % divisor;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0)
        limbs_.pop_back();
    return *this;
}

// Every limb below the top is padded to nine digits: the limbs {5, 1} give "1" then "000000005".
std::string WholeNumber::digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto it = std::next(limbs_.rbegin()); it != limbs_.rend(); ++it) {
        const std::string limb = std::to_string(*it);
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

double WholeNumber::nearest() const {
    // Digits always read, and beyond a double's range as an infinity.
    return readDecimal(digits())->value;
}

} // namespace shuhai
