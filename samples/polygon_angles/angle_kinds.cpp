#include "angle_kinds.h"

namespace polygon_angles {

std::vector<AngleKind> ClassifyAngles(const Polygon& polygon) {
  std::vector<AngleKind> kinds;
  const int n = polygon.count;
  if (n < 3) return kinds;
  for (int i = 1; i <= n; ++i) {
    const Vertex& previous = polygon.vertices[i == 1 ? n : i - 1];
    const Vertex& vertex = polygon.vertices[i];
    const Vertex& next = polygon.vertices[i == n ? 1 : i + 1];
    // The negated dot product of the vectors to both neighbours. Vertices
    // from a file may lie anywhere in the 16-bit range, where a product
    // needs 33 bits, so it is taken in 64 bits.
    const std::int64_t h = std::int64_t{next.x - vertex.x} * (vertex.x - previous.x) +
                           std::int64_t{next.y - vertex.y} * (vertex.y - previous.y);
    kinds.push_back(h == 0 ? AngleKind::kRight : h < 0 ? AngleKind::kAcute : AngleKind::kObtuse);
  }
  return kinds;
}

}  // namespace polygon_angles
