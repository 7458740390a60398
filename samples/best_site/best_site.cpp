#include "best_site.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace best_site {
namespace {

// Summing the same distances in another order can change the last bits of
// a cost, so two points with equal costs could otherwise swap places.
constexpr double kRoundingTolerance = 1e-12;

struct Cost {
  double sum = 0;        // the cost
  double magnitude = 0;  // the sum of the terms' absolute values, the scale of its rounding
};

double Distance(const Point& a, const Point& b) {
  // Coordinates span 16 bits, so a square can reach 2^32: the sum is formed in 64 bits.
  const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

Cost CostOf(std::span<const Point> points, std::size_t i) {
  Cost cost;
  for (std::size_t j = 0; j < points.size(); ++j) {
    if (j == i) continue;
    const double term = points[j].w * Distance(points[i], points[j]);
    cost.sum += term;
    cost.magnitude += std::abs(term);
  }
  return cost;
}

bool ClearlyLess(const Cost& a, const Cost& b) {
  return a.sum < b.sum - kRoundingTolerance * std::max(a.magnitude, b.magnitude);
}

}  // namespace

std::size_t BestPoint(std::span<const Point> points) {
  std::size_t best = 0;
  Cost best_cost = CostOf(points, 0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Cost cost = CostOf(points, i);
    if (ClearlyLess(cost, best_cost)) {
      best = i;
      best_cost = cost;
    }
  }
  return best;
}

}  // namespace best_site
