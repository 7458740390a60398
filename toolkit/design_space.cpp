#include "toolkit/design_space.h"

#include <cstdlib>

#include "gfx/graph.h"

namespace tiva {

int ScaleToScreen(int value, int screen, int design) {
  const long long product = static_cast<long long>(value) * screen;
  const long long magnitude = (2 * std::llabs(product) + design) / (2LL * design);
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

int ScaleX(int design_x) {
  return ScaleToScreen(design_x, graph::GetMaxX() + 1, 640);
}
int ScaleY(int design_y) {
  return ScaleToScreen(design_y, graph::GetMaxY() + 1, 350);
}

int ScreenCentreX() {
  return (graph::GetMaxX() + 1) / 2;
}

}  // namespace tiva
