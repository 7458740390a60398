#include "backend/sdl/sdl_host.h"

#include "backend/sdl/sdl_tone.h"
#include "backend/sdl/window.h"

namespace backend {

std::unique_ptr<gfx::Display> OpenWindow(gfx::Screen& screen) {
  return Window::Open(screen);
}

crt::ToneOutput& HostSound() {
  // Never destroyed: a tone may still sound while the program ends.
  static SdlTone* const tone = new SdlTone;
  return *tone;
}

}  // namespace backend
