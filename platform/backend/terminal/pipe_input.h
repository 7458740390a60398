#pragma once
// Keys read from standard input when it is not a terminal (a pipe or a
// file), as the text comes. They go into the queue one at a time, when
// it is empty, so emptying the keyboard buffer drops at most the key that
// the program was shown; the rest wait here.

#include <deque>

#include "backend/terminal/host_io.h"
#include "backend/terminal/pipe_key_decoder.h"

namespace crt {

class PipeInput : public HostInput {
 public:
  explicit PipeInput(int fd) : fd_(fd) {}
  Result pump(int timeout_ms) override;
  bool typed_by_person() const override { return false; }

 private:
  void read_some();

  int fd_;
  bool ended_ = false;
  PipeKeyDecoder decoder_;
  std::deque<Key> keys_;
};

}  // namespace crt
