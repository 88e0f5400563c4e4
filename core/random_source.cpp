// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"

#include <cmath>
#include <cstring>

namespace shuhai {
namespace {

// Each call moves the state on by a fixed constant and returns that new state scrambled by two
// multiply-xorshift rounds.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

MixingRandom::MixingRandom(std::uint64_t seed) : state_(seed) {}

// The time's bit pattern is scrambled in a separate copy and XORed into the state, so the state is
// changed rather than replaced. The output of the second call is discarded; it only moves the
// state on once more.
void MixingRandom::reseed(double secondsSinceMidnight) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof secondsSinceMidnight);
    std::memcpy(&bits, &secondsSinceMidnight, sizeof bits);
    std::uint64_t mixer = bits;
    state_ ^= splitmix(mixer);
    splitmix(state_);
}

// The top 24 of the 64 output bits are used, so the largest value is (2^24 − 1) / 2^24, which a
// float holds exactly.
float MixingRandom::next() {
    // 24 random bits: every float of the form k / 2^24, so the value stays below 1.
    const auto bits = static_cast<std::uint32_t>(splitmix(state_) >> 40);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

// Example with n = 10: r = 0.95 gives floor(9.5 + 1) = 10, and r = 0 gives 1.
int wholeFrom1To(RandomSource& random, int n) {
    return static_cast<int>(std::floor(static_cast<double>(n) * random.next() + 1.0));
}

} // namespace shuhai
