#pragma once
// The polygon whose angles are classified: up to 20 vertices in order, in
// screen coordinates (x to the right, y downwards).

#include <cstdint>

#include "core/checked.h"

namespace polygon_angles {

struct Vertex {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

inline constexpr int kMaxVertices = 20;

// Indexing a vertex beyond the 20th stops the program with a range error.
using VertexTable = rtl::Array<Vertex, 1, kMaxVertices>;

struct Polygon {
  // Entries past the count keep what was last stored in them: a file read
  // that failed halfway leaves its vertices for the editor to start from.
  VertexTable vertices;
  std::int16_t count = 0;
};

}  // namespace polygon_angles
