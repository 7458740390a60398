#pragma once
// Colours of the graphics screen. The framebuffer holds palette indices;
// the palette turns them into RGB only when the picture is shown. Sixteen-
// colour modes start with the standard sixteen colours; two-colour modes
// show index 0 black and index 1 white. SetBkColor changes entry 0.

#include <array>
#include <cstdint>

namespace gfx {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard sixteen colours (black, blue, … white).
extern const std::array<Rgb, 16> kStandardColors;

struct Palette {
  std::array<Rgb, 16> entries{};
  static Palette ForColors(int colors);
};

}  // namespace gfx
