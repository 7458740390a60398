// tiva-classroom's edit of an existing tiva.cfg or tiva_usr.cfg
// (tools/classroom): read in its encoding, one setting set, written back in
// that encoding. Read again, the file holds the value set.
#include <cstdint>

#include "dos_text.h"
#include "failure.h"
#include "laid_out_files.h"
#include "setting_lines.h"
#include "support/fuzz_support.h"
#include "text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("tiva.cfg", kit_fuzz::Text(data, size));
  try {
    const classroom::EditedFile read = classroom::ReadEditedFile("tiva.cfg");
    std::vector<std::string> lines = bank::split_dos_lines(read.cp866);
    classroom::SetSetting(lines, "USERKOL", "12");
    classroom::WriteEditedFile("tiva.cfg", {classroom::JoinLines(lines, "\r\n"), read.encoding});
    const classroom::EditedFile again = classroom::ReadEditedFile("tiva.cfg");
    const auto value = classroom::SettingValue(bank::split_dos_lines(again.cp866), "USERKOL");
    if (!value || *value != "12") __builtin_trap();
  } catch (const classroom::Failure&) {
  }
  return 0;
}
