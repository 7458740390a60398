// The difficulty file of a student group (toolkit/distribution/group_files.h).
#include <cstdint>

#include "support/fuzz_support.h"
#include "toolkit/distribution/group_files.h"

// Stores the input as a1.sl and reads it back, trapping if more than 24 levels come out; a program
// end passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("a1.sl", kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([] {
    if (tiva::ReadDifficultyFile("a1.sl").levels.size() > 24) __builtin_trap();
  });
  return 0;
}
