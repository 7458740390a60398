// The quiz's test file Test.tst (samples/quiz/quiz_file.h).
#include "quiz_file.h"

#include <cstdint>

#include "support/fuzz_support.h"

// Loads the input as the test file without checking the questions; a program end inside
// EndsProgram still returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write(quiz::kTestFileName, kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([] { quiz::LoadTestFile(); });
  return 0;
}
