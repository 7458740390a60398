#include "greatest_power.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

namespace factorial_power {
namespace {

struct Case {
  std::int32_t n, k;
  std::optional<std::int32_t> m;
};

TEST(GreatestPower, KnownAnswers) {
  const Case cases[] = {
      {10, 2, 8},
      {10, 12, 4},
      {5, 7, 0},
      {0, 2, 0},
      {100, 10, 24},
      {7, 1, {}},
      {0, 1, {}},
      {1, 2, 0},
      {4, 4, 1},
      {25, 5, 6},
      {25, 125, 2},
      {6, 36, 1},
      {9, 8, 2},
      {100, 97, 1},
      {96, 97, 0},
      {2147483647, 2, 2147483647 - 31},  // 2^31 - 1 has 31 binary ones
      {2147483647, 1073741824, 2147483616 / 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(greatest_power(c.n, c.k), c.m) << "N = " << c.n << ", K = " << c.k;
    EXPECT_EQ(greatest_power_by_every_divisor(c.n, c.k), c.m) << "N = " << c.n << ", K = " << c.k;
  }
  // The largest prime K, where trying every divisor would take seconds.
  EXPECT_EQ(greatest_power(2147483647, 2147483647), 1);
  EXPECT_EQ(greatest_power(2147483646, 2147483647), 0);
  // Trial division ends at the square root of the rest: a square of a
  // prime, two primes near that root, and a small prime times a large one.
  EXPECT_EQ(greatest_power(2147483647, 46337 * 46337), 46345 / 2);
  EXPECT_EQ(greatest_power(2147483647, 46337 * 46327), 46345);
  EXPECT_EQ(greatest_power(2147483647, 2 * 1073741789), 2);
}

// The exponent of p in n! is (n - digit sum of n in base p) / (p - 1): an
// independent check of the sum of n / p, n / p^2, ..., where the powers of
// p pass 2^31 for large n.
std::int64_t exponent_by_digit_sum(std::int64_t n, std::int64_t p) {
  std::int64_t digits = 0;
  for (std::int64_t rest = n; rest > 0; rest /= p) digits += rest % p;
  return (n - digits) / (p - 1);
}

TEST(GreatestPower, ExponentInFactorialHoldsForLargeN) {
  for (const std::int32_t n : {0, 1, 2, 1000, 1162261467, 2147483646, 2147483647})
    for (const std::int32_t p : {2, 3, 5, 7, 46337, 65537, 2147483647})
      EXPECT_EQ(prime_exponent_in_factorial(n, p), exponent_by_digit_sum(n, p))
          << "n = " << n << ", p = " << p;
}

// The fast method stops trial division at the square root of what is left
// of K; on many random pairs it must agree with trying every divisor.
TEST(GreatestPower, FastMethodAgreesWithEveryDivisorMethod) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::int32_t> any_n(0, 2147483647);
  std::uniform_int_distribution<std::int32_t> small_n(0, 200);
  std::uniform_int_distribution<std::int32_t> larger_k(1, 100000);
  std::uniform_int_distribution<std::int32_t> tiny_k(1, 64);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t n = i % 2 ? any_n(random) : small_n(random);
    const std::int32_t k = i % 3 ? larger_k(random) : tiny_k(random);
    ASSERT_EQ(greatest_power(n, k), greatest_power_by_every_divisor(n, k))
        << "N = " << n << ", K = " << k;
  }
  // K made of small primes times one large prime: the rest after trial
  // division is that prime.
  std::uniform_int_distribution<std::int32_t> small_factor(1, 30);
  for (const std::int32_t prime : {100003, 611953, 1000003}) {
    for (int i = 0; i < 100; ++i) {
      const std::int64_t k = std::int64_t{prime} * small_factor(random);
      if (k > 2147483647) continue;
      const std::int32_t n = i % 2 ? any_n(random) : prime + small_n(random) - 100;
      ASSERT_EQ(greatest_power(n, static_cast<std::int32_t>(k)),
                greatest_power_by_every_divisor(n, static_cast<std::int32_t>(k)))
          << "N = " << n << ", K = " << k;
    }
  }
}

}  // namespace
}  // namespace factorial_power
