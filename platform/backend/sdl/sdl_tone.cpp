#include "backend/sdl/sdl_tone.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace backend {
namespace {

constexpr std::int16_t kAmplitude = 4000;

// Whether the host has a sound device to open: a sound server's socket, or
// a playback device of the kernel, or a driver the user named for SDL.
// Without one, opening sound is not even tried: the attempt would only
// fill the terminal with the sound library's complaints.
bool host_has_sound() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    if (fs::exists(fs::path(runtime) / "pulse/native", error) ||
        fs::exists(fs::path(runtime) / "pipewire-0", error))
      return true;
  }
  for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

}  // namespace

SdlTone::~SdlTone() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlTone::open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (!host_has_sound() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlTone::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  return true;
}

void SdlTone::fill(void* self, Uint8* stream, int bytes) {
  auto& tone = *static_cast<SdlTone*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = bytes / static_cast<int>(sizeof(std::int16_t));
  const unsigned hz = tone.hz_.load();
  for (int i = 0; i < count; ++i) {
    if (hz == 0) {
      samples[i] = 0;
      continue;
    }
    tone.phase_ += static_cast<double>(hz) / tone.rate_;
    tone.phase_ -= std::floor(tone.phase_);
    samples[i] = tone.phase_ < 0.5 ? kAmplitude : -kAmplitude;
  }
}

void SdlTone::tone(unsigned hz) {
  if (!open()) return;
  hz_ = hz;
  SDL_PauseAudioDevice(device_, 0);
}

void SdlTone::silence() {
  hz_ = 0;
  if (device_) SDL_PauseAudioDevice(device_, 1);
}

}  // namespace backend
