/*
 * Maps board squares to screen rectangles and paints them. The figure is drawn by recolouring the
 * pixels already there, so the board and any marks on its square have to be painted before it.
 */
#include "board_drawing.h"

#include "gfx/graph.h"
#include "knight_figure.h"

namespace knight_route {
namespace {

int SquareLeft(int x) {
  return (x - 1) * kSquarePixels + kBoardLeft;
}
int SquareTop(int y) {
  return (y - 1) * kSquarePixels + kBoardTop;
}

}  // namespace

void DrawBoard() {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      graph::SetFillStyle(graph::SolidFill, (x + y) % 2 == 0 ? graph::White : graph::DarkGray);
      // Bar fills both corner pixels, hence the - 1 for exactly 45 pixels.
      graph::Bar(SquareLeft(x), SquareTop(y), SquareLeft(x) + kSquarePixels - 1,
                 SquareTop(y) + kSquarePixels - 1);
    }
}

void MarkSquare(Square square, int color) {
  graph::SetFillStyle(graph::SolidFill, color);
  graph::Bar(SquareLeft(square.x), SquareTop(square.y), SquareLeft(square.x) + kSquarePixels,
             SquareTop(square.y) + kSquarePixels);
}

// White 15 turns into 8 and 8 back into 15; red 4 turns into 11 and back.
int ExchangedColor(int color) {
  return color + 7 <= 15 ? color + 7 : color - 7;
}

void DrawFigure(Square square) {
  // The figure's box is inset two pixels from the square's top-left corner.
  const int left = SquareLeft(square.x) + 1, top = SquareTop(square.y) + 1;
  for (int i = 1; i <= kFigureSize; ++i)
    for (int j = 1; j <= kFigureSize; ++j) {
      if (!FigurePixel(i, j)) continue;
      graph::PutPixel(left + i, top + j, ExchangedColor(graph::GetPixel(left + i, top + j)));
    }
}

}  // namespace knight_route
