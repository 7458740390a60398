#include "toolkit/design_space.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/font.h"
#include "gfx/graph.h"
#include "toolkit/panel.h"
#include "toolkit/rendering.h"

namespace tiva {
namespace {

constexpr int kDesignHeight = 350;

// The lines of the white strip of a two-colour band, from the screen's edge
// to the window's bevel.
int TwoColourStripLines() {
  return kFrameWidth + IndicatorWindowInsetY();
}

}  // namespace

int ScaleToScreen(int value, int screen, int design) {
  const long long product = static_cast<long long>(value) * screen;
  const long long magnitude = (2 * std::llabs(product) + design) / (2LL * design);
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

int ScaleX(int design_x) {
  return ScaleToScreen(design_x, graph::GetMaxX() + 1, 640);
}
int ScaleY(int design_y) {
  return ScaleToScreen(design_y, graph::GetMaxY() + 1, kDesignHeight);
}

int ScaleFixedY(int pixels) {
  return graph::GetMaxY() + 1 < kDesignHeight ? ScaleY(pixels) : pixels;
}

int CentreFixedX(int pixels) {
  return pixels + std::max(0, graph::GetMaxX() + 1 - 640) / 2;
}

int LineBelowY(int design_y, int line_above_y) {
  return std::max(ScaleY(design_y), line_above_y + gfx::kGlyphHeight + 1);
}

int ScreenCentreX() {
  return (graph::GetMaxX() + 1) / 2;
}

// A text centred on y covers the lines y − 4 to y + 3, so its middle is
// half a line above y: y is the strip's middle line + 1, which leaves the
// capitals (the letters' upper 7 lines) as far from the edge as from the
// bevel.
int TitleLineY() {
  if (!TwoColour()) return ScaleY(12);
  const int middle = (TwoColourStripLines() - 1) / 2;
  return middle + 1;
}

int HintLineY() {
  if (!TwoColour()) return ScaleY(339);
  const int middle = graph::GetMaxY() - (TwoColourStripLines() - 1) / 2;
  return middle + 1;
}

}  // namespace tiva
