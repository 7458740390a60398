// The text path of the screens the graphics viewer does not serve (CGA,
// Hercules): the material fetched on the text screen and shown by the
// console's text-mode viewer, then graphics again with the frame drawn.
// The text-mode viewer leaves 3 in M1, which ends the program: its closing
// question would be the graphics panel, which a two-colour screen cannot
// show in the panel's colours.

#include "gfx/graph.h"
#include "student/student.h"
#include "text/crt.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"
#include "toolkit/viewer/viewers.h"

namespace student {

void ShowInTextMode() {
  graph::RestoreCrtMode();
  crt::TextColor(15);
  crt::TextBackground(0);
  if (!FetchMaterial()) {
    state.M1 = 10;
    return;
  }
  // The viewer's other arguments belong to the console's dialogue and
  // are not used.
  tiva::crt_tiv(tiva::state.t0, tiva::state.z0, tiva::state.s0, state.M1);
  graph::SetGraphMode(graph::GetGraphMode());
  graph::SetBkColor(0);
  SetViewerGraphics();
  tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
}

}  // namespace student
