#include "gfx/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gfx/pixel_run.h"

namespace gfx {
namespace {

// Bresenham's line from (x1, y1) to (x2, y2), calling plot(x, y, step) for
// each pixel; step tells how the pixel lies from the one before (dx, dy).
template <typename Plot>
void Bresenham(int x1, int y1, int x2, int y2, Plot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  int x = x1;
  int y = y1;
  int step_x = 0, step_y = 0;
  for (;;) {
    plot(x, y, step_x, step_y);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    step_x = step_y = 0;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
      step_x = sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
      step_y = sy;
    }
  }
}

}  // namespace

void Painter::pixel(int x, int y, unsigned color) {
  if (!inside(x, y)) return;
  put(x, y, static_cast<std::uint8_t>(color & mask_));
  fb_.touch(page_, y, y);
}

std::uint8_t Painter::get(int x, int y) const {
  return inside(x, y) ? fb_.at(page_, x, y) : 0;
}

bool Painter::uniform_index(const Brush& brush, std::uint8_t& index) const {
  const auto fg = static_cast<std::uint8_t>(brush.color & mask_);
  const auto bg = static_cast<std::uint8_t>(brush.background & mask_);
  std::uint64_t rows = 0;
  std::memcpy(&rows, brush.pattern->data(), sizeof rows);
  if (fg == bg || rows == ~std::uint64_t{0}) {
    index = fg;
    return true;
  }
  if (rows == 0) {
    index = bg;
    return true;
  }
  return false;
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
    FillRun(out + x1, x2 - x1 + 1, bits == 0x00 ? bg : fg);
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
  if (x1 <= x2) FillRun(fb_.row(page_, y) + x1, x2 - x1 + 1, index);
}

void Painter::span(int x1, int x2, int y, const Brush& brush) {
  span_unmarked(x1, x2, y, brush);
  fb_.touch(page_, y, y);
}

void Painter::bar(int x1, int y1, int x2, int y2, const Brush& brush) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, fb_.width() - 1);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, fb_.height() - 1);
  std::uint8_t index = 0;
  if (x1 > x2 || y1 > y2) {
    // Nothing of it is on the page.
  } else if (!uniform_index(brush, index)) {
    for (int y = y1; y <= y2; ++y) span_unmarked(x1, x2, y, brush);
  } else if (x1 == 0 && x2 == fb_.width() - 1) {
    // Whole rows lie one after another: one run for all of them.
    std::memset(fb_.row(page_, y1), index, static_cast<std::size_t>(fb_.width()) * (y2 - y1 + 1));
  } else {
    for (int y = y1; y <= y2; ++y) FillRun(fb_.row(page_, y) + x1, x2 - x1 + 1, index);
  }
  fb_.touch(page_, y1, y2);
}

// The end points are ordered first, so that a segment gives the same
// pixels whichever way it is drawn and drawing it again in another colour
// covers it exactly.
void Painter::line_unmarked(int x1, int y1, int x2, int y2, std::uint8_t index) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep ? y1 > y2 : x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (inside(x1, y1) && inside(x2, y2)) {
    // Both ends on the page: so is every pixel between them.
    std::uint8_t* at = fb_.row(page_, y1) + x1;
    const std::ptrdiff_t stride = fb_.width();
    Bresenham(x1, y1, x2, y2, [&](int, int, int step_x, int step_y) {
      at += step_x + step_y * stride;
      *at = index;
    });
    return;
  }
  Bresenham(x1, y1, x2, y2, [&](int x, int y, int, int) {
    if (inside(x, y)) put(x, y, index);
  });
}

void Painter::line(int x1, int y1, int x2, int y2, unsigned color) {
  const auto index = static_cast<std::uint8_t>(color & mask_);
  if (y1 == y2) {
    solid_run(std::min(x1, x2), std::max(x1, x2), y1, index);
  } else {
    line_unmarked(x1, y1, x2, y2, index);
  }
  fb_.touch(page_, std::min(y1, y2), std::max(y1, y2));
}

}  // namespace gfx
