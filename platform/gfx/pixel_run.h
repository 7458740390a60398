#pragma once
// Runs of one palette index, the unit every primitive writes.

#include <cstdint>
#include <cstring>

namespace gfx {

// Writes `count` copies of `index` from `to` on (nothing when count < 1).
// The runs of outlines and small fills are a few pixels long: up to 16
// they are laid with two stores of a word, both inside the run, which
// costs less than a call of memset.
inline void FillRun(std::uint8_t* to, int count, std::uint8_t index) {
  if (count > 16) {
    std::memset(to, index, static_cast<std::size_t>(count));
    return;
  }
  const std::uint64_t word = 0x0101010101010101ull * index;
  if (count >= 8) {
    std::memcpy(to, &word, 8);
    std::memcpy(to + count - 8, &word, 8);
  } else if (count >= 4) {
    const auto half = static_cast<std::uint32_t>(word);
    std::memcpy(to, &half, 4);
    std::memcpy(to + count - 4, &half, 4);
  } else if (count >= 2) {
    const auto quarter = static_cast<std::uint16_t>(word);
    std::memcpy(to, &quarter, 2);
    std::memcpy(to + count - 2, &quarter, 2);
  } else if (count == 1) {
    *to = index;
  }
}

}  // namespace gfx
