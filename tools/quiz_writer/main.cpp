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

  const std::optional<std::string> text = ReadWholeFile(source_name);
  if (!text) {
    std::fprintf(stderr, "%s: cannot be read\n", source_name.c_str());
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
