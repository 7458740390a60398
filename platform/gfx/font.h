#pragma once
// The platform's bitmap fonts, one glyph for each of the 256 characters of
// code page 866: the 8×8 font of the graphics screen and the 8×16 font of
// the text screen shown in the window. Each glyph row is one byte, the
// leftmost pixel in the highest bit. The glyphs come from the host's
// console font package and are built into the program (font_gen/).

#include <cstdint>

namespace gfx {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 8;
inline constexpr int kTextGlyphHeight = 16;

extern const std::uint8_t kFont8x8[256][kGlyphHeight];
extern const std::uint8_t kFont8x16[256][kTextGlyphHeight];

}  // namespace gfx
