// Start-up of the student viewer, in its fixed order: the drivers, the
// configuration, detection (a VGA runs as EGA 640 × 350), graphics, the
// settings; then viewing while M1 is 1, on the EGA screen in graphics and
// on every other screen in text mode.

#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "student/student.h"
#include "text/console_io.h"
#include "toolkit/dialogs.h"
#include "toolkit/rendering.h"
#include "toolkit/window_close.h"

namespace student {
namespace {

void RegisterDrivers() {
  if (graph::RegisterDriver(&graph::CgaDriver) < 0) tiva::Abort("CGA");
  if (graph::RegisterDriver(&graph::EgaVgaDriver) < 0) tiva::Abort("EGA/VGA");
  if (graph::RegisterDriver(&graph::HercDriver) < 0) tiva::Abort("Herc");
}

}  // namespace

StudentState state;

void EndWithLine(std::string_view line, int exit_code) {
  graph::CloseGraph();
  crt::WriteLn(line);
  rtl::Halt(exit_code);
}

void SetViewerGraphics() {
  if (state.M == graph::HercMonoHi || state.M == graph::CGAHi)
    graph::SetFillStyle(graph::SolidFill, graph::Black);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

int RunStudentViewer() {
  // The frame and the panels are drawn in colour whatever the screen.
  tiva::KeepColourRenderingInEveryMode(true);
  tiva::TakeWindowCloseAsEsc();
  RegisterDrivers();
  Install();
  graph::DetectGraph(state.D, state.M);
  if (state.D == graph::VGA) {
    state.D = graph::EGA;
    state.M = graph::EGAHi;
  }
  graph::InitGraph(state.D, state.M, "");
  if (graph::GraphResult() != graph::grOk) {
    crt::WriteLn("Graphics init error: ", graph::GraphErrorMsg(state.D));
    return 1;
  }
  SetViewerGraphics();
  for (state.M1 = 1; state.M1 == 1;) {
    if (state.D == graph::EGA)
      crt_ppp();
    else
      ShowInTextMode();
  }
  graph::CloseGraph();
  return 0;
}

}  // namespace student
