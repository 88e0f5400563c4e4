// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/number_theory.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace shuhai::companion {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The 128-bit product keeps a·b from overflowing for operands below 2^64; m must be non-zero.
u64 mulMod(u64 a, u64 b, u64 m) {
    return static_cast<u64>(static_cast<u128>(a) * b % m);
}

// Square-and-multiply over the exponent's bits. 3^5 mod 7 runs result 3, then 3·4 = 12 → 5.
u64 powMod(u64 base, u64 exponent, u64 m) {
    u64 result = 1;
    base %= m;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
    }
    return result;
}

// The first twelve primes as Miller-Rabin witnesses decide every n below 3.3 * 10^24.
bool millerRabin(u64 n) {
    // Writes n − 1 as d·2^twos with d odd. n must be odd and above 1; isPrime calls this only
    // after dividing out the primes up to 37.
    u64 d = n - 1;
    int twos = 0;
    for (; d % 2 == 0; d /= 2)
        ++twos;
    for (u64 a : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        u64 x = powMod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        // Squares up to twos − 1 more times; reaching n − 1 clears n for this witness.
        for (int i = 1; i < twos && composite; ++i) {
            x = mulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

// A non-trivial divisor of an odd composite n (Pollard's rho with Brent's cycle search).
u64 rhoDivisor(u64 n) {
    // Each c gives another map x² + c. The next c is tried when a search ends with divisor n.
    for (u64 c = 1;; ++c) {
        auto f = [&](u64 x) { return (mulMod(x, x, n) + c) % n; };
        u64 x = 2, y = 2, product = 1, divisor = 1, saved = 2;
        // Brent's search fixes x at the start of each block of power steps while y walks ahead,
        // doubling the block each round.
        for (u64 power = 1; divisor == 1; power *= 2) {
            x = y;
            // Differences are multiplied into product 64 at a time, so gcd runs once per batch.
            for (u64 i = 0; i < power && divisor == 1; i += 64) {
                // Start of the batch, kept for the stepwise replay.
                saved = y;
                for (u64 j = 0; j < 64 && j < power - i; ++j) {
                    y = f(y);
                    product = mulMod(product, x > y ? x - y : y - x, n);
                }
                divisor = std::gcd(product, n);
            }
        }
        // A product that reaches 0 mod n gives gcd n, hiding the factor. The replay finds the
        // first step where it appears.
        if (divisor == n) {
            // The batch overshot: walk it again one step at a time.
            y = saved;
            do {
                y = f(y);
                divisor = std::gcd(x > y ? x - y : y - x, n);
            } while (divisor == 1);
        }
        if (divisor != n)
            return divisor;
    }
}

// Splits until every piece is prime. Pieces reaching rhoDivisor are composite with no factor below
// 1000, so they are odd.
void collectFactors(u64 n, std::vector<u64>& factors) {
    if (n == 1)
        return;
    if (isPrime(n)) {
        factors.push_back(n);
        return;
    }
    const u64 d = rhoDivisor(n);
    collectFactors(d, factors);
    collectFactors(n / d, factors);
}

std::vector<std::uint32_t> primesUpTo(std::uint32_t limit) {
    std::vector<bool> composite(limit + 1, false);
    std::vector<std::uint32_t> primes;
    for (std::uint32_t i = 2; i <= limit; ++i) {
        if (composite[i])
            continue;
        primes.push_back(i);
        // j is 64-bit so i·i cannot overflow for a limit near 2^32.
        for (u64 j = static_cast<u64>(i) * i; j <= limit; j += i)
            composite[j] = true;
    }
    return primes;
}

} // namespace

bool isPrime(u64 n) {
    if (n < 2)
        return false;
    // A multiple of a small prime is prime only if it is that prime.
    for (u64 p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
        if (n % p == 0)
            return n == p;
    return millerRabin(n);
}

std::vector<std::pair<u64, int>> factorise(u64 n) {
    std::vector<u64> factors;
    // Small factors by trial division; what is left has only large ones.
    for (u64 p = 2; p < 1000 && p * p <= n; ++p)
        for (; n % p == 0; n /= p)
            factors.push_back(p);
    collectFactors(n, factors);
    std::sort(factors.begin(), factors.end());
    std::vector<std::pair<u64, int>> powers;
    // After sorting, equal factors are adjacent and counted into one pair.
    for (u64 f : factors) {
        if (!powers.empty() && powers.back().first == f)
            ++powers.back().second;
        else
            powers.emplace_back(f, 1);
    }
    return powers;
}

// The start is raised to 2 so 0 and 1 are never reported. Base primes reach √to + 1 to cover every
// composite up to to.
RangeSieve::RangeSieve(u64 from, u64 to) : from_(std::max<u64>(from, 2)), to_(to), next_(from_) {
    basePrimes_ = primesUpTo(static_cast<std::uint32_t>(std::sqrt(static_cast<double>(to)) + 1));
}

double RangeSieve::sieveNext(u64 span, std::vector<u64>& primes) {
    if (done())
        return 1;
    const u64 low = next_;
    // The last segment is cut at to_.
    const u64 high = std::min(to_, low + span - 1);
    std::vector<bool> composite(high - low + 1, false);
    for (u64 p : basePrimes_) {
        if (p * p > high)
            break;
        // Marking starts at the first multiple of p in the segment, and never below p², so p
        // itself stays unmarked. For p = 3 and low = 10 it starts at 12.
        u64 first = std::max(p * p, (low + p - 1) / p * p);
        for (u64 m = first; m <= high; m += p)
            composite[m - low] = true;
    }
    for (u64 i = 0; i <= high - low; ++i)
        if (!composite[i])
            primes.push_back(low + i);
    next_ = high + 1;
    // For 2 to 101 with span 50, the first call covers 2 to 51 and returns (52 − 2)/100 = 0.5.
    return done() ? 1.0 : static_cast<double>(next_ - from_) / static_cast<double>(to_ - from_ + 1);
}

} // namespace shuhai::companion
