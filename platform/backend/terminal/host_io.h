#pragma once
// The two halves of the host's console: where keys come from (standard
// input as a terminal or as a pipe) and where the screen goes (standard
// output as a terminal or as a pipe). Each half is chosen on its own, so
// that `prog < keys.txt` still draws on the terminal and `prog | less`
// still reads the keyboard.

#include <string_view>

namespace crt {

class HostInput {
 public:
  enum class Result {
    kKey,          // a key is in the queue
    kTimeout,      // none arrived in the time given
    kEnded,        // the input has ended and no key is left
    kInterrupted,  // a signal came; the caller looks at the screen and waits again
  };
  virtual ~HostInput() = default;
  // Moves waiting input into the key queue; waits up to timeout_ms (−1:
  // without end) when no key is there.
  virtual Result pump(int timeout_ms) = 0;
  // Whether a person types the keys (they are echoed then).
  virtual bool typed_by_person() const = 0;
};

class HostOutput {
 public:
  virtual ~HostOutput() = default;
  virtual void text_written(std::string_view bytes) = 0;
  virtual void screen_changed() {}
  // Brings the host up to date before the program waits.
  virtual void present() = 0;
  // The program has ended and the terminal is itself again.
  virtual void ended() {}
};

}  // namespace crt
