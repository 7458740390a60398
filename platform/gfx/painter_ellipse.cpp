// Ellipses. The ellipse of half-axes a and b is the set of pixels whose
// centres lie in the ellipse of half-axes a + ½ and b + ½ around the centre:
// with A = 2a + 1 and B = 2b + 1, the offset (dx, dy) is inside when
// 4·dx²·B² + 4·dy²·A² ≤ A²·B². Row dy of it runs from −w(dy) to w(dy).
//
// The outline is the border of that set: the pixels with a left, right,
// upper or lower neighbour outside it, together with the pixels outside
// the ellipse of half-axes a − 1 and b − 1. The second part makes circles
// of radius 1, 2, … r drawn around one centre cover the whole disc of
// radius r but its centre, as a filled disc drawn from rings should.
//
// Programs draw the same few shapes again and again (rings of radius 1 to
// 8, bolt heads), so each shape's rows and outline runs are worked out
// once and kept. Most runs of an outline are one to three pixels long;
// laying them run by run costs a mispredicted branch each, so a shape
// drawn inside the page writes the pixels of its short runs one by one,
// from a list of their places, and only its long runs as runs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/painter.h"
#include "gfx/pixel_run.h"

namespace gfx {

// One run of the outline: `count` pixels from dx on row dy.
struct OutlineRun {
  int dy, dx, count;
};

struct EllipseShape {
  int a = -1, b = -1;
  std::vector<int> half_widths;  // w(dy) for dy = 0 … b; w(−dy) = w(dy)
  std::vector<OutlineRun> outline;
  // The outline for rows of `stride` pixels: the places of the pixels of
  // its short runs, counted from the centre, and its long runs.
  int stride = 0;
  std::vector<std::ptrdiff_t> short_run_pixels;
  std::vector<OutlineRun> long_runs;
};

namespace {

// Runs longer than this are laid as runs.
constexpr int kLongRun = 8;
// The pixels of short runs are written this many at a time, in a loop
// with few turns.
constexpr std::size_t kPlaceBlock = 8;

// w(dy) for half-axes a and b, or −1 when row dy lies outside.
int half_width(int a, int b, int dy) {
  if (a < 0 || b < 0) return -1;
  const std::int64_t A = 2 * a + 1;
  const std::int64_t B = 2 * b + 1;
  const std::int64_t rest = A * A * B * B - 4 * static_cast<std::int64_t>(dy) * dy * A * A;
  if (rest < 0) return -1;
  const std::int64_t per = 4 * B * B;
  auto fits = [&](std::int64_t x) { return x * x * per <= rest; };
  auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rest) / per));
  while (w > 0 && !fits(w)) --w;
  while (fits(w + 1)) ++w;
  return static_cast<int>(w);
}

void work_out(EllipseShape& shape, int a, int b) {
  shape.a = a;
  shape.b = b;
  // w(b + 1) = −1: the row below the last lies outside.
  std::vector<int> outer(static_cast<std::size_t>(b) + 2), inner(static_cast<std::size_t>(b) + 1);
  for (int dy = 0; dy <= b + 1; ++dy) outer[dy] = half_width(a, b, dy);
  for (int dy = 0; dy <= b; ++dy) inner[dy] = half_width(a - 1, b - 1, dy);
  shape.half_widths.assign(outer.begin(), outer.end() - 1);
  shape.outline.clear();
  for (int dy = -b; dy <= b; ++dy) {
    const int here = outer[std::abs(dy)];
    const int above = outer[std::abs(dy - 1)];
    const int below = outer[std::abs(dy + 1)];
    // Pixels with |dx| ≤ covered have all their neighbours inside.
    const int covered = std::min({above, below, inner[std::abs(dy)], here - 1});
    if (covered < 0) {
      shape.outline.push_back({dy, -here, 2 * here + 1});
    } else {
      shape.outline.push_back({dy, -here, here - covered});
      shape.outline.push_back({dy, covered + 1, here - covered});
    }
  }
}

void place_pixels(EllipseShape& shape, int stride) {
  shape.stride = stride;
  shape.short_run_pixels.clear();
  shape.long_runs.clear();
  for (const OutlineRun& run : shape.outline) {
    if (run.count > kLongRun) {
      shape.long_runs.push_back(run);
      continue;
    }
    for (int i = 0; i < run.count; ++i)
      shape.short_run_pixels.push_back(static_cast<std::ptrdiff_t>(run.dy) * stride + run.dx + i);
  }
  // Whole blocks of places, the last place repeated: writing a pixel twice
  // in one colour changes nothing.
  while (!shape.short_run_pixels.empty() && shape.short_run_pixels.size() % kPlaceBlock != 0)
    shape.short_run_pixels.push_back(shape.short_run_pixels.back());
}

// The shapes at hand, a few of each size; constant-initialised, so that
// finding one costs no check of its start.
constinit EllipseShape shapes[128];

// Works out the shape of half-axes a and b, and its pixels for rows of
// `stride` pixels, into `shape`: seldom, so out of the drawing's way.
[[gnu::cold, gnu::noinline]] void prepare(EllipseShape& shape, int a, int b, int stride) {
  if (shape.a != a || shape.b != b) work_out(shape, a, b);
  place_pixels(shape, stride);
}

// The place of the shape of half-axes a, b ≥ 0 among those at hand, and
// whether it holds that shape with its pixels placed for rows of `stride`.
inline EllipseShape& shape_place(int a, int b) {
  return shapes[(static_cast<unsigned>(a) * 8u + static_cast<unsigned>(b)) % 128u];
}
inline bool holds(const EllipseShape& shape, int a, int b, int stride) {
  return shape.a == a && shape.b == b && shape.stride == stride;
}

// The shape of half-axes a, b ≥ 0 with its pixels placed for rows of
// `stride` pixels, worked out when it is not at hand.
inline EllipseShape& shape_of(int a, int b, int stride) {
  EllipseShape& shape = shape_place(a, b);
  if (!holds(shape, a, b, stride)) [[unlikely]]
    prepare(shape, a, b, stride);
  return shape;
}

// The outline of a shape that lies wholly on the page, around `centre`.
// A function of its own that the drawing of a ring ends by jumping to, so
// that the drawing before it holds few values and saves few on the stack.
[[gnu::noinline]] void lay_outline(std::uint8_t* centre, const EllipseShape& shape,
                                   std::uint8_t index) {
  const std::ptrdiff_t* place = shape.short_run_pixels.data();
  const std::ptrdiff_t* const end = place + shape.short_run_pixels.size();
  for (; place != end; place += kPlaceBlock) {
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kPlaceBlock; ++i) centre[place[i]] = index;
  }
  for (const OutlineRun& run : shape.long_runs)
    FillRun(centre + static_cast<std::ptrdiff_t>(run.dy) * shape.stride + run.dx, run.count, index);
}

}  // namespace

// Inlined into both of its callers, so that a ring costs few instructions
// beyond its pixels.
[[gnu::always_inline]] inline void Painter::outline(int cx, int cy, const EllipseShape& shape,
                                                    std::uint8_t index) {
  if (box_inside(cx - shape.a, cy - shape.b, cx + shape.a, cy + shape.b))
    return lay_outline(fb_.row(page_, cy) + cx, shape, index);
  outline_clipped(cx, cy, shape, index);
}

void Painter::outline_clipped(int cx, int cy, const EllipseShape& shape, std::uint8_t index) {
  for (const OutlineRun& run : shape.outline)
    solid_run(cx + run.dx, cx + run.dx + run.count - 1, cy + run.dy, index);
}

void Painter::ellipse(int cx, int cy, int a, int b, unsigned color) {
  const EllipseShape& shape = shape_place(std::abs(a), std::abs(b));
  if (!holds(shape, std::abs(a), std::abs(b), fb_.width())) [[unlikely]]
    return ellipse_not_at_hand(cx, cy, a, b, color);
  // Marked first, so that laying the outline is the last step.
  fb_.touch(page_, cy - shape.b, cy + shape.b);
  outline(cx, cy, shape, static_cast<std::uint8_t>(color & mask_));
}

void Painter::ellipse_not_at_hand(int cx, int cy, int a, int b, unsigned color) {
  prepare(shape_place(std::abs(a), std::abs(b)), std::abs(a), std::abs(b), fb_.width());
  ellipse(cx, cy, a, b, color);
}

void Painter::fill_ellipse(int cx, int cy, int a, int b, const Brush& brush,
                           unsigned outline_color) {
  const EllipseShape& shape = shape_of(std::abs(a), std::abs(b), fb_.width());
  std::uint8_t index = 0;
  if (box_inside(cx - shape.a, cy - shape.b, cx + shape.a, cy + shape.b) &&
      uniform_index(brush, index)) {
    std::uint8_t* centre = fb_.row(page_, cy) + cx;
    const std::ptrdiff_t stride = fb_.width();
    for (int dy = -shape.b; dy <= shape.b; ++dy) {
      const int w = shape.half_widths[std::abs(dy)];
      FillRun(centre + dy * stride - w, 2 * w + 1, index);
    }
  } else {
    for (int dy = -shape.b; dy <= shape.b; ++dy) {
      const int w = shape.half_widths[std::abs(dy)];
      span_unmarked(cx - w, cx + w, cy + dy, brush);
    }
  }
  outline(cx, cy, shape, static_cast<std::uint8_t>(outline_color & mask_));
  fb_.touch(page_, cy - shape.b, cy + shape.b);
}

}  // namespace gfx
