// The show and print steps of the dialogue: the chosen material assembled
// into "v0.dan" in the current directory and shown on the screen or
// printed. Either ends back on the output-mode menu with the selection
// kept; the menus' transitions are the chooser's table in
// toolkit/chooser/transitions.cpp.

#include "console/console.h"
#include "console/screens.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/material/crt_prr.h"
#include "toolkit/material/material_file.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "toolkit/printer/printers.h"
#include "toolkit/state.h"
#include "toolkit/viewer/viewers.h"

namespace tiva {
namespace {

// The screen's frame, which every screen keeps, with an empty window.
void DrawFrame() {
  DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), kFrameWidth);
}

// Assembles the material; false when that failed (and was reported).
bool AssembleForOutput() {
  crt_prr(kMaterialFile);
  return state.NumProc != kOutputModeScreen;
}

// The two-colour adapters show and print the material on the text screen;
// afterwards the graphics screen comes back with its settings and frame.
// The mode change lets the pointer out over the screen again, where the
// menus would show it: it is parked as at start-up.
void BackToGraphics() {
  graph::SetGraphMode(graph::GetGraphMode());
  SetConsoleGraphics();
  DrawFrame();
  if (edition().mouse) MousePark();
}

}  // namespace

void ShowOnScreen() {
  if (!AssembleForOutput()) return;
  if (state.D == graph::EGA) {
    crt_ppp();
    // The viewer neither wraps nor cuts a line, and a long one runs over
    // the frame's right side: the frame is drawn again, its window empty.
    DrawFrame();
    return;
  }
  graph::RestoreCrtMode();
  crt::TextColor(15);
  crt::TextBackground(0);
  crt_tiv(state.t0, state.z0, state.s0, state.NumProc);
  BackToGraphics();
}

void PrintOut() {
  if (!AssembleForOutput()) return;
  if (state.D == graph::EGA) {
    pof_ppp();
    return;
  }
  graph::RestoreCrtMode();
  crt::TextBackground(0);
  crt::TextColor(15);
  pof_tiv(state.t0, state.z0, state.s0, state.NumProc, state.Num_Of_List);
  BackToGraphics();
}

}  // namespace tiva
