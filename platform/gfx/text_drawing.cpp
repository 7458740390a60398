/*
 * Places a string's box, then draws its glyphs from left to right, one cell of kGlyphWidth apart.
 * Pixels outside the painter's area are left out one by one, so text may hang over an edge.
 */
#include "gfx/text_drawing.h"

#include "gfx/font.h"

namespace gfx {

Point TextOrigin(int x, int y, int length, Justify justify) {
  const int width = kGlyphWidth * length;
  return {x - width * justify.horizontal / 2, y - kGlyphHeight * (2 - justify.vertical) / 2};
}

void DrawGlyph(Painter& painter, int x, int y, unsigned char ch, unsigned color) {
  const auto index = static_cast<std::uint8_t>(color & painter.mask());
  // When both opposite corners are inside, so is the whole glyph, and the test for each pixel can
  // be skipped.
  const bool whole =
      painter.inside(x, y) && painter.inside(x + kGlyphWidth - 1, y + kGlyphHeight - 1);
  for (int row = 0; row < kGlyphHeight; ++row) {
    const std::uint8_t bits = kFont8x8[ch][row];
    if (bits == 0) continue;
    for (int col = 0; col < kGlyphWidth; ++col) {
      // The highest bit is the leftmost column.
      if (!(bits & (0x80 >> col))) continue;
      if (whole || painter.inside(x + col, y + row)) painter.put(x + col, y + row, index);
    }
  }
  painter.framebuffer().touch(painter.page(), y, y + kGlyphHeight - 1);
}

void DrawText(Painter& painter, int x, int y, std::string_view cp866, unsigned color,
              Justify justify) {
  const Point origin = TextOrigin(x, y, static_cast<int>(cp866.size()), justify);
  int left = origin.x;
  for (char ch : cp866) {
    DrawGlyph(painter, left, origin.y, static_cast<unsigned char>(ch), color);
    left += kGlyphWidth;
  }
}

}  // namespace gfx
