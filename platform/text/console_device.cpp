#include "text/console_device.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/runtime_error.h"
#include "core/translated.h"
#include "dos/exec.h"
#include "text/console_io.h"
#include "text/keyboard.h"

namespace crt {
namespace {

// Programs started with Exec write on this screen.
const bool kProgramOutputOnScreen =
    (dos::SetProgramOutput([](std::string_view text) { WriteToScreen(text); }), true);

ConsoleDevice*& Current() {
  static ConsoleDevice* current = nullptr;  // nullptr: the start device
  return current;
}

StartDeviceChoice& StartChoice() {
  static StartDeviceChoice choose = nullptr;
  return choose;
}

// Whether the start device was ever used. Until then the terminal is left
// alone entirely (no raw mode, no drawing).
bool& StartUsed() {
  static bool used = false;
  return used;
}

}  // namespace

void SetStartDevice(StartDeviceChoice choose) {
  StartChoice() = choose;
}

ConsoleDevice& StartDevice() {
  static ConsoleDevice* const device = StartChoice() != nullptr ? &StartChoice()() : nullptr;
  if (device == nullptr) {
    // A program linked without the platform's backend, that no test gave a
    // device either: a fault of the build, not of the program's user.
    std::fprintf(stderr, "%s: no console device: the program is linked without the backend\n",
                 program_invocation_short_name);
    std::abort();
  }
  return *device;
}

ConsoleDevice& Device() {
  if (ConsoleDevice* current = Current()) return *current;
  StartUsed() = true;
  return StartDevice();
}

ConsoleDevice* SetDevice(ConsoleDevice* device) {
  ConsoleDevice* previous = Current();
  Current() = device;
  // Back on the start device, it shows the screen as the program left it.
  if (device == nullptr && previous != nullptr && StartUsed()) StartDevice().screen_changed();
  return previous;
}

void InputEnded() {
  std::fflush(stdout);
  rtl::RunExitHooks();  // the terminal is itself again before the note
  std::fprintf(stderr, "%s\n",
               rtl::Say("%s: input ended while the program waited for a key",
                        std::string(program_invocation_short_name))
                   .c_str());
  rtl::Halt(0);
}

void RequestClose() {
  if (!CloseKey()) rtl::Halt(0);
  PushCloseRequest();
}

}  // namespace crt
