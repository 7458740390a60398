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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/painter.h"

namespace gfx {
namespace {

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

// w(0) … w(rows − 1) of the ellipses drawn lately; the ellipse is
// symmetric, so w(−dy) = w(dy). Programs draw the same few shapes again
// and again (rings of radius 1 to 8, bolt heads), so each is worked out
// once, and drawing allocates nothing after the first time.
class HalfWidthCache {
 public:
  const std::vector<int>& rows_of(int a, int b, int rows) {
    Entry& e = entries_[(static_cast<unsigned>(a) * 8u + static_cast<unsigned>(b)) % kEntries];
    if (e.a != a || e.b != b || e.rows != rows) {
      e.a = a;
      e.b = b;
      e.rows = rows;
      e.widths.resize(static_cast<std::size_t>(rows));
      for (int dy = 0; dy < rows; ++dy) e.widths[dy] = half_width(a, b, dy);
    }
    return e.widths;
  }

 private:
  static constexpr unsigned kEntries = 64;
  struct Entry {
    int a = 0, b = 0, rows = -1;
    std::vector<int> widths;
  };
  Entry entries_[kEntries];
};

}  // namespace

void Painter::outline_rows(int cx, int cy, int a, int b, std::uint8_t index) {
  // One cache for each of the two ellipses, so that their tables never
  // share a slot.
  static HalfWidthCache outer_cache, inner_cache;
  const std::vector<int>& outer = outer_cache.rows_of(a, b, b + 2);
  const std::vector<int>& inner = inner_cache.rows_of(a - 1, b - 1, b + 1);
  for (int dy = -b; dy <= b; ++dy) {
    const int d = std::abs(dy);
    const int here = outer[d];
    const int above = std::abs(dy - 1) <= b ? outer[std::abs(dy - 1)] : -1;
    const int below = std::abs(dy + 1) <= b ? outer[std::abs(dy + 1)] : -1;
    // Pixels with |dx| ≤ covered have all their neighbours inside.
    const int covered = std::min({above, below, inner[d], here - 1});
    if (covered < 0) {
      solid_run(cx - here, cx + here, cy + dy, index);
    } else {
      solid_run(cx - here, cx - covered - 1, cy + dy, index);
      solid_run(cx + covered + 1, cx + here, cy + dy, index);
    }
  }
}

void Painter::ellipse(int cx, int cy, int a, int b, unsigned color) {
  outline_rows(cx, cy, std::abs(a), std::abs(b), static_cast<std::uint8_t>(color & mask_));
  fb_.touch(page_);
}

void Painter::fill_ellipse(int cx, int cy, int a, int b, const Brush& brush, unsigned outline) {
  a = std::abs(a);
  b = std::abs(b);
  static HalfWidthCache cache;
  const std::vector<int>& widths = cache.rows_of(a, b, b + 1);
  for (int dy = -b; dy <= b; ++dy) {
    const int w = widths[std::abs(dy)];
    span_unmarked(cx - w, cx + w, cy + dy, brush);
  }
  outline_rows(cx, cy, a, b, static_cast<std::uint8_t>(outline & mask_));
  fb_.touch(page_);
}

}  // namespace gfx
