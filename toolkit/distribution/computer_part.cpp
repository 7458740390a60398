/*
 * Turns computer numbers into directory parts and text into numbers; a result of 0 also means
 * unreadable text.
 */
#include "toolkit/distribution/computer_part.h"

#include "core/strings.h"

namespace tiva {

std::string ComputerPart(int n) {
  return (n < 10 ? "0" : "") + rtl::Str(n);
}

int16 ComputerNumber(std::string_view text) {
  int16 n = 0;
  int code = 0;
  rtl::Val(text, n, code);
  return code == 0 ? n : 0;
}

}  // namespace tiva
