#pragma once
// The pseudo-random generator. Randomize seeds it from the clock, or from
// the setting TIVA_SEED when given, so that tests can fix the sequence.

#include <cstdint>

namespace dos {

void Randomize();
// A whole number 0..range-1; 0 when range is 0 or less.
std::int32_t Random(std::int32_t range);

}  // namespace dos
