// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uniform random draws in [0, 1), re-seeded from the time of day before each group of draws.
// Re-seeding mixes the time into the generator's state instead of restarting it, so two groups
// seeded in the same second still draw different values.

#include <cstdint>

namespace shuhai {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(double secondsSinceMidnight) = 0;
    // A single-precision value r with 0 <= r < 1.
    virtual float next() = 0;
};

class MixingRandom final : public RandomSource {
public:
    explicit MixingRandom(std::uint64_t seed = 0x5eed5eed5eed5eedULL);
    void reseed(double secondsSinceMidnight) override;
    float next() override;

private:
    std::uint64_t state_;
};

// A whole number from 1 to n: the integer part of n * r + 1.
int wholeFrom1To(RandomSource& random, int n);

} // namespace shuhai
