// quiz_writer SOURCE [TEST_FILE]: makes the quiz's test file (by default
// "Test.tst" in the current directory) from a readable source of questions
// (see quiz_source.h), in UTF-8 or in code page 866. Any fault in the source is reported with
// its file and line, and then no test file is written. The usage names the
// tool as it was called: installed, it is tiva-quiz-writer.

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/cp866.h"
#include "dos/bounded_file.h"
#include "dos/text_encoding.h"
#include "quiz_file.h"
#include "quiz_source.h"
#include "replace_file.h"

namespace {

// The most a source holds: 25 questions of four texts of 255 letters (three
// bytes each at most in UTF-8), with room for comments.
constexpr std::size_t kSourceMost = 256 * 1024;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    const std::string name =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "quiz_writer";
    std::fprintf(stderr, "usage: %s SOURCE [TEST_FILE]\n", name.c_str());
    return 2;
  }
  const std::string source_name = argv[1];
  const std::string test_name = argc == 3 ? argv[2] : quiz::kTestFileName;

  const dos::BoundedRead read = dos::ReadAtMost(source_name, kSourceMost);
  if (read.error != 0) {
    std::fprintf(stderr, "%s: %s\n", source_name.c_str(),
                 read.error == dos::kRefusedFile ? read.refusal.c_str() : "cannot be read");
    return 1;
  }
  // A source saved in code page 866 is read as such; the parser takes UTF-8.
  const bool in_cp866 = dos::DecodeEditedText(read.bytes).encoding == dos::TextEncoding::kCp866;
  const quiz::ParsedSource parsed =
      quiz::ParseQuizSource(in_cp866 ? rtl::to_utf8(read.bytes) : read.bytes);
  for (const auto& error : parsed.errors) {
    if (error.line > 0)
      std::fprintf(stderr, "%s:%d: %s\n", source_name.c_str(), error.line, error.message.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", source_name.c_str(), error.message.c_str());
  }
  if (!parsed.errors.empty()) {
    std::fprintf(stderr, "%s: not written\n", test_name.c_str());
    return 1;
  }

  const auto bytes = quiz::EncodeTestFile(parsed.test);
  const std::string failure = ReplaceFile(test_name, bytes);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: cannot be written: %s\n", test_name.c_str(), failure.c_str());
    return 1;
  }
  return 0;
}
