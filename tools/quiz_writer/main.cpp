// quiz_writer SOURCE [TEST_FILE]: makes the quiz's test file (by default
// "Test.tst" in the current directory) from a readable UTF-8 source of
// questions (see quiz_source.h). Any fault in the source is reported with
// its file and line, and then no test file is written. The usage names the
// tool as it was called: installed, it is tiva-quiz-writer.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "quiz_file.h"
#include "quiz_source.h"
#include "replace_file.h"
#include "translated.h"

namespace {

// The whole file, or nothing when it cannot be opened or read (an empty
// file is read as an empty text).
std::optional<std::string> ReadWholeFile(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    text.append(block, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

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
    std::fputs(catalogue::tr("Makes the quiz's test file TEST_FILE (by default Test.tst in the\n"
                             "current folder) from SOURCE, a UTF-8 text of questions. How the\n"
                             "questions are written: see tiva-quiz-writer(1).\n"),
               stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::fputs(Usage(called).c_str(), stderr);
    return 2;
  }
  const std::string source_name = argv[1];
  const std::string test_name = argc == 3 ? argv[2] : quiz::kTestFileName;

  const std::optional<std::string> text = ReadWholeFile(source_name);
  if (!text) {
    std::fprintf(stderr, "%s\n", Say("%s: cannot be read", source_name).c_str());
    return 1;
  }

  const quiz::ParsedSource parsed = quiz::ParseQuizSource(*text);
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
