// Start-up of the console, in its fixed order: the drivers, detection
// (a VGA runs as EGA 640 × 350), graphics, the settings the console keeps,
// the size of the arrow's buffer, the configuration, the splash screen,
// the buffer itself and the start values; then the dispatch loop.

#include "console/console.h"
#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "toolkit/dialogs.h"
#include "toolkit/pointer.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {

using namespace rtl::literals;

namespace {

void RegisterDrivers() {
  if (graph::RegisterDriver(&graph::CgaDriver) < 0) Abort("CGA");
  if (graph::RegisterDriver(&graph::EgaVgaDriver) < 0) Abort("EGA/VGA");
  if (graph::RegisterDriver(&graph::HercDriver) < 0) Abort("Herc");
}

// Detection and start; false, with the failure reported, when graphics
// cannot be started.
bool StartGraphics() {
  graph::DetectGraph(state.D, state.M);
  if (state.D == graph::VGA) {
    state.D = graph::EGA;
    state.M = graph::EGAHi;
  }
  graph::InitGraph(state.D, state.M, edition().driver_path);
  if (graph::GraphResult() == graph::grOk) return true;
  crt::WriteLn("Ошибка в инициализации графики: "_cp, graph::GraphErrorMsg(state.D));
  return false;
}

// The menu arrow saves a 21 × 21-pixel square in every mode.
constexpr int kArrowSquare = 21;

}  // namespace

void SetConsoleGraphics() {
  graph::SetBkColor(0);
  if (TwoColour()) graph::SetFillStyle(graph::SolidFill, 0);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

int RunConsole(const Edition& running) {
  SelectEdition(running);
  TakeWindowCloseAsEsc();
  RegisterDrivers();
  if (!StartGraphics()) return 1;
  SetConsoleGraphics();
  state.Size = static_cast<word>(graph::ImageSize(0, 0, kArrowSquare - 1, kArrowSquare - 1));
  Install();
  zastavka();
  if (edition().mouse) MousePark();
  state.Arrow.assign(state.Size, 0);
  for (state.T = 1; state.T <= 24; ++state.T) {
    state.Number_PC[state.T] = "  ";
    state.Level2_Sloj[state.T] = 0;
  }
  state.NumProc = kTopicsScreen;
  do {
    DispatchStep();
  } while (state.NumProc != kDialogueEnd);
  graph::CloseGraph();
  return 0;
}

}  // namespace tiva
