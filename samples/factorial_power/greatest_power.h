#pragma once
// The greatest M such that K to the power M divides N factorial.
//
// K is split into prime factors by trial division; for every prime p with
// exponent e in K, Legendre's formula gives the exponent f of p in N!, and
// M is the least of f / e over those primes.

#include <cstdint>
#include <optional>

namespace factorial_power {

// Exponent of the prime p in n! (Legendre's formula), exactly, for any
// n >= 0 and p >= 2.
std::int64_t prime_exponent_in_factorial(std::int32_t n, std::int32_t p);

// M for n >= 0 and k >= 1; no M exists for k = 1 (every power of 1 divides).
// Trial divisors stop once their square exceeds what is left of k: a rest
// above 1 is then a prime, handled at once.
std::optional<std::int32_t> greatest_power(std::int32_t n, std::int32_t k);

// The same answer found by trying every divisor 2, 3, 5, 7, 9, ... up to
// what is left of k. Far slower for a large prime factor; kept as the
// plain method the fast one is checked and measured against.
std::optional<std::int32_t> greatest_power_by_every_divisor(std::int32_t n, std::int32_t k);

}  // namespace factorial_power
