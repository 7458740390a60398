// The worst input for the answer file: twenty pairs whose K are the
// largest primes below 2^31, with N as large as it gets. The fast method
// is timed on all twenty; trying every divisor is timed on one pair, for
// comparison.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "greatest_power.h"

namespace {

constexpr std::int32_t kLargestN = 2147483647;

bool is_prime(std::int32_t k) {
  for (std::int64_t d = 2; d * d <= k; ++d)
    if (k % d == 0) return false;
  return k > 1;
}

std::vector<std::int32_t> largest_primes(int count) {
  std::vector<std::int32_t> primes;
  for (std::int32_t k = kLargestN; static_cast<int>(primes.size()) < count; k -= 2)
    if (is_prime(k)) primes.push_back(k);
  return primes;
}

void TwentyLargePrimes(benchmark::State& state) {
  const std::vector<std::int32_t> primes = largest_primes(20);
  for (auto _ : state)
    for (const std::int32_t k : primes)
      benchmark::DoNotOptimize(factorial_power::greatest_power(kLargestN, k));
}
BENCHMARK(TwentyLargePrimes)->Unit(benchmark::kMicrosecond);

void OneLargePrimeByEveryDivisor(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        factorial_power::greatest_power_by_every_divisor(kLargestN, kLargestN));
}
BENCHMARK(OneLargePrimeByEveryDivisor)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
