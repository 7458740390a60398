#pragma once
// Keys typed on the terminal of standard input, read raw and decoded as
// they come. Everything typed goes into the queue at once, as a person
// types ahead; past 15 waiting keys the rest are lost, as on the PC.

#include <chrono>

#include "backend/terminal/host_io.h"
#include "backend/terminal/terminal_key_decoder.h"

namespace crt {

class TerminalInput : public HostInput {
 public:
  explicit TerminalInput(int fd);
  Result pump(int timeout_ms) override;
  bool typed_by_person() const override { return true; }

 private:
  void read_waiting();
  void push(const std::vector<Key>& keys);

  int fd_;
  bool ended_ = false;
  TerminalKeyDecoder decoder_;
  std::chrono::steady_clock::time_point pending_since_;
};

}  // namespace crt
