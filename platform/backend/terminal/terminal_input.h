#pragma once
// Keys typed on the terminal of standard input, read raw and decoded as
// they come. They go into the type-ahead queue as it has room; what does
// not fit yet waits here, as keys wait in the terminal's own buffer, so a
// line pasted at once arrives whole.

#include <chrono>
#include <deque>

#include "backend/terminal/host_io.h"
#include "backend/terminal/terminal_key_decoder.h"

namespace crt {

class TerminalInput : public HostInput {
 public:
  explicit TerminalInput(int fd);
  Result pump(int timeout_ms) override;
  bool typed_by_person() const override { return true; }

 private:
  // Keys typed before the program took the terminal went through its line
  // rules, which turned Enter into a line feed: they are read at once, each
  // line feed as the Enter it was.
  void read_typed_ahead();
  void read_waiting();
  void push(const std::vector<Key>& keys);
  void release_held();

  int fd_;
  bool ended_ = false;
  TerminalKeyDecoder decoder_;
  std::deque<Key> held_;  // decoded, not yet in the queue
  std::chrono::steady_clock::time_point pending_since_;
};

}  // namespace crt
