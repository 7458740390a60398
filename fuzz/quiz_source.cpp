// The quiz writer's source of questions (tools/quiz_writer/quiz_source.h):
// a source it accepts makes a test file that the quiz reads back to the
// same questions.
#include "quiz_source.h"

#include <cstdint>

#include "quiz_file.h"
#include "support/fuzz_support.h"

namespace {

bool SameQuestion(const quiz::Question& a, const quiz::Question& b) {
  if (a.text.view() != b.text.view() || a.key != b.key) return false;
  for (int i = 0; i < quiz::kAnswers; ++i)
    if (a.answers[i].view() != b.answers[i].view()) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quiz::ParsedSource parsed = quiz::ParseQuizSource(kit_fuzz::Text(data, size));
  if (!parsed.errors.empty()) return 0;
  const auto bytes = quiz::EncodeTestFile(parsed.test);
  kit_fuzz::ScratchDirectory scratch;
  scratch.write(quiz::kTestFileName,
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  quiz::TestFile read;
  if (kit_fuzz::EndsProgram([&] { read = quiz::LoadTestFile(); })) __builtin_trap();
  if (read.count != parsed.test.count || read.key_mode != parsed.test.key_mode) __builtin_trap();
  for (int s = 0; s < read.count; ++s)
    if (!SameQuestion(read.slots[s], parsed.test.slots[s])) __builtin_trap();
  return 0;
}
