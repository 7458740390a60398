#pragma once
// The point whose sum of weighted distances to all the other points is the
// least: the cost of point i is the sum over every other point j of w_j
// times the distance from i to j.

#include <cstddef>
#include <span>

namespace best_site {

struct Point {
  int x = 0, y = 0, w = 0;
};

// Index of the point of least cost among at least one point. Costs that
// agree within the rounding of their sums count as equal, and of equal
// costs the earlier point is kept.
std::size_t BestPoint(std::span<const Point> points);

}  // namespace best_site
