#pragma once
// Each vertex's angle between its two sides (0° to 180°), decided exactly
// on integers by the sign of the dot product of the sides, whether or not
// the polygon is convex there.

#include <cstdint>
#include <vector>

#include "polygon.h"

namespace polygon_angles {

enum class AngleKind : std::uint8_t { kAcute = 0, kRight = 1, kObtuse = 2 };

// The kinds of vertices 1..count, in order; empty below three vertices.
std::vector<AngleKind> ClassifyAngles(const Polygon& polygon);

}  // namespace polygon_angles
