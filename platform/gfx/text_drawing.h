#pragma once
// Text on the graphics screen in the 8×8 font. Only the set pixels of each
// glyph are drawn, in one colour; there is no background. Justification
// places the text's box around (x, y): horizontally 0 starts the box at x,
// 1 centres it (a string of n characters covers x − 4n … x + 4n − 1), 2 ends
// it just before x; vertically 2 starts it at y, 1 centres it (y − 4 …
// y + 3), 0 ends it just above y.

#include <string_view>

#include "gfx/painter.h"

namespace gfx {

struct Justify {
  int horizontal = 0;  // 0 left, 1 centre, 2 right
  int vertical = 2;    // 0 bottom, 1 centre, 2 top
};

// The top-left pixel of the box of `length` characters placed at (x, y).
Point TextOrigin(int x, int y, int length, Justify justify);

void DrawText(Painter& painter, int x, int y, std::string_view cp866, unsigned color,
              Justify justify);

// One glyph with its top-left corner at (x, y).
void DrawGlyph(Painter& painter, int x, int y, unsigned char ch, unsigned color);

}  // namespace gfx
