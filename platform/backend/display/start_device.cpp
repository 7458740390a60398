// The choice of the text screen and the sound a program starts with: with
// TIVA_DISPLAY=headless the headless screen stands in for the host's
// console and tones stay silent; otherwise the terminal (or pipes) and the
// host's sound.

#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"
#include "backend/terminal/host_console.h"
#include "text/console_device.h"
#include "text/sound.h"

namespace crt {

ConsoleDevice& StartDevice() {
  static ConsoleDevice* const headless = backend::ChosenHeadlessScreen();
  if (headless != nullptr) return *headless;
  return HostConsole();
}

ToneOutput* StartToneOutput() {
  if (backend::ChosenHeadlessScreen()) return nullptr;
  return &backend::HostSound();
}

}  // namespace crt
