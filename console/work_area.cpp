// The work area inside the screen frame, which every screen clears first.

#include "console/console.h"
#include "gfx/graph.h"
#include "toolkit/rendering.h"

namespace tiva {

// The window of the frame starts 22 pixels from the screen's edges. In
// two-colour rendering its sunken bevel is black like the window and
// starts 11 pixels from the top and bottom (17 from the sides); the
// lowest and highest drawings of a 200-line screen reach into it, so there
// the clear takes it all, or pieces of an earlier screen would stay.
void ClearWorkArea() {
  if (TwoColour())
    graph::Bar(17, 11, graph::GetMaxX() - 17, graph::GetMaxY() - 11);
  else
    graph::Bar(22, 22, graph::GetMaxX() - 22, graph::GetMaxY() - 22);
}

void SetWorkAreaFill() {
  graph::SetFillStyle(graph::SolidFill, TwoColour() ? graph::Black : graph::White);
}

}  // namespace tiva
