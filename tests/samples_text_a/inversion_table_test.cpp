/*
 * Checks inversion tables in both directions: random valid tables are turned into permutations by
 * rebuild_permutation, and inversions_of counts the tables back on its own. Other tests cover the
 * limit on an entry and negative entries. Places and entries are numbered from 1 to kSize.
 */
#include "inversion_table.h"

#include <gtest/gtest.h>

#include <random>

namespace inversion_table {
namespace {

// The inversion table of a permutation: for each value, the greater
// values standing before it.
Table inversions_of(const Permutation& p) {
  // The counting below needs a new Table to start with zeros.
  Table k;
  for (int place = 1; place <= kSize; ++place)
    for (int before = 1; before < place; ++before)
      if (p[before] > p[place]) ++k[p[place]];
  return k;
}

// Entry i may be at most 11 - i: k5 = 6 passes and gives 0, while k5 = 7 gives 5, the number of
// the entry.
TEST(InversionTable, FirstInvalidEntry) {
  struct Case {
    int i, value, invalid;
  } const cases[] = {{11, 1, 11}, {1, 10, 0}, {1, 11, 1}, {5, 6, 0}, {5, 7, 5}, {3, -20, 0}};
  for (const Case& c : cases) {
    Table k;
    k[c.i] = static_cast<std::int16_t>(c.value);
    EXPECT_EQ(first_invalid_entry(k), c.invalid) << "k" << c.i << " = " << c.value;
  }
}

TEST(InversionTable, RebuiltPermutationHasTheTableItCameFrom) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    Table k;
    // Just kSize - i values are greater than i, so only valid tables are drawn.
    for (int i = 1; i <= kSize; ++i)
      k[i] = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, kSize - i)(random));
    const Permutation p = rebuild_permutation(k);
    const Table back = inversions_of(p);
    for (int i = 1; i <= kSize; ++i) ASSERT_EQ(back[i], k[i]) << "round " << round << ", k" << i;
  }
}

TEST(InversionTable, NegativeEntryCountsAsZero) {
  Table k;
  k[1] = 2;
  k[3] = 1;
  Table with_negatives = k;
  with_negatives[4] = -3;
  with_negatives[11] = -32768;
  const Permutation expected = rebuild_permutation(k);
  const Permutation p = rebuild_permutation(with_negatives);
  for (int place = 1; place <= kSize; ++place) EXPECT_EQ(p[place], expected[place]);
  EXPECT_EQ(p[1] * 1000 + p[2] * 100 + p[3] * 10 + p[4], 2413);  // 2, 4, 1, 3, 5, ...
}

}  // namespace
}  // namespace inversion_table
