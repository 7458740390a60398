// The work area inside the screen frame, which every screen clears first.

#include "console/console.h"
#include "gfx/graph.h"
#include "toolkit/rendering.h"

namespace tiva {

void ClearWorkArea() {
  graph::Bar(22, 22, graph::GetMaxX() - 22, graph::GetMaxY() - 22);
}

void SetWorkAreaFill() {
  graph::SetFillStyle(graph::SolidFill, TwoColour() ? graph::Black : graph::White);
}

}  // namespace tiva
