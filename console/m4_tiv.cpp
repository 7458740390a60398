// The entry of the first page number.
// A number goes on to the section-titles question and Home to the topic
// menu, below; Esc steps back as the chooser's table says (StepBack in
// toolkit/chooser/transitions.cpp).

#include <cstdint>

#include "console/number_entry.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

// Text to a page number; a number beyond 16 bits keeps its lower bits.
bool ToPageNumber(std::string_view text) {
  int code = 0;
  const long long value = rtl::ValRange(text, INT64_MIN, INT64_MAX, code);
  if (code != 0) return false;
  state.Num_Of_List = static_cast<int16>(static_cast<std::uint16_t>(value & 0xFFFF));
  return true;
}

}  // namespace

void m4_tiv() {
  const EntryEnd end = RunNumberEntry(
      {"Задайте числом номеp"_cp, "пеpвой нумеpуемой стpаницы"_cp, ToPageNumber, ToPageNumber});
  switch (end) {
    case EntryEnd::kNumber:
      state.NumProc = kSectionTitlesScreen;
      break;
    case EntryEnd::kHome:
      state.NumProc = kTopicsScreen;
      break;
    case EntryEnd::kEsc:
      state.NumProc = StepBack(kFirstPageNumberScreen);
      break;
  }
}

}  // namespace tiva
