#pragma once
// The drawing primitives on one page of a framebuffer. Every primitive
// clips to the page, reduces colours to the mode's (a two-colour mode keeps
// colour AND 1), writes palette indices and marks the rows it wrote.
// Corners and end points are inclusive. A shape that lies wholly on the
// page, the common case, is drawn without clipping each of its pixels.

#include <cstdint>
#include <span>

#include "gfx/fill_patterns.h"
#include "gfx/framebuffer.h"

namespace gfx {

struct Point {
  int x = 0;
  int y = 0;
};

// How an area is filled: the pattern's set bits in `color`, its clear bits
// in `background`.
struct Brush {
  const FillPattern* pattern = nullptr;
  std::uint8_t color = 0;
  std::uint8_t background = 0;
};

// The pixels of an ellipse shape around its centre (painter_ellipse.cpp).
struct EllipseShape;

class Painter {
 public:
  // color_mask is 15 for sixteen colours, 1 for two.
  Painter(Framebuffer& fb, int page, std::uint8_t color_mask)
      : fb_(fb), page_(page), mask_(color_mask) {}

  void pixel(int x, int y, unsigned color);
  // The index at (x, y); 0 outside the page.
  std::uint8_t get(int x, int y) const;

  void span(int x1, int x2, int y, const Brush& brush);
  void bar(int x1, int y1, int x2, int y2, const Brush& brush);
  void line(int x1, int y1, int x2, int y2, unsigned color);
  // An ellipse of half-axes a and b around (cx, cy): its outline, and the
  // filled form with its outline drawn over the fill.
  void ellipse(int cx, int cy, int a, int b, unsigned color);
  void fill_ellipse(int cx, int cy, int a, int b, const Brush& brush, unsigned outline_color);
  // Fills the closed polygon (pixel centres inside, even-odd rule) and
  // draws its outline, the last point joined to the first.
  void fill_polygon(std::span<const Point> points, const Brush& brush, unsigned outline_color);

  Framebuffer& framebuffer() { return fb_; }
  const Framebuffer& framebuffer() const { return fb_; }
  int page() const { return page_; }
  std::uint8_t mask() const { return mask_; }
  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < fb_.width() && y < fb_.height();
  }
  // Writes one pixel on the page without marking it; the caller marks it.
  void put(int x, int y, std::uint8_t index) { fb_.row(page_, y)[x] = index; }

 private:
  bool box_inside(int x1, int y1, int x2, int y2) const {
    return x1 >= 0 && y1 >= 0 && x2 < fb_.width() && y2 < fb_.height();
  }
  // Whether every pixel the brush fills gets one index, and which.
  bool uniform_index(const Brush& brush, std::uint8_t& index) const;
  void span_unmarked(int x1, int x2, int y, const Brush& brush);
  // A run of one colour from x1 to x2, clipped.
  void solid_run(int x1, int x2, int y, std::uint8_t index);
  void line_unmarked(int x1, int y1, int x2, int y2, std::uint8_t index);
  void outline(int cx, int cy, const EllipseShape& shape, std::uint8_t index);
  // An ellipse whose shape is first worked out, seldom drawn.
  [[gnu::cold, gnu::noinline]] void ellipse_not_at_hand(int cx, int cy, int a, int b,
                                                        unsigned color);
  // The outline of a shape that crosses the page's edge, seldom drawn.
  [[gnu::cold, gnu::noinline]] void outline_clipped(int cx, int cy, const EllipseShape& shape,
                                                    std::uint8_t index);

  Framebuffer& fb_;
  int page_;
  std::uint8_t mask_;
};

}  // namespace gfx
