#include "toolkit/chooser/arrow.h"

#include "gfx/graph.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/edition.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {
namespace {

// The square under the arrow reaches this far from the tip.
constexpr int kExtent = 20;
constexpr unsigned kArrowColour = graph::Yellow;

}  // namespace

void DrawArrow(int X, int Y, unsigned Color) {
  const KeepColourAndFill keep;
  const Edition& running = edition();
  const auto& shape = TwoColour() ? running.arrow_two_colour : running.arrow_colour;
  // Two colours: a white body in its black rim, which shows over the
  // black work area as over a white button (a dotted body all but
  // vanished over black).
  if (TwoColour())
    graph::SetFillStyle(graph::SolidFill, graph::White);
  else
    graph::SetFillStyle(graph::SolidFill, running.arrow_fill_as_asked ? Color : graph::White);
  graph::SetColor(graph::DarkGray);
  graph::PointType points[7];
  for (int i = 0; i < 7; ++i) points[i] = {X + shape[i].x, Y + shape[i].y};
  graph::FillPoly(7, points);
}

void PlaceArrow(ArrowBackground& under) {
  const int x = state.X_Arrow, y = state.Y_Arrow;
  graph::GetImage(x, y, x + kExtent, y + kExtent, under.data());
  DrawArrow(x, y, kArrowColour);
}

void LiftArrow(const ArrowBackground& under) {
  graph::PutImage(state.X_Arrow, state.Y_Arrow, under.data(), graph::NormalPut);
}

void MoveTip(ArrowStep direction, int step) {
  const int x = state.X_Arrow, y = state.Y_Arrow;
  switch (direction) {
    case ArrowStep::kUp:
      // The new position must be at least one step from the edge: with step 8, y 16 moves to 8 but
      // y 15 stays.
      if (y - step - step >= 0) state.Y_Arrow = y - step;
      break;
    case ArrowStep::kDown:
      // The whole saved square must stay on the screen: with a last row of 349 and step 10, y 319
      // moves but y 320 stays.
      if (y + step + kExtent <= graph::GetMaxY()) state.Y_Arrow = y + step;
      break;
    case ArrowStep::kLeft:
      if (x - step - step >= 0) state.X_Arrow = x - step;
      break;
    case ArrowStep::kRight:
      if (x + step + kExtent <= graph::GetMaxX()) state.X_Arrow = x + step;
      break;
  }
}

void StepArrow(ArrowStep direction, int step, ArrowBackground& under) {
  LiftArrow(under);
  MoveTip(direction, step);
  PlaceArrow(under);
}

}  // namespace tiva
