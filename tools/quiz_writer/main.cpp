// quiz_writer SOURCE [TEST_FILE]: makes the quiz's test file (by default
// "Test.tst" in the current directory) from a readable UTF-8 source of
// questions (see quiz_source.h). Any fault in the source is reported with
// its file and line, and then no test file is written.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "quiz_file.h"
#include "quiz_source.h"
#include "replace_file.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: quiz_writer SOURCE [TEST_FILE]\n");
    return 2;
  }
  const std::string source_name = argv[1];
  const std::string test_name = argc == 3 ? argv[2] : quiz::kTestFileName;

  std::ifstream source(source_name, std::ios::binary);
  std::ostringstream text;
  if (!(text << source.rdbuf())) {
    std::fprintf(stderr, "%s: cannot be read\n", source_name.c_str());
    return 1;
  }

  const quiz::ParsedSource parsed = quiz::ParseQuizSource(text.str());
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
