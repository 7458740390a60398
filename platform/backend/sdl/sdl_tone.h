#pragma once
// The PC speaker through the host's sound: a square wave of the asked
// frequency. Opened on the first tone; where the host has no sound device
// tones are silently left out.

#include <SDL.h>

#include <atomic>

#include "text/sound.h"

namespace backend {

class SdlTone final : public crt::ToneOutput {
 public:
  ~SdlTone() override;
  void tone(unsigned hz) override;
  void silence() override;

 private:
  static void fill(void* self, Uint8* stream, int bytes);
  bool open();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  int rate_ = 44100;
  std::atomic<unsigned> hz_{0};
  double phase_ = 0;  // in periods, used by the audio thread only
};

}  // namespace backend
