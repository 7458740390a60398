#pragma once
// Closing the window from the window manager, in the console and the
// student viewer: it never ends the program at once, so a misclick loses
// nothing. It is read as a key of the screen it reaches: F10, which asks
// the exit question, on the screens where F10 does so (while an
// ExitQuestionOnClose is in force); Esc everywhere else, which leaves the
// screen or does nothing where Esc does nothing.

#include <optional>

#include "text/keyboard.h"

namespace tiva {

// From now on a close of the window is read as Esc.
void TakeWindowCloseAsEsc();

// While it lives, a close of the window is read as F10.
class ExitQuestionOnClose {
 public:
  ExitQuestionOnClose();
  ~ExitQuestionOnClose();
  ExitQuestionOnClose(const ExitQuestionOnClose&) = delete;
  ExitQuestionOnClose& operator=(const ExitQuestionOnClose&) = delete;

 private:
  std::optional<crt::Key> previous_;
};

}  // namespace tiva
