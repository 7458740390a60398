#include "gfx/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace gfx {

void Painter::pixel(int x, int y, unsigned color) {
  if (!inside(x, y)) return;
  put(x, y, static_cast<std::uint8_t>(color & mask_));
  fb_.touch(page_);
}

std::uint8_t Painter::get(int x, int y) const {
  return inside(x, y) ? fb_.at(page_, x, y) : 0;
}

void Painter::span_unmarked(int x1, int x2, int y, const Brush& brush) {
  if (y < 0 || y >= fb_.height()) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, fb_.width() - 1);
  if (x1 > x2) return;
  const std::uint8_t bits = (*brush.pattern)[y & 7];
  const auto fg = static_cast<std::uint8_t>(brush.color & mask_);
  const auto bg = static_cast<std::uint8_t>(brush.background & mask_);
  std::uint8_t* out = fb_.row(page_, y);
  if (bits == 0xFF || bits == 0x00 || fg == bg) {
    std::memset(out + x1, bits == 0x00 ? bg : fg, static_cast<std::size_t>(x2 - x1 + 1));
    return;
  }
  // The row's eight pixels, laid down eight at a time from an x that is a
  // multiple of 8.
  std::uint8_t tile[8];
  for (int i = 0; i < 8; ++i) tile[i] = (bits & (0x80 >> i)) ? fg : bg;
  int x = x1;
  for (; x <= x2 && (x & 7); ++x) out[x] = tile[x & 7];
  for (; x + 7 <= x2; x += 8) std::memcpy(out + x, tile, 8);
  for (; x <= x2; ++x) out[x] = tile[x & 7];
}

void Painter::solid_run(int x1, int x2, int y, std::uint8_t index) {
  if (y < 0 || y >= fb_.height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, fb_.width() - 1);
  std::uint8_t* out = fb_.row(page_, y);
  for (int x = x1; x <= x2; ++x) out[x] = index;
}

void Painter::span(int x1, int x2, int y, const Brush& brush) {
  span_unmarked(x1, x2, y, brush);
  fb_.touch(page_);
}

void Painter::bar(int x1, int y1, int x2, int y2, const Brush& brush) {
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, fb_.height() - 1);
  for (int y = y1; y <= y2; ++y) span_unmarked(x1, x2, y, brush);
  fb_.touch(page_);
}

// Bresenham's line. The end points are ordered first, so that a segment
// gives the same pixels whichever way it is drawn and drawing it again in
// another colour covers it exactly.
void Painter::line_unmarked(int x1, int y1, int x2, int y2, std::uint8_t index) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep ? y1 > y2 : x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  int x = x1;
  int y = y1;
  for (;;) {
    if (inside(x, y)) put(x, y, index);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void Painter::line(int x1, int y1, int x2, int y2, unsigned color) {
  const auto index = static_cast<std::uint8_t>(color & mask_);
  if (y1 == y2) {
    const FillPattern solid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    span_unmarked(x1, x2, y1, Brush{&solid, index, index});
  } else {
    line_unmarked(x1, y1, x2, y2, index);
  }
  fb_.touch(page_);
}

}  // namespace gfx
