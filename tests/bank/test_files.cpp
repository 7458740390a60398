/*
 * Gives tests a scratch directory, puts files into it byte for byte and runs commands there. Each
 * directory made is noted in one process-wide list, whose destructor removes them all at normal
 * exit. The sample problem is built from the bank's own headings, so it follows the source format
 * the builder reads.
 */
#include "test_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "topic.h"

namespace bank_test {

namespace {
// Removes the directories this process made when the tests end.
struct MadeDirectories {
  std::vector<std::filesystem::path> paths;
  ~MadeDirectories() {
    // The overload with an error code does not throw, so one directory that cannot be removed does
    // not stop the rest.
    std::error_code ignored;
    for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
  }
};
MadeDirectories made;
}  // namespace

std::filesystem::path fresh_directory(const std::string& name) {
  // Tests run in parallel processes; each gets directories of its own.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("bank_tests_" + std::to_string(::getpid()) + "_" + name);
  // Asking again for the same name in one process empties the directory.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  made.paths.push_back(dir);
  return dir;
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Yields 17 lines: the name, two for the level and two for each of the seven sections.
std::string problem_source(const std::string& name) {
  const std::array<const char*, bank::kSectionCount> lines = {"Найти сумму чисел.",
                                                              "Складываем.",
                                                              "S := A + B.",
                                                              "10 PRINT 2 + 3",
                                                              "begin WriteLn(2 + 3) end.",
                                                              "нет",
                                                              "5"};
  std::string out = name + "\n" + std::string(bank::kLevelHeading) + "\n2\n";
  for (int s = 0; s < bank::kSectionCount; ++s)
    out += std::string(bank::kHeadings[s]) + "\n" + lines[s] + "\n";
  return out;
}

RunResult run(const std::string& command, const std::filesystem::path& dir) {
  const std::string line = "cd '" + dir.string() + "' && " + command + " 2>&1";
  FILE* pipe = popen(line.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  // Reads to the end of output before pclose, so a command with much output cannot block on a full
  // pipe.
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // A command shell ended by a signal has no exit code and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string builder_path() {
  return std::string(KIT_BIN_DIR) + "/bank_builder";
}

}  // namespace bank_test
