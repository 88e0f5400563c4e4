// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Primes of the prime searcher: a deterministic primality test and a factorisation for
// numbers up to 2^64, and a sieve that finds the primes of a range piece by piece.

#include <cstdint>
#include <utility>
#include <vector>

namespace shuhai::companion {

bool isPrime(std::uint64_t n);
// The prime factors with their exponents, smallest first; empty for 0 and 1.
std::vector<std::pair<std::uint64_t, int>> factorise(std::uint64_t n);

// The primes from `from` to `to` (inclusive), found one segment at a time.
class RangeSieve {
public:
    RangeSieve(std::uint64_t from, std::uint64_t to);
    // Sieves the next segment of at most `span` numbers and appends its primes to `primes`;
    // returns the share of the range done.
    double sieveNext(std::uint64_t span, std::vector<std::uint64_t>& primes);
    bool done() const { return next_ > to_; }

private:
    std::uint64_t from_, to_, next_;
    std::vector<std::uint32_t> basePrimes_;
};

} // namespace shuhai::companion
