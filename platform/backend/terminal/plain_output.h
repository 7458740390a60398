#pragma once
// The screen when standard output is not a terminal: only the text is
// written, as UTF-8, so that output can be piped and compared. Line ends
// become LF; CR, Backspace and Bell, which only move the cursor or sound,
// are left out; no control sequence is ever written.

#include <cstdio>

#include "backend/terminal/host_io.h"

namespace crt {

class PlainOutput : public HostOutput {
 public:
  explicit PlainOutput(std::FILE* out) : out_(out) {}
  void text_written(std::string_view bytes) override;
  void present() override { std::fflush(out_); }

 private:
  std::FILE* out_;
};

}  // namespace crt
