// The choice of display: the headless screen when the settings ask for
// it, otherwise the window, when the host has a display to put it on.

#include "backend/headless/headless_display.h"
#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"
#include "dos/environment.h"
#include "gfx/display.h"

namespace gfx {

bool DisplayAvailable() {
  if (backend::ChosenHeadlessScreen()) return true;
  return !dos::GetEnv("DISPLAY").empty() || !dos::GetEnv("WAYLAND_DISPLAY").empty();
}

std::unique_ptr<Display> OpenDisplay(Screen& screen) {
  if (backend::HeadlessScreen* headless = backend::ChosenHeadlessScreen())
    return std::make_unique<backend::HeadlessDisplay>(*headless, screen);
  if (!DisplayAvailable()) return nullptr;
  return backend::OpenWindow(screen);
}

}  // namespace gfx
