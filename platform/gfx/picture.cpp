/*
 * Turns the visible page, or the text screen, into 0x00RRGGBB pixels. ComposePicture builds the
 * whole picture on each call and keeps nothing. PictureMaker keeps the last picture with the
 * indices, palette and pointer rows it was made from, compares the page with them, and converts
 * just the rows that differ. In both, the pointer is painted over finished rows, so it is part of
 * the pixels and goes away only when the rows beneath it are rendered again.
 */
#include "gfx/picture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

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

// The height make() uses for the rows under the pointer: 17, so a tip at y = 10 covers rows 10 to
// 26.
constexpr int kPointerRows = static_cast<int>(std::size(kPointer));

// The colours of the palette's indices; an index keeps its low four bits.
struct Colors {
  // One entry for each value a byte can have, so render_row looks pixels up without masking: index
  // 17 finds the colour of entry 1.
  std::uint32_t of[256];
  explicit Colors(const Palette& palette) {
    for (int i = 0; i < 256; ++i) of[i] = Packed(palette.entries[i & 15]);
  }
};

// Row y of the visible page into the picture, which has the page's size.
void render_row(const Screen& screen, const Colors& colors, int y, Picture& out) {
  const Framebuffer& fb = screen.fb;
  const std::uint8_t* from = fb.row(screen.visual_page, y);
  std::uint32_t* to = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
  for (int x = 0; x < fb.width(); ++x) to[x] = colors.of[from[x]];
}

void draw_pointer(Picture& out, int tip_x, int tip_y) {
  int row_y = tip_y;
  for (const char* row : kPointer) {
    for (int i = 0; row[i]; ++i) {
      const int x = tip_x + i;
      // Spaces let the page show through. Clipping is per pixel, as a tip near the right or bottom
      // edge leaves part of the arrow outside.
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
      // Three bits of background; the attribute's top bit is ignored. Attribute 0x9E gives
      // foreground 14 on background 1.
      const std::uint32_t bg = Packed(kStandardColors[(cell.attr >> 4) & 7]);
      // The cursor's position counts from 1, the cells from 0.
      const bool cursor_here = cursor_on && col + 1 == text.cursor_x && row + 1 == text.cursor_y;
      for (int y = 0; y < kTextGlyphHeight; ++y) {
        std::uint8_t bits = kFont8x16[cell.ch][y];
        // The cursor is the cell's bottom two pixel rows, 14 and 15, filled with the foreground
        // colour.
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
  out.resize(screen->fb.width(), screen->fb.height());
  const Colors colors(screen->palette);
  for (int y = 0; y < screen->fb.height(); ++y) render_row(*screen, colors, y, out);
  const MouseDriver& mouse = Mouse();
  if (mouse.visible()) draw_pointer(out, mouse.x, mouse.y);
}

const Picture& PictureMaker::make(const Screen* screen, const crt::TextScreen& text,
                                  bool cursor_on) {
  changed_.clear();
  if (!screen || screen->text_mode) {
    // picture_ now holds text, so the next graphics picture must be made whole.
    shows_page_ = false;
    render_text(text, cursor_on, picture_);
    changed_.push_back({0, picture_.height - 1});
    return picture_;
  }
  const Framebuffer& fb = screen->fb;
  const std::size_t width = static_cast<std::size_t>(fb.width());
  // A palette change alters colours while the indices stay equal, which the row comparison below
  // could not notice, so it too calls for the whole picture.
  const bool whole = !shows_page_ || picture_.width != fb.width() ||
                     picture_.height != fb.height() || palette_.entries != screen->palette.entries;
  if (whole) {
    picture_.resize(fb.width(), fb.height());
    indices_.resize(width * fb.height());
    palette_ = screen->palette;
    shows_page_ = true;
  }
  const MouseDriver& mouse = Mouse();
  // With the pointer hidden the range is 0 to −1, which no row falls into.
  const int pointer_first = mouse.visible() ? mouse.y : 0;
  const int pointer_last = mouse.visible() ? mouse.y + kPointerRows - 1 : -1;
  const auto under_pointer = [](int y, int first, int last) { return y >= first && y <= last; };
  const Colors colors(palette_);
  for (int y = 0; y < fb.height(); ++y) {
    const std::uint8_t* now = fb.row(screen->visual_page, y);
    std::uint8_t* shown = indices_.data() + y * width;
    // Rows are compared by content, so a switch of the visible page needs no case of its own. The
    // pointer's old rows are rendered again to wipe it off, its new rows to give it a clean
    // ground.
    if (whole || std::memcmp(now, shown, width) != 0 ||
        under_pointer(y, pointer_first_, pointer_last_) ||
        under_pointer(y, pointer_first, pointer_last)) {
      std::memcpy(shown, now, width);
      render_row(*screen, colors, y, picture_);
      // Adjacent rows join into one range: rows 3, 4, 5 and 9 give {3, 5} and {9, 9}.
      if (!changed_.empty() && changed_.back().last == y - 1) {
        changed_.back().last = y;
      } else {
        changed_.push_back({y, y});
      }
    }
  }
  // Comes after the loop, since render_row would overwrite it; the rows it touches are already in
  // changed_.
  if (mouse.visible()) draw_pointer(picture_, mouse.x, mouse.y);
  pointer_first_ = pointer_first;
  pointer_last_ = pointer_last;
  return picture_;
}

}  // namespace gfx
