// The set-up's record .tiva-classroom, read when tiva-classroom lays a
// classroom out again (tools/classroom/laid_out_files): a record it cannot
// use is a Failure with its name, and one it reads is saved as it read it.
#include <cstdint>

#include "failure.h"
#include "laid_out_files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write(".tiva-classroom", kit_fuzz::Text(data, size));
  try {
    const classroom::LaidOutFiles record(".");
    record.Save();
    const std::string saved = classroom::ReadWholeFile(".tiva-classroom");
    classroom::LaidOutFiles again(".");
    again.Save();
    if (classroom::ReadWholeFile(".tiva-classroom") != saved) __builtin_trap();
  } catch (const classroom::Failure&) {
  }
  return 0;
}
