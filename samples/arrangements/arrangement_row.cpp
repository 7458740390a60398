#include "arrangement_row.h"

namespace arrangements {

ArrangementRow::ArrangementRow(std::int16_t n, std::int16_t m) : n_(n), m_(m), last_placed_(n) {
  for (int i = 1; i <= places(); ++i) row_[i] = 0;
  for (int i = 1; i <= n_; ++i) row_[i] = 1;
}

// The last place holding 1 that is followed by a place holding 0, or 0.
int ArrangementRow::movable_place() const {
  for (int i = places() - 1; i >= 1; --i)
    if (row_[i] == 1 && row_[i + 1] == 0) return i;
  return 0;
}

bool ArrangementRow::step() {
  const int b = movable_place();
  if (b == last_placed_) {
    row_[last_placed_] = 0;
    ++last_placed_;
    row_[last_placed_] = 1;
    return true;
  }
  if (b == 0) return false;
  // The object at b moves one place right and every object of the first
  // kind after it is packed directly behind it.
  row_[b] = 0;
  row_[b + 1] = 1;
  int q = b + 1;
  for (int j = b + 2; j <= places(); ++j)
    if (row_[j] == 1) {
      row_[j] = 0;
      ++q;
      row_[q] = 1;
    }
  last_placed_ = static_cast<std::int16_t>(q);
  return true;
}

}  // namespace arrangements
