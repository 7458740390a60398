// The choice of display: the headless screen when the settings ask for
// it, otherwise the window, when the host has a display to put it on.

#include <errno.h>

#include <cstdio>
#include <string>

#include "backend/display/chosen_host.h"
#include "backend/headless/headless_display.h"
#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"
#include "dos/environment.h"

namespace backend {
namespace {

class ChosenDisplayHost final : public gfx::DisplayHost {
 public:
  bool available() override {
    if (ChosenHeadlessScreen()) return true;
    return !dos::GetEnv("DISPLAY").empty() || !dos::GetEnv("WAYLAND_DISPLAY").empty();
  }

  std::unique_ptr<gfx::Display> open(gfx::Screen& screen) override {
    if (HeadlessScreen* headless = ChosenHeadlessScreen())
      return std::make_unique<HeadlessDisplay>(*headless, screen);
    if (!available()) return nullptr;
    return OpenWindow(screen);
  }

  void explain_missing() override {
    if (ChosenHeadlessScreen()) return;
    const std::string x = dos::GetEnv("DISPLAY"), wayland = dos::GetEnv("WAYLAND_DISPLAY");
    std::string what = "no display is named";
    if (!x.empty() && !wayland.empty())
      what = "neither DISPLAY=" + x + " nor WAYLAND_DISPLAY=" + wayland + " answers";
    else if (!x.empty())
      what = "the display DISPLAY=" + x + " does not answer";
    else if (!wayland.empty())
      what = "the display WAYLAND_DISPLAY=" + wayland + " does not answer";
    std::fprintf(stderr,
                 "%s: graphics need a display, and %s: set DISPLAY to a running X display (or "
                 "WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run without a window\n",
                 program_invocation_short_name, what.c_str());
  }
};

}  // namespace

gfx::DisplayHost& ChosenDisplay() {
  static ChosenDisplayHost host;
  return host;
}

}  // namespace backend
