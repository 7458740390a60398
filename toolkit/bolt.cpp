/*
 * Draws a screw head or a caption in the colour or the two-colour rendering, as TwoColour()
 * decides. Both functions hold a KeepColourAndFill for their whole body, so the caller's colour
 * and fill are back in force on return.
 */
#include "toolkit/bolt.h"

#include "gfx/graph.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {

void PutBolt(int X, int Y) {
  KeepColourAndFill keep;
  int x_aspect = 0, y_aspect = 0;
  graph::GetAspectRatio(x_aspect, y_aspect);
  // The head is round on the screen: its height follows the aspect ratio.
  const int radius = TwoColour() ? 2 : 5;
  // Multiplying before dividing keeps the precision: radius 5 with aspect values 3 and 4 gives 15
  // / 4, cut to 3.
  const int y_radius = static_cast<int>(static_cast<std::int32_t>(radius) * x_aspect / y_aspect);
  graph::SetColor(0);
  graph::SetFillStyle(graph::SolidFill, graph::Cyan);
  graph::FillEllipse(X, Y, radius, y_radius);
  if (TwoColour()) {
    graph::Line(X + 1, Y - 1, X - 1, Y + 1);
    graph::Line(X + 1, Y - 1, X, Y + 1);
    graph::PutPixel(X - 1, Y, 15);
    graph::PutPixel(X - 2, Y, 15);
    graph::PutPixel(X - 1, Y - 1, 15);
  } else {
    graph::Line(X + 2, Y - 2, X - 2, Y + 2);
    graph::SetColor(8);
    // The shade is the slot's line moved one pixel right, so the slot itself stays black.
    graph::Line(X + 3, Y - 2, X - 1, Y + 2);
    graph::PutPixel(X - 2, Y - 1, 15);
    graph::PutPixel(X - 3, Y, 15);
    graph::PutPixel(X - 1, Y - 1, 15);
  }
}

void PutBoltText(int X, int Y, std::string_view Str, unsigned LetColor, unsigned BkColor) {
  KeepColourAndFill keep;
  if (TwoColour()) {
    graph::SetFillStyle(graph::SolidFill, 0);
    graph::SetColor(state.Num_Reg == 1 ? 15 : 0);
  } else {
    graph::SetFillStyle(graph::SolidFill, static_cast<int>(BkColor));
    graph::SetColor(static_cast<int>(LetColor));
  }
  graph::OutTextXY(X, Y, Str);
}

}  // namespace tiva
