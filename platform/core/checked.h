#pragma once
// Range-checked arrays and values: the programs index arrays with numbers
// read from outside, and an index or value out of its declared range stops
// the program with runtime error 201 instead of reading out of bounds.

#include <array>
#include <cstddef>
#include <string>

#include "core/runtime_error.h"

namespace rtl {

[[noreturn]] inline void RangeError(long long value, long long lo, long long hi) {
  RunError(201,
           std::to_string(value) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

// A value of range lo..hi, from a wider computation.
template <class T>
T Checked(long long value, long long lo, long long hi) {
  if (value < lo || value > hi) RangeError(value, lo, hi);
  return static_cast<T>(value);
}

// Array Lo..Hi of T, indexed as declared.
template <class T, long Lo, long Hi>
class Array {
  static_assert(Lo <= Hi);

 public:
  T& operator[](long long i) { return items_[offset(i)]; }
  const T& operator[](long long i) const { return items_[offset(i)]; }
  void fill(const T& value) { items_.fill(value); }
  static constexpr long low() { return Lo; }
  static constexpr long high() { return Hi; }

 private:
  static std::size_t offset(long long i) {
    if (i < Lo || i > Hi) RangeError(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, Hi - Lo + 1> items_{};
};

// Integer division of the platform: by zero is error 200.
inline long long Div(long long a, long long b) {
  if (b == 0) RunError(200);
  return a / b;
}

}  // namespace rtl
