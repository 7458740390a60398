// The entry of the student group's number, which names the group's files.
// However it ends, the subgroup question comes next; Esc and Home in the
// mouse edition keep the number the group had.
// The screen sets the next one itself, below; the menus' transitions are
// the chooser's table in toolkit/chooser/transitions.cpp.

#include <cstdint>

#include "console/number_entry.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

// The first word of a typed line, after any blanks, as the group number;
// a number beyond 16 bits keeps its lower bits, as the line input of the
// page number does.
bool TakeGroupLine(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const std::size_t end = line.find(' ', start);
  int code = 0;
  const long long value =
      rtl::ValRange(line.substr(start, end - start), INT64_MIN, INT64_MAX, code);
  if (code != 0) return false;
  state.Num_of_Group = static_cast<int16>(static_cast<std::uint16_t>(value & 0xFFFF));
  return true;
}

bool TakeGroupField(std::string_view text) {
  int16 group = 0;
  int code = 0;
  rtl::Val(text, group, code);
  if (code != 0) return false;
  state.Num_of_Group = group;
  return true;
}

}  // namespace

void m16_tiv() {
  RunNumberEntry({"Задайте числом"_cp, "номер группы учащихся"_cp, TakeGroupLine, TakeGroupField});
  state.NumProc = kSubgroupFileScreen;
}

}  // namespace tiva
