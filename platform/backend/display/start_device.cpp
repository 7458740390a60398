// The choice of the text screen and the sound a program starts with: with
// TIVA_DISPLAY=headless the headless screen stands in for the host's
// console and tones stay silent; otherwise the terminal (or pipes) and the
// host's sound.

#include "backend/display/chosen_host.h"
#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"
#include "backend/terminal/host_console.h"

namespace backend {
namespace {

// Tones go to the host's sound, chosen at the first tone, so that a program
// that never sounds one never opens the sound device.
class ChosenTones final : public crt::ToneOutput {
 public:
  void tone(unsigned hz) override {
    if (crt::ToneOutput* output = chosen()) output->tone(hz);
  }
  void silence() override {
    if (crt::ToneOutput* output = chosen()) output->silence();
  }

 private:
  static crt::ToneOutput* chosen() {
    static crt::ToneOutput* const output = ChosenHeadlessScreen() ? nullptr : &HostSound();
    return output;
  }
};

}  // namespace

crt::ConsoleDevice& ChosenStartDevice() {
  if (crt::ConsoleDevice* headless = ChosenHeadlessScreen()) return *headless;
  return crt::HostConsole();
}

crt::ToneOutput& ChosenToneOutput() {
  static ChosenTones tones;
  return tones;
}

}  // namespace backend
