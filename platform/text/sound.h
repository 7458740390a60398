#pragma once
// Where Sound and NoSound go: a tone generator the backend supplies when a
// sound device exists. Without one they do nothing, never an error.

namespace crt {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  virtual void tone(unsigned hz) = 0;
  virtual void silence() = 0;
};

void SetToneOutput(ToneOutput* output);

// The tone output Sound and NoSound start with, supplied by the backend:
// the host's sound, or nullptr where tones stay silent.
ToneOutput* StartToneOutput();

}  // namespace crt
