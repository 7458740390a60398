// The choice of display: the headless screen when the settings ask for
// it, otherwise the window, when the host has a display to put it on.

#include <errno.h>

#include <cstdio>
#include <string>

#include "backend/display/chosen_host.h"
#include "backend/headless/headless_display.h"
#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"
#include "core/translated.h"
#include "dos/environment.h"

namespace backend {
namespace {

// Holds no state of its own: each method asks ChosenHeadlessScreen() again, which keeps its first
// answer for the whole run, so the three methods agree on the choice.
class ChosenDisplayHost final : public gfx::DisplayHost {
 public:
  bool available() override {
    if (ChosenHeadlessScreen()) return true;
    // Only tests that a variable is set, not that a display answers there: DISPLAY=:9 gives true
    // even with nothing running on :9.
    return !dos::GetEnv("DISPLAY").empty() || !dos::GetEnv("WAYLAND_DISPLAY").empty();
  }

  // The headless display keeps the address of `screen`, so `screen` must outlive the display
  // returned.
  std::unique_ptr<gfx::Display> open(gfx::Screen& screen) override {
    if (HeadlessScreen* headless = ChosenHeadlessScreen())
      return std::make_unique<HeadlessDisplay>(*headless, screen);
    if (!available()) return nullptr;
    return OpenWindow(screen);
  }

  void explain_missing() override {
    if (ChosenHeadlessScreen()) return;
    const std::string program = program_invocation_short_name;
    const std::string x = dos::GetEnv("DISPLAY"), wayland = dos::GetEnv("WAYLAND_DISPLAY");
    std::string note;
    // The case with both set comes first, since the two after it name one variable and take the
    // other as empty.
    if (!x.empty() && !wayland.empty())
      note = rtl::Say(
          "%s: graphics need a display, and neither DISPLAY=%s nor WAYLAND_DISPLAY=%s answers: "
          "set DISPLAY to a running X display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to "
          "run without a window",
          program, x, wayland);
    else if (!x.empty())
      note = rtl::Say(
          "%s: graphics need a display, and the display DISPLAY=%s does not answer: set DISPLAY "
          "to a running X display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run without "
          "a window",
          program, x);
    else if (!wayland.empty())
      note = rtl::Say(
          "%s: graphics need a display, and the display WAYLAND_DISPLAY=%s does not answer: set "
          "DISPLAY to a running X display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run "
          "without a window",
          program, wayland);
    else
      note = rtl::Say(
          "%s: graphics need a display, and no display is named: set DISPLAY to a running X "
          "display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run without a window",
          program);
    // The note is passed as an argument, not as the format, so a percent sign in a variable's
    // value prints as it is.
    std::fprintf(stderr, "%s\n", note.c_str());
  }
};

}  // namespace

gfx::DisplayHost& ChosenDisplay() {
  // Built at the first call, so host_given.cpp can take its address during static initialization;
  // settings are read later, when a method is called.
  static ChosenDisplayHost host;
  return host;
}

}  // namespace backend
