// The text path of the screens the graphics viewer does not serve (CGA,
// Hercules): the material fetched on the text screen and shown by the
// console's text-mode viewer, then graphics again with the frame drawn.
// The text-mode viewer leaves 3 in M1, which ends the program: its closing
// question would be the graphics panel, which a two-colour screen cannot
// show in the panel's colours. That viewer has no place for a line saying
// that the material is old, so after a failed copy the student is told why
// and chooses whether to see the earlier material.

#include "core/cp866.h"
#include "gfx/graph.h"
#include "student/student.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"
#include "toolkit/viewer/viewers.h"

namespace student {
namespace {
using namespace rtl::literals;

// After a failed copy, below the interpreter's words: true when the
// student asks for the earlier material, false for Esc.
bool EarlierMaterialWanted(CopyResult failed) {
  crt::WriteLn();
  WriteWrapped(WhatHappened(failed));
  crt::WriteLn("Любая клавиша - показать прежний материал, Esc - выход"_cp);
  return !EscRead();
}

}  // namespace

void ShowInTextMode() {
  graph::RestoreCrtMode();
  crt::TextColor(15);
  crt::TextBackground(0);
  CopyResult failed = CopyResult::kCopied;
  const Fetched fetched = FetchMaterial(failed);
  if (fetched == Fetched::kLeft ||
      (fetched == Fetched::kEarlier && !EarlierMaterialWanted(failed))) {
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
