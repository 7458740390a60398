// Starting and ending graphics: drivers, detection, InitGraph, the switch
// to the text screen and back, CloseGraph, and the error codes.

#include <string>

#include "core/runtime_error.h"
#include "gfx/graph_state.h"
#include "gfx/mouse_driver.h"
#include "text/console_device.h"
#include "text/text_screen.h"

namespace graph {

const DriverImage CgaDriver{"CGA", CGA};
// Stands for both EGA and VGA but carries the number of EGA, so registering it returns 3.
const DriverImage EgaVgaDriver{"EGA/VGA", EGA};
const DriverImage HercDriver{"Herc", HercMono};

namespace {

using gfx::Graph;

// A mode switch clears the text screen and homes its cursor, as setting
// a video mode does; the window and colours of the text screen stay.
void clear_text_screen() {
  crt::TextScreen& text = crt::Screen();
  for (auto& row : text.cells) row.fill(crt::Cell{' ', text.attr});
  text.cursor_x = 1;
  text.cursor_y = 1;
  ++text.version;
}

// Shared by InitGraph and SetGraphMode: both get cleared pages, default settings and a mouse reset
// to the size of the mode.
void start_mode(const gfx::ModeInfo& mode) {
  auto& g = Graph();
  if (!g.screen || g.screen->mode.width != mode.width || g.screen->mode.height != mode.height)
    g.screen = std::make_unique<gfx::Screen>(mode);
  // A reused screen matches only in width and height; its driver, mode number or colour count may
  // still be the old ones.
  g.screen->mode = mode;
  g.screen->text_mode = false;
  for (int page = 0; page < g.screen->fb.pages(); ++page) g.screen->fb.fill(page, 0);
  g.reset_settings();
  gfx::Mouse().reset(mode.width, mode.height);
}

// Returning the code lets a caller record it and hand it back in one step: driver =
// fail(grInvalidDriver) leaves −4 in both driver and GraphResult.
int fail(int code) {
  Graph().result = code;
  return code;
}

}  // namespace

int RegisterDriver(const DriverImage* driver) {
  // Drivers are recognised by address, so a copy with the same name and number is refused.
  if (driver != &CgaDriver && driver != &EgaVgaDriver && driver != &HercDriver)
    return fail(grInvalidDriver);
  return driver->driver;
}

void DetectGraph(int& driver, int& mode) {
  const gfx::Adapter adapter = gfx::ConfiguredAdapter();
  if (!gfx::DisplayAvailable()) {
    gfx::ExplainMissingDisplay();
    // The negative code left in driver is what makes InitGraph stop after a failed detection.
    driver = fail(grNotDetected);
    mode = 0;
    return;
  }
  const gfx::ModeInfo& best = gfx::BestMode(adapter);
  driver = best.driver;
  mode = best.mode;
}

void InitGraph(int& driver, int& mode, std::string_view /*driver_path*/) {
  auto& g = Graph();
  // Starting again while graphics is on ends the old session first, so its exit hook and display
  // are gone before new ones are made.
  if (g.screen) CloseGraph();
  // Detect overwrites both arguments, so the mode passed in is ignored.
  if (driver == Detect) DetectGraph(driver, mode);
  // Catches a failed detection and also an error code still in the caller's variable from an
  // earlier attempt; −4 passed in comes back as −2.
  if (driver < 0) {
    driver = fail(grNotDetected);
    return;
  }
  if (!gfx::IsKnownDriver(driver)) {
    driver = fail(grInvalidDriver);
    return;
  }
  const gfx::Adapter adapter = gfx::ConfiguredAdapter();
  if (!gfx::AdapterRunsDriver(adapter, driver)) {
    driver = fail(grNotDetected);
    return;
  }
  const gfx::ModeInfo* info = gfx::FindMode(driver, mode);
  if (!info) {
    driver = fail(grInvalidMode);
    return;
  }
  g.adapter = adapter;
  // The screen has to exist before OpenDisplay, which takes a reference to it, so a failure to
  // open must undo this step.
  start_mode(*info);
  clear_text_screen();
  g.display = gfx::OpenDisplay(*g.screen);
  if (!g.display) {
    gfx::ExplainMissingDisplay();
    // Back to the state without a screen, which CloseGraph, RestoreCrtMode and SetGraphMode take
    // to mean that graphics is not started.
    g.active_painter.reset();
    g.screen.reset();
    gfx::Mouse().uninstall();
    driver = fail(grNotDetected);
    return;
  }
  // A program that ends with graphics started gets its window closed.
  g.exit_hook = rtl::AddExitHook([] { CloseGraph(); });
  g.result = grOk;
}

int GraphResult() {
  const int result = Graph().result;
  Graph().result = grOk;
  return result;
}

std::string GraphErrorMsg(int code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "Graphics not initialized";
    case grNotDetected:
      return "Graphics hardware not detected";
    case grFileNotFound:
      return "Device driver file not found";
    case grInvalidDriver:
      return "Invalid device driver file";
    case grNoLoadMem:
      return "Not enough memory to load driver";
    case grNoScanMem:
      return "Out of memory in scan fill";
    case grNoFloodMem:
      return "Out of memory in flood fill";
    case grFontNotFound:
      return "Font file not found";
    case grNoFontMem:
      return "Not enough memory to load font";
    case grInvalidMode:
      return "Invalid graphics mode for selected driver";
    case grError:
      return "Graphics error";
    case grIOerror:
      return "Graphics I/O error";
    case grInvalidFont:
      return "Invalid font file";
    case grInvalidFontNum:
      return "Invalid font number";
    case grInvalidVersion:
      return "Invalid file version number";
    default:
      return "Graphics error " + std::to_string(code);
  }
}

void CloseGraph() {
  auto& g = Graph();
  // Makes a second call harmless, for instance when the program has already closed graphics
  // itself.
  if (!g.screen) return;
  rtl::RemoveExitHook(g.exit_hook);
  // The display goes before the screen it was opened on. Destroying it also hands the console
  // back, so Device() below is the earlier device, which is then told to show the cleared text
  // screen.
  g.display.reset();
  g.active_painter.reset();
  g.screen.reset();
  gfx::Mouse().uninstall();
  clear_text_screen();
  crt::Device().screen_changed();
}

void RestoreCrtMode() {
  auto& g = Graph();
  if (!g.screen) {
    fail(grNoInitGraph);
    return;
  }
  // The screen and display stay alive, so SetGraphMode can still read the driver from the screen.
  // The flag is set before screen_switched so that the display finds the new state.
  g.screen->text_mode = true;
  g.screen->touch();
  clear_text_screen();
  g.display->screen_switched();
}

void SetGraphMode(int mode) {
  auto& g = Graph();
  if (!g.screen) {
    fail(grNoInitGraph);
    return;
  }
  // The driver stays the one InitGraph chose and only the mode number varies. An unknown number
  // returns before anything changes, leaving the current screen as it was.
  const gfx::ModeInfo* info = gfx::FindMode(g.screen->mode.driver, mode);
  if (!info) {
    fail(grInvalidMode);
    return;
  }
  start_mode(*info);
  g.display->screen_switched();
}

int GetGraphMode() {
  auto& g = Graph();
  if (!g.screen) return fail(grNoInitGraph);
  return g.screen->mode.mode;
}

}  // namespace graph
