#include "gfx/picture.h"

#include <algorithm>

#include "gfx/font.h"
#include "gfx/mouse_driver.h"

namespace gfx {
namespace {

// The mouse pointer: an arrow with its tip at the top left; '#' white,
// 'o' black outline.
constexpr const char* kPointer[] = {
    "o",        "oo",       "o#o",       "o##o",       "o###o",      "o####o",
    "o#####o",  "o######o", "o#######o", "o########o", "o#####oooo", "o##o##o",
    "o#o o##o", "oo  o##o", "o    o##o", "     o##o",  "      oo",
};

void render_page(const Screen& screen, Picture& out) {
  const Framebuffer& fb = screen.fb;
  out.resize(fb.width(), fb.height());
  std::uint32_t colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = Packed(screen.palette.entries[i & 15]);
  std::uint32_t* to = out.pixels.data();
  for (int y = 0; y < fb.height(); ++y) {
    const std::uint8_t* from = fb.row(screen.visual_page, y);
    for (int x = 0; x < fb.width(); ++x) *to++ = colors[from[x]];
  }
}

void draw_pointer(Picture& out, int tip_x, int tip_y) {
  int row_y = tip_y;
  for (const char* row : kPointer) {
    for (int i = 0; row[i]; ++i) {
      const int x = tip_x + i;
      if (row[i] == ' ' || x < 0 || x >= out.width || row_y < 0 || row_y >= out.height) continue;
      out.pixels[static_cast<std::size_t>(row_y) * out.width + x] =
          row[i] == '#' ? 0xFFFFFF : 0x000000;
    }
    ++row_y;
  }
}

void render_text(const crt::TextScreen& text, bool cursor_on, Picture& out) {
  out.resize(crt::kColumns * kGlyphWidth, crt::kRows * kTextGlyphHeight);
  for (int row = 0; row < crt::kRows; ++row) {
    for (int col = 0; col < crt::kColumns; ++col) {
      const crt::Cell& cell = text.cells[row][col];
      const std::uint32_t fg = Packed(kStandardColors[cell.attr & 15]);
      const std::uint32_t bg = Packed(kStandardColors[(cell.attr >> 4) & 7]);
      const bool cursor_here = cursor_on && col + 1 == text.cursor_x && row + 1 == text.cursor_y;
      for (int y = 0; y < kTextGlyphHeight; ++y) {
        std::uint8_t bits = kFont8x16[cell.ch][y];
        if (cursor_here && y >= kTextGlyphHeight - 2) bits = 0xFF;
        std::uint32_t* to = out.pixels.data() +
                            static_cast<std::size_t>(row * kTextGlyphHeight + y) * out.width +
                            col * kGlyphWidth;
        for (int x = 0; x < kGlyphWidth; ++x) to[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

}  // namespace

void Picture::resize(int w, int h) {
  width = w;
  height = h;
  pixels.resize(static_cast<std::size_t>(w) * h);
}

void ComposePicture(const Screen* screen, const crt::TextScreen& text, bool cursor_on,
                    Picture& out) {
  if (!screen || screen->text_mode) {
    render_text(text, cursor_on, out);
    return;
  }
  render_page(*screen, out);
  const MouseDriver& mouse = Mouse();
  if (mouse.visible()) draw_pointer(out, mouse.x, mouse.y);
}

}  // namespace gfx
