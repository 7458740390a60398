#include "greatest_power.h"

#include <algorithm>
#include <limits>

namespace factorial_power {
namespace {

constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// How many times d divides x; x is left divided by d to that power.
int divide_out(std::int32_t& x, std::int32_t d) {
  int count = 0;
  while (x % d == 0) {
    x /= d;
    ++count;
  }
  return count;
}

// What the prime p with exponent e in k allows: the exponent of p in n!
// divided by e.
std::int32_t limit_of(std::int32_t n, std::int32_t p, int e) {
  return static_cast<std::int32_t>(prime_exponent_in_factorial(n, p) / e);
}

// 2, 3, 5, 7, 9, ...: a composite divisor never divides what is left, since
// its prime factors were divided out before it. Divisors are 64-bit so
// that stepping past the largest k cannot overflow; each one tried is at
// most what is left of k.
std::int64_t next_divisor(std::int64_t p) {
  return p == 2 ? 3 : p + 2;
}

// Divides out p (at most what is left of k) and lowers m to what p allows.
void try_divisor(std::int32_t n, std::int32_t& rest, std::int64_t p, std::int32_t& m) {
  const auto divisor = static_cast<std::int32_t>(p);
  if (const int e = divide_out(rest, divisor); e != 0) m = std::min(m, limit_of(n, divisor, e));
}

}  // namespace

std::int64_t prime_exponent_in_factorial(std::int32_t n, std::int32_t p) {
  // Dividing n by p again and again gives n / p, n / p^2, ... without ever
  // forming a power of p that could overflow.
  std::int64_t sum = 0;
  for (std::int64_t rest = n / p; rest > 0; rest /= p) sum += rest;
  return sum;
}

std::optional<std::int32_t> greatest_power(std::int32_t n, std::int32_t k) {
  if (k == 1) return std::nullopt;
  std::int32_t m = kNoLimit;
  std::int32_t rest = k;
  for (std::int64_t p = 2; m > 0 && p * p <= rest; p = next_divisor(p)) try_divisor(n, rest, p, m);
  if (m > 0 && rest > 1) m = std::min(m, limit_of(n, rest, 1));
  return m;
}

std::optional<std::int32_t> greatest_power_by_every_divisor(std::int32_t n, std::int32_t k) {
  if (k == 1) return std::nullopt;
  std::int32_t m = kNoLimit;
  std::int32_t rest = k;
  for (std::int64_t p = 2; m > 0 && p <= rest; p = next_divisor(p)) try_divisor(n, rest, p, m);
  return m;
}

}  // namespace factorial_power
