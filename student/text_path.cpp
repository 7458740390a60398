// The text path of the screens the graphics viewer does not serve (CGA,
// Hercules): the material fetched on the text screen and shown by the
// console's text-mode viewer, then graphics again with the frame drawn.
// The text-mode viewer leaves 3 in M1, which ends the program: its closing
// question would be the graphics panel, which a two-colour screen cannot
// show in the panel's colours.
//
// Earlier material, shown because the copy failed, is paged on the same
// screen with a line in the empty row above the key box that says it is
// old and why, while the copy is tried again (earlier_material.cpp). New
// material that arrives goes to the text-mode viewer; Esc ends the program
// as it does there.

#include "gfx/graph.h"
#include "student/student.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "toolkit/material/material_file.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace student {
namespace {

constexpr int kOldLetters = 12, kLetters = 15;

// The line in the page window's last row, which the page leaves empty;
// `erase` empties the row again.
void MarkOld(CopyResult why, bool erase) {
  crt::GotoXY(1, tiva::kTextPageRows);
  crt::ClrEol();
  if (erase) return;
  const std::string_view line = WhyOld(why);
  crt::GotoXY(static_cast<int>(tiva::kTextPageColumns - line.size()) / 2 + 1, tiva::kTextPageRows);
  crt::TextColor(kOldLetters);
  crt::Write(line);
  crt::TextColor(kLetters);
}

constexpr MaterialScreen kTextScreen{tiva::DrawTextMaterialPage, MarkOld};

// The earlier material until new material comes (true) or Esc (false).
bool NewMaterialCame(CopyResult why) {
  tiva::OpenTextMaterialScreen();
  tiva::MaterialPages pages(tiva::kMaterialFile);
  const bool came = ShowEarlierPages(pages, why, kTextScreen);
  pages.close();
  crt::Window(1, 1, 80, 25);
  crt::ClrScr();
  return came;
}

}  // namespace

void ShowInTextMode() {
  graph::RestoreCrtMode();
  crt::TextColor(kLetters);
  crt::TextBackground(0);
  CopyResult failed = CopyResult::kCopied;
  const Fetched fetched = FetchMaterial(failed);
  if (fetched == Fetched::kLeft || (fetched == Fetched::kEarlier && !NewMaterialCame(failed))) {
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
