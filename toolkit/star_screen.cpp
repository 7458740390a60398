#include <array>

#include "dos/random.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/bolt.h"
#include "toolkit/key_wait.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {

// The saver draws on page 1 so that the dialogue on page 0 survives it
// untouched: a ring of the 20 newest bolts, each step erasing the oldest
// and bolting a new random point, a step every kSaverStepMs.
void StarScreen() {
  {
    KeepColourAndFill keep;
    int x_aspect = 0, y_aspect = 0;
    graph::GetAspectRatio(x_aspect, y_aspect);
    const int erase_y_radius = static_cast<int>(static_cast<std::int32_t>(5) * x_aspect / y_aspect);
    graph::SetActivePage(1);
    graph::SetVisualPage(1);
    graph::ClearViewPort();

    std::array<graph::PointType, 20> stars{};
    std::size_t i = 0;
    while (!crt::KeyPressed()) {
      graph::SetColor(0);
      graph::SetFillStyle(graph::SolidFill, 0);
      graph::FillEllipse(stars[i].x, stars[i].y, 5, erase_y_radius);
      // Design numbers, not scaled to the screen.
      stars[i] = {dos::Random(640), dos::Random(350)};
      PutBolt(stars[i].x, stars[i].y);
      i = (i + 1) % stars.size();
      crt::Delay(kSaverStepMs);
    }
    graph::ClearViewPort();
  }
  state.OldTime = Time();
  graph::SetActivePage(0);
  graph::SetVisualPage(0);
}

}  // namespace tiva
