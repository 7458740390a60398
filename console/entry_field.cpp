/*
 * Draws a text field's cursor and characters; callers erase a cursor by drawing it again in colour
 * 0.
 */
#include "console/entry_field.h"

#include <string_view>

#include "gfx/graph.h"
#include "toolkit/rendering.h"

namespace tiva {

void PutCursor(int X, int Y, unsigned Color) {
  const int colour = graph::GetColor();
  graph::SetColor(Color);
  graph::Line(X, Y + 8, X + 8, Y + 8);
  graph::SetColor(colour);
}

void PutChar(int X, int Y, const char& C, unsigned Color) {
  const KeepColourAndFill keep;
  graph::SetFillStyle(graph::SolidFill, graph::Black);
  // Called with Y 4 below the cursor's Y, this bar's last line also covers the cursor line.
  graph::Bar(X, Y - 4, X + 8, Y + 4);
  graph::SetColor(Color);
  graph::OutTextXY(X, Y, std::string_view(&C, 1));
}

}  // namespace tiva
