#pragma once
// The fill styles of the graphics screen. A pattern is 8 rows of 8 bits,
// the leftmost pixel in the highest bit, laid on the screen's pixel grid
// (row y mod 8, bit x mod 8). Set bits take the fill colour and clear bits
// the background colour, so every fill is opaque.

#include <array>
#include <cstdint>

namespace gfx {

using FillPattern = std::array<std::uint8_t, 8>;

inline constexpr int kStandardFillStyles = 12;  // 0 empty … 11 close dot; 12 is the user's

// The pattern of standard style 0..11.
const FillPattern& StandardPattern(int style);

}  // namespace gfx
