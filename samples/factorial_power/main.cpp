// Answers the twenty pairs N, K of "test.in" in "avtor.out": for each pair
// the greatest M such that K to the power M divides N!. The whole input is
// read and checked before the answers are written, so bad input leaves no
// half-written answer file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "core/translated.h"
#include "dos/text_file.h"
#include "greatest_power.h"

using namespace rtl::literals;

namespace {

constexpr int kPairs = 20;
constexpr std::string_view kInputName = "test.in";
constexpr std::string_view kOutputName = "avtor.out";

struct Pair {
  std::int32_t n = 0;
  std::int32_t k = 0;
};

std::int32_t read_number(dos::TextFile& in, int pair) {
  if (in.seek_eof())
    rtl::RunError(100, rtl::Say("%s ends at pair %s; %s pairs of N and K are needed", kInputName,
                                std::to_string(pair), std::to_string(kPairs)));
  std::int32_t value = 0;
  in.read(value);
  return value;
}

// N! is defined for N >= 0, and the powers of K are bounded only for K >= 1.
void check(const Pair& pair, int number) {
  if (pair.n < 0)
    rtl::RunError(201, rtl::Say("%s, pair %s: N = %s, N must be 0 or more", kInputName,
                                std::to_string(number), std::to_string(pair.n)));
  if (pair.k < 1)
    rtl::RunError(201, rtl::Say("%s, pair %s: K = %s, K must be 1 or more", kInputName,
                                std::to_string(number), std::to_string(pair.k)));
}

std::array<Pair, kPairs> read_pairs() {
  dos::TextFile in(kInputName);
  in.bound(dos::kShortTextMost, dos::TextOrigin::kEdited);
  in.reset();
  std::array<Pair, kPairs> pairs;
  for (int i = 0; i < kPairs; ++i) {
    pairs[i].n = read_number(in, i + 1);
    pairs[i].k = read_number(in, i + 1);
    in.skip_line();  // anything after K on its line does not count
    check(pairs[i], i + 1);
  }
  in.close();
  return pairs;
}

void write_answers(const std::array<Pair, kPairs>& pairs) {
  dos::TextFile out(kOutputName);
  out.rewrite();
  for (const Pair& pair : pairs) {
    if (const auto m = factorial_power::greatest_power(pair.n, pair.k))
      out.writeln("Число M равно "_cp, *m);
    else
      out.writeln("Число M не существует."_cp);
  }
  out.close();
}

}  // namespace

int main() {
  write_answers(read_pairs());
  return 0;
}
