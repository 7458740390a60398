/*
 * Reads a descriptor in blocks, decodes them into a list of its own, and polls for more only when
 * that list and the key queue are both empty.
 */
#include "backend/terminal/pipe_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace crt {

void PipeInput::read_some() {
  char block[4096];
  const ssize_t got = ::read(fd_, block, sizeof block);
  if (got < 0 && errno == EINTR) return;
  std::vector<Key> decoded;
  // End of input and a read error count alike; finish() may still yield a last key, so the
  // insertion below runs for both.
  if (got <= 0) {
    ended_ = true;
    decoder_.finish(decoded);
  } else {
    decoder_.feed(std::string_view(block, static_cast<std::size_t>(got)), decoded);
  }
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
}

HostInput::Result PipeInput::pump(int timeout_ms) {
  for (;;) {
    if (QueuedKeys() == 0 && !keys_.empty()) {
      PushKey(keys_.front());
      keys_.pop_front();
    }
    if (QueuedKeys() > 0) return Result::kKey;
    if (ended_) return Result::kEnded;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeout_ms);
    if (ready < 0) {
      if (errno == EINTR) return Result::kInterrupted;
      ended_ = true;
      continue;
    }
    if (ready == 0) return Result::kTimeout;
    if (p.revents & POLLNVAL) {
      ended_ = true;  // no standard input at all
      continue;
    }
    // A closed pipe may report only a hang-up, so it is read too, and the empty read marks the
    // end.
    read_some();
    // A read that brought no key yet (half a character) waits on as asked.
  }
}

}  // namespace crt
