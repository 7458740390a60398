#pragma once
// A permutation of 1..11 rebuilt from its inversion table: k[i] is the
// number of values greater than i that stand before i. A negative k[i]
// counts as 0.

#include <cstdint>

#include "core/checked.h"

namespace inversion_table {

inline constexpr int kSize = 11;

using Table = rtl::Array<std::int16_t, 1, kSize>;
using Permutation = rtl::Array<std::int16_t, 1, kSize>;

// The first i for which k[i] exceeds 11 - i (only 11 - i values are
// greater than i), or 0 when the table is valid.
int first_invalid_entry(const Table& k);

// Inserts 11, 10, ..., 1 in turn, each i after the first k[i] values
// already placed. The table must be valid.
Permutation rebuild_permutation(const Table& k);

}  // namespace inversion_table
