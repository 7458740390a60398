/*
 * Forwards tones to one registered output, kept as a bare pointer that must stay valid until
 * replaced or cleared.
 */
#include "text/sound.h"

#include "text/crt.h"

namespace crt {
namespace {

ToneOutput*& Tones() {
  static ToneOutput* output = nullptr;
  return output;
}

}  // namespace

void SetToneOutput(ToneOutput* output) {
  Tones() = output;
}

void Sound(unsigned hz) {
  if (Tones() != nullptr) Tones()->tone(hz);
}

void NoSound() {
  if (Tones() != nullptr) Tones()->silence();
}

}  // namespace crt
