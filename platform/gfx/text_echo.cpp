/*
 * Keeps a copy of the text screen as last drawn and paints the cells that differ from it or were
 * written into since. Each update replays the written bytes on a second copy to find their cells,
 * draws, and then takes the new text screen as the base for the next update.
 */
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

bool moves_only(char byte) {
  return byte == '\a' || byte == '\b' || byte == '\n' || byte == '\r';
}

}  // namespace

void TextEcho::start(const crt::TextScreen& text) {
  shown_ = text;
}

void TextEcho::update(Screen& screen, const crt::TextScreen& text, std::string_view written) {
  // The cells written into: the bytes played again, by the text screen's
  // own rules, on the screen as it was before them.
  std::array<std::array<bool, crt::kColumns>, crt::kRows> touched{};
  crt::TextScreen replay = shown_;
  for (const char byte : written) {
    // The cell is marked before PutText moves the cursor, which counts from 1. Marking matters
    // when the same character is written again, since comparing cells would show no change.
    if (!moves_only(byte)) touched[replay.cursor_y - 1][replay.cursor_x - 1] = true;
    crt::PutText(replay, std::string_view(&byte, 1));
  }

  Painter painter(screen.fb, screen.visual_page, screen.color_mask());
  const int cell_width = screen.mode.width / crt::kColumns;
  const int cell_height = screen.mode.height / crt::kRows;
  for (int row = 0; row < crt::kRows; ++row) {
    for (int col = 0; col < crt::kColumns; ++col) {
      const crt::Cell& cell = text.cells[row][col];
      if (!touched[row][col] && same(cell, shown_.cells[row][col])) continue;
      const int x = col * cell_width;
      const int y = row * cell_height;
      // Attribute 0x1F gives background 1 and, below, character colour 15.
      const Brush background{&StandardPattern(1), static_cast<std::uint8_t>((cell.attr >> 4) & 7),
                             0};
      painter.bar(x, y, x + cell_width - 1, y + cell_height - 1, background);
      DrawGlyph(painter, x + (cell_width - kGlyphWidth) / 2, y + (cell_height - kGlyphHeight) / 2,
                cell.ch, cell.attr & 15);
    }
  }
  shown_ = text;
}

}  // namespace gfx
