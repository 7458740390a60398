#include "text/console_device.h"

#include <cerrno>
#include <cstdio>

#include "backend/headless/headless_screen.h"
#include "backend/terminal/host_console.h"
#include "core/runtime_error.h"
#include "dos/exec.h"
#include "text/console_io.h"
#include "text/keyboard.h"

namespace crt {
namespace {

// Programs started with Exec write on this screen.
const bool kProgramOutputOnScreen =
    (dos::SetProgramOutput([](std::string_view text) { WriteToScreen(text); }), true);

ConsoleDevice*& Current() {
  static ConsoleDevice* current = nullptr;  // nullptr: the host's console
  return current;
}

// Whether the host's console was ever used. Until then the terminal is
// left alone entirely (no raw mode, no drawing).
bool& HostUsed() {
  static bool used = false;
  return used;
}

}  // namespace

ConsoleDevice& Device() {
  if (ConsoleDevice* current = Current()) return *current;
  // With TIVA_DISPLAY=headless the headless screen stands in for the host's.
  static ConsoleDevice* const headless = backend::ChosenHeadlessScreen();
  if (headless != nullptr) return *headless;
  HostUsed() = true;
  return HostConsole();
}

ConsoleDevice* SetDevice(ConsoleDevice* device) {
  ConsoleDevice* previous = Current();
  Current() = device;
  // Back on the terminal, it shows the screen as the program left it.
  if (device == nullptr && previous != nullptr && HostUsed()) HostConsole().screen_changed();
  return previous;
}

void InputEnded() {
  std::fflush(stdout);
  rtl::RunExitHooks();  // the terminal is itself again before the note
  std::fprintf(stderr, "%s: input ended while the program waited for a key\n",
               program_invocation_short_name);
  rtl::Halt(0);
}

void RequestClose() {
  if (!CloseKey()) rtl::Halt(0);
  PushCloseRequest();
}

}  // namespace crt
