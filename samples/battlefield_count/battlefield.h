#pragma once
// The 10×10 battlefield as typed: 1 is a deck, any other value water, and
// squares outside the field are water too.

#include <cstdint>
#include <vector>

#include "core/checked.h"

namespace battlefield_count {

inline constexpr int kSide = 10;
inline constexpr int kLongestShip = 5;

// Indexed [row][column], both 1..10.
using Field = rtl::Array<rtl::Array<std::int16_t, 1, kSide>, 1, kSide>;

// How many inner squares (rows and columns 2..9) hold a deck that touches
// another deck diagonally. Squares on the edge are looked at only as the
// neighbours of inner squares.
int diagonal_touches(const Field& field);

// The number of decks of every ship, in the order the ships are met
// scanning row by row: from its first deck a ship runs right or down.
std::vector<int> ship_lengths(Field field);

// Ships of 1..5 decks, counted from ship_lengths (a longer ship is a
// range error: the field must be checked first).
using ShipCounts = rtl::Array<int, 1, kLongestShip>;
ShipCounts ships_by_length(const std::vector<int>& lengths);

}  // namespace battlefield_count
