#pragma once
// The knight figure that jumps along the route: a 40×40 two-valued bitmap.

namespace knight_route {

inline constexpr int kFigureSize = 40;

// Whether pixel (column, row), both 1..40 from the top left, belongs to the
// figure.
bool FigurePixel(int column, int row);

}  // namespace knight_route
