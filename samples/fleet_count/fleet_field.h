#pragma once
// The battleship field of 10×10 squares, indexed [column][row] from the top
// left, and the count of its ships. Ships are straight runs of decks; the
// count relies on the placement rules (ships do not touch) and checks none.

#include <array>

#include "core/checked.h"

namespace fleet_count {

inline constexpr int kFieldSize = 10;

template <class T>
using FieldOf = rtl::Array<rtl::Array<T, 1, kFieldSize>, 1, kFieldSize>;

// true where a deck stands.
using Field = FieldOf<bool>;

// Ships of 1, 2, 3 and 4 decks; longer runs are in none of them.
using ShipCounts = std::array<int, 4>;

// Reads "pole.txt" from the current directory: ten lines of ten digits,
// "1" a deck and any other digit water; characters after the tenth and
// lines after the tenth are ignored. Returns false when one of the first
// ten places of a line is not a digit, a place past the end of a short
// line included. A missing file stops the program with the file error.
bool ReadFieldFile(Field& field);

ShipCounts CountShips(const Field& field);

}  // namespace fleet_count
