/*
 * Sets which key a close of the window is read as; the guard puts the previous one back.
 */
#include "toolkit/window_close.h"

namespace tiva {

void TakeWindowCloseAsEsc() {
  crt::SetCloseKey(crt::Key{crt::key::kEsc, 0});
}

ExitQuestionOnClose::ExitQuestionOnClose()
    : previous_(crt::SetCloseKey(crt::Key{0, crt::key::kF10})) {}

ExitQuestionOnClose::~ExitQuestionOnClose() {
  crt::SetCloseKey(previous_);
}

}  // namespace tiva
