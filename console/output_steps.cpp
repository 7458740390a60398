// States 6 and 7 of the dialogue: the chosen material assembled into
// "v0.dan" in the current directory and shown on the screen or printed.
// Either ends back on the output-mode menu with the selection kept.

#include "console/console.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/dialogs.h"
#include "toolkit/material/crt_prr.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"
#include "toolkit/viewer/viewers.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr int kOutputMenu = 3;

// Assembles the material; false when that failed (and was reported).
bool AssembleForOutput() {
  crt_prr("v0.dan");
  return state.NumProc != kOutputMenu;
}

}  // namespace

void ShowOnScreen() {
  if (!AssembleForOutput()) return;
  if (state.D == graph::EGA) {
    crt_ppp();
    ClearWorkArea();
    return;
  }
  // The two-colour adapters show the material on the text screen.
  graph::RestoreCrtMode();
  crt::TextColor(15);
  crt::TextBackground(0);
  crt_tiv(state.t0, state.z0, state.s0, state.NumProc);
  graph::SetGraphMode(graph::GetGraphMode());
  SetConsoleGraphics();
  DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
}

// The printers come with the printing; until then the material is
// assembled and the console says that it cannot print yet.
void PrintOut() {
  if (!AssembleForOutput()) return;
  Stop("Печать пока недоступна"_cp);
  state.NumProc = kOutputMenu;
}

}  // namespace tiva
