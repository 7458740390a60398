#include "gfx/text_echo.h"

#include "gfx/fill_patterns.h"
#include "gfx/font.h"
#include "gfx/painter.h"
#include "gfx/text_drawing.h"

namespace gfx {
namespace {

bool same(const crt::Cell& a, const crt::Cell& b) {
  return a.ch == b.ch && a.attr == b.attr;
}

}  // namespace

void TextEcho::start(const crt::TextScreen& text) {
  shown_ = text.cells;
}

void TextEcho::update(Screen& screen, const crt::TextScreen& text) {
  Painter painter(screen.fb, screen.visual_page, screen.color_mask());
  const int cell_width = screen.mode.width / crt::kColumns;
  const int cell_height = screen.mode.height / crt::kRows;
  for (int row = 0; row < crt::kRows; ++row) {
    for (int col = 0; col < crt::kColumns; ++col) {
      const crt::Cell& cell = text.cells[row][col];
      if (same(cell, shown_[row][col])) continue;
      shown_[row][col] = cell;
      const int x = col * cell_width;
      const int y = row * cell_height;
      const Brush background{&StandardPattern(1), static_cast<std::uint8_t>((cell.attr >> 4) & 7),
                             0};
      painter.bar(x, y, x + cell_width - 1, y + cell_height - 1, background);
      DrawGlyph(painter, x + (cell_width - kGlyphWidth) / 2, y + (cell_height - kGlyphHeight) / 2,
                cell.ch, cell.attr & 15);
    }
  }
}

}  // namespace gfx
