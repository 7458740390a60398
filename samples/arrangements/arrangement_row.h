#pragma once
// The arrangements of N objects of the first kind and M of the second in a
// row of N + M places, visited one step at a time in descending
// lexicographic order of the row read as ones and zeros: from all ones at
// the left to all ones at the right.

#include <cstdint>

#include "core/checked.h"

namespace arrangements {

inline constexpr int kMaxPlaces = 100;

class ArrangementRow {
 public:
  // The first arrangement. More than 100 places stop the program with a
  // range error.
  ArrangementRow(std::int16_t n, std::int16_t m);

  // Moves on to the next arrangement; false when this one was the last.
  // With no object of the first kind but some of the second there is none
  // to move, which stops the program with a range error.
  bool step();

  int places() const { return n_ + m_; }
  // Whether place i (1..places) holds an object of the first kind.
  bool first_kind_at(int i) const { return row_[i] == 1; }

 private:
  int movable_place() const;

  std::int16_t n_, m_;
  rtl::Array<std::uint8_t, 1, kMaxPlaces> row_;
  // The place of the object of the first kind placed last by a step.
  std::int16_t last_placed_;
};

}  // namespace arrangements
