#pragma once
// Where Sound and NoSound go: a tone generator the backend gives from below
// with SetToneOutput. Without one they do nothing, never an error.

namespace crt {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  virtual void tone(unsigned hz) = 0;
  virtual void silence() = 0;
};

void SetToneOutput(ToneOutput* output);

}  // namespace crt
