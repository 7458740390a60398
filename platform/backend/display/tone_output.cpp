// The choice of the sound a program makes: with TIVA_DISPLAY=headless tones
// stay silent; otherwise they go to the host's sound.

#include "backend/display/chosen_host.h"
#include "backend/headless/headless_screen.h"
#include "backend/sdl/sdl_host.h"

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

crt::ToneOutput& ChosenToneOutput() {
  static ChosenTones tones;
  return tones;
}

}  // namespace backend
