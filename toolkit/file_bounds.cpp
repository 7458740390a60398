/*
 * Turns the refusal recorded in a text file object into a one-line message that starts with the
 * file's name.
 */
#include "toolkit/file_bounds.h"

#include "core/cp866.h"
#include "core/strings.h"

namespace tiva {

using namespace rtl::literals;

std::string RefusalMessage(const dos::TextFile& file) {
  switch (file.refusal_kind()) {
    case dos::Refusal::kForeignLetter:
      return std::string(file.name())
          .append(", стр."_cp)
          .append(rtl::Str(file.refusal_line()))
          .append(": буква не из кодовой страницы 866"_cp);
    case dos::Refusal::kNotRegular:
      return std::string(file.name()).append(": это не файл"_cp);
    case dos::Refusal::kTooLarge:
    // kNone also ends in the size message, so call this only after an opening was refused.
    case dos::Refusal::kNone:
      break;
  }
  return std::string(file.name()).append(": файл слишком велик"_cp);
}

}  // namespace tiva
