#pragma once
// The chess board on the graphics screen: 45-pixel squares with square
// (1, 1) at (140, 60), white where X + Y is even and dark grey elsewhere.

#include "route_search.h"

namespace knight_route {

inline constexpr int kSquarePixels = 45;
inline constexpr int kBoardLeft = 140;
inline constexpr int kBoardTop = 60;

void DrawBoard();

// Fills a square solid in `color`, one pixel wider and taller than the
// board's own squares (the target's red, the green of the squares passed).
void MarkSquare(Square square, int color);

// The colour a figure pixel turns a screen colour into. Applied twice it
// gives every colour from 2 to 15 back.
int ExchangedColor(int color);

// Draws the knight figure on a square by exchanging the colours under its
// pixels, so that drawing it again on the same square removes it.
void DrawFigure(Square square);

}  // namespace knight_route
