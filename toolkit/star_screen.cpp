#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/key_wait.h"
#include "toolkit/rendering.h"
#include "toolkit/star_field.h"
#include "toolkit/state.h"

namespace tiva {

// The saver draws on page 1 so that the dialogue on page 0 survives it
// untouched: a ring of the 20 newest bolts, each step erasing the oldest
// and bolting a new random point, a step every kSaverStepMs.
void StarScreen() {
  {
    KeepColourAndFill keep;
    graph::SetActivePage(1);
    graph::SetVisualPage(1);
    graph::ClearViewPort();
    StarField field;
    while (!crt::KeyPressed()) {
      field.step();
      crt::Delay(kSaverStepMs);
    }
    graph::ClearViewPort();
  }
  state.OldTime = Time();
  graph::SetActivePage(0);
  graph::SetVisualPage(0);
}

}  // namespace tiva
