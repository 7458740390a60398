// Filled polygons by scan lines. On each row y the edges that span it
// (from min y inclusive to max y exclusive, so a vertex is counted once)
// are cut; the crossings, sorted, pair up into the inside runs, and a run
// covers the pixels whose centres lie between its two crossings. The
// outline drawn afterwards covers the border pixels, horizontal edges too.

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/painter.h"

namespace gfx {

void Painter::fill_polygon(std::span<const Point> points, const Brush& brush,
                           unsigned outline_color) {
  if (points.empty()) return;
  const auto [lowest, highest] = std::minmax_element(
      points.begin(), points.end(), [](const Point& p, const Point& q) { return p.y < q.y; });
  const int y_first = std::max(lowest->y, 0);
  const int y_last = std::min(highest->y, fb_.height() - 1);
  static std::vector<double> crossings;  // kept between calls: no allocation per polygon
  const std::size_t n = points.size();
  for (int y = y_first; y <= y_last; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const Point& p = points[i];
      const Point& q = points[(i + 1) % n];
      if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y))
        crossings.push_back(p.x + static_cast<double>(y - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = static_cast<int>(std::ceil(crossings[i] - 1e-9));
      const int to = static_cast<int>(std::floor(crossings[i + 1] + 1e-9));
      if (from <= to) span_unmarked(from, to, y, brush);
    }
  }
  const auto index = static_cast<std::uint8_t>(outline_color & mask_);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = points[i];
    const Point& q = points[(i + 1) % n];
    line_unmarked(p.x, p.y, q.x, q.y, index);
  }
  fb_.touch(page_, lowest->y, highest->y);
}

}  // namespace gfx
