/*
 * Repaints the whole graphics screen from the row's current state, keeping nothing between calls.
 */
#include "row_drawing.h"

#include "gfx/graph.h"

namespace arrangements {

void DrawRow(const ArrangementRow& row) {
  constexpr int kRowY = 237, kDiscRadius = 8;
  graph::ClearDevice();
  const int spacing = static_cast<int>(rtl::Div(640, row.places()));
  for (int i = 1; i <= row.places(); ++i) {
    // For 7 places the spacing is 91, so the centres run from 45 to 591.
    const int centre_x = spacing / 2 + (i - 1) * spacing;
    graph::SetColor(row.first_kind_at(i) ? graph::Green : graph::Red);
    for (int radius = 1; radius <= kDiscRadius; ++radius) graph::Circle(centre_x, kRowY, radius);
  }
}

}  // namespace arrangements
