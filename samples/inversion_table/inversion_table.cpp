/*
 * Checks an inversion table and rebuilds its permutation by insertion into a growing prefix.
 */
#include "inversion_table.h"

#include <algorithm>

namespace inversion_table {

int first_invalid_entry(const Table& k) {
  for (int i = 1; i <= kSize; ++i)
    if (k[i] > kSize - i) return i;
  return 0;
}

Permutation rebuild_permutation(const Table& k) {
  Permutation result;
  int count = 0;
  for (int i = kSize; i >= 1; --i) {
    const int before = std::max<int>(k[i], 0);
    // count is 11 - i here, so a valid k[i] leaves no gap.
    for (int place = count; place > before; --place) result[place + 1] = result[place];
    result[before + 1] = static_cast<std::int16_t>(i);
    ++count;
  }
  return result;
}

}  // namespace inversion_table
