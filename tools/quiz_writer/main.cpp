// quiz_writer SOURCE [TEST_FILE]: makes the quiz's test file (by default
// "Test.tst" in the current directory) from a readable source of questions
// (see quiz_source.h), in UTF-8 or in code page 866. Any fault in the source is reported with
// its file and line, and then no test file is written. The usage names the
// tool as it was called: installed, it is tiva-quiz-writer.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/cp866.h"
#include "dos/bounded_file.h"
#include "dos/text_encoding.h"
#include "quiz_file.h"
#include "quiz_source.h"
#include "replace_file.h"
#include "translated.h"

namespace {

// The most a source holds: 25 questions of four texts of 255 letters (three
// bytes each at most in UTF-8), with room for comments.
constexpr std::size_t kSourceMost = 256 * 1024;

std::string Usage(const char* called) {
  return catalogue::Say("usage: %s SOURCE [TEST_FILE]\n",
                        std::filesystem::path(called).filename().string());
}

}  // namespace

int main(int argc, char** argv) {
  using catalogue::Say;
  const char* called = argc > 0 ? argv[0] : "quiz_writer";
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(Usage(called).c_str(), stdout);
    std::fputs(
        catalogue::tr("Makes the quiz's test file TEST_FILE (by default Test.tst in the\n"
                      "current folder) from SOURCE, a text of questions in UTF-8 or in code\n"
                      "page 866. How the questions are written: see tiva-quiz-writer(1).\n"),
        stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::fputs(Usage(called).c_str(), stderr);
    return 2;
  }
  const std::string source_name = argv[1];
  const std::string test_name = argc == 3 ? argv[2] : quiz::kTestFileName;

  const dos::BoundedRead read = dos::ReadAtMost(source_name, kSourceMost);
  if (read.error != 0) {
    std::fprintf(stderr, "%s\n",
                 (read.error == dos::kRefusedFile ? source_name + ": " + read.refusal
                                                  : Say("%s: cannot be read", source_name))
                     .c_str());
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
    std::fprintf(stderr, "%s\n", Say("%s: not written", test_name).c_str());
    return 1;
  }

  const auto bytes = quiz::EncodeTestFile(parsed.test);
  const std::string failure = ReplaceFile(test_name, bytes);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", Say("%s: cannot be written: %s", test_name, failure).c_str());
    return 1;
  }
  return 0;
}
