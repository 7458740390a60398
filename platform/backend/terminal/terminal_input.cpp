/*
 * Reads raw bytes from the terminal, decodes them and passes the keys through a holding list into
 * the type-ahead queue. Each round of pump() first moves held keys, then reads what waits, then
 * settles an escape sequence that has taken too long, and only then decides whether to sleep. The
 * sleep ends at the caller's deadline or the sequence's, whichever is nearer.
 */
#include "backend/terminal/terminal_input.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "backend/terminal/terminal_guard.h"

namespace crt {
namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of an escape sequence may take before a lone ESC
// counts as the Esc key.
constexpr auto kSequenceWait = std::chrono::milliseconds(50);

// Rounded up: 0.3 ms left gives 1, so 0 means the time has really come and the poll does not spin.
int MsUntil(Clock::time_point t) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(t - Clock::now()).count();
  return ms > 0 ? static_cast<int>(ms) : 0;
}

}  // namespace

TerminalInput::TerminalInput(int fd) : fd_(fd) {
  terminal_guard::EnterRawMode(fd);
  read_typed_ahead();
}

void TerminalInput::read_typed_ahead() {
  int waiting = 0;
  if (::ioctl(fd_, FIONREAD, &waiting) != 0 || waiting <= 0) return;
  std::string typed(static_cast<std::size_t>(waiting), '\0');
  const ssize_t got = ::read(fd_, typed.data(), typed.size());
  if (got <= 0) return;
  typed.resize(static_cast<std::size_t>(got));
  std::replace(typed.begin(), typed.end(), '\n', '\r');
  std::vector<Key> keys;
  decoder_.feed(typed, keys);
  push(keys);
}

void TerminalInput::push(const std::vector<Key>& keys) {
  held_.insert(held_.end(), keys.begin(), keys.end());
  release_held();
}

// Stops at the first key the queue refuses and keeps it in front, so the typing order holds.
void TerminalInput::release_held() {
  while (!held_.empty() && PushKey(held_.front())) held_.pop_front();
}

void TerminalInput::read_waiting() {
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    // In raw mode an empty read returns 0, just like a hang-up, so nothing is read unless poll
    // reports something.
    if (::poll(&p, 1, 0) <= 0) return;
    char block[256];
    const ssize_t got = ::read(fd_, block, sizeof block);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0) {  // the terminal hung up
      ended_ = true;
      return;
    }
    const bool was_pending = decoder_.pending();
    std::vector<Key> keys;
    decoder_.feed(std::string_view(block, static_cast<std::size_t>(got)), keys);
    push(keys);
    // The wait counts from when the sequence was first seen incomplete; further bytes of it do not
    // restart the time.
    if (decoder_.pending() && !was_pending) pending_since_ = Clock::now();
  }
}

HostInput::Result TerminalInput::pump(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  for (;;) {
    release_held();
    read_waiting();
    if (decoder_.pending() && Clock::now() - pending_since_ >= kSequenceWait) {
      std::vector<Key> keys;
      decoder_.flush(keys);
      push(keys);
    }
    if (QueuedKeys() > 0) return Result::kKey;
    // Checked after the queue, so keys read before the hang-up are still delivered.
    if (ended_) return Result::kEnded;
    int wait_ms = timeout_ms < 0 ? -1 : MsUntil(deadline);
    if (wait_ms == 0) return Result::kTimeout;
    if (decoder_.pending()) {
      const int rest_ms = MsUntil(pending_since_ + kSequenceWait);
      // With an ESC read 20 ms ago, a wait of 200 ms or without end becomes 30 ms, after which the
      // flush above yields Esc.
      if (wait_ms < 0 || rest_ms < wait_ms) wait_ms = rest_ms;
    }
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, wait_ms) < 0 && errno == EINTR) return Result::kInterrupted;
  }
}

}  // namespace crt
