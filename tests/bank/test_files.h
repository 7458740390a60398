#pragma once
// Small helpers of the bank tests: fresh temporary directories,
// whole files written and read as bytes, the builder run as a program.

#include <filesystem>
#include <string>
#include <vector>

namespace bank_test {

std::filesystem::path fresh_directory(const std::string& name);
void write_file(const std::filesystem::path& path, const std::string& content);
std::string read_file(const std::filesystem::path& path);

// A problem file in the source format with the given name, level 2 and
// one line per section ("statement", "method", ...), for cases that
// change one part.
std::string problem_source(const std::string& name);

struct RunResult {
  int exit_code;
  std::string output;  // standard output and standard error together
};
// Runs a command line through the shell from directory dir.
RunResult run(const std::string& command, const std::filesystem::path& dir = ".");

std::string builder_path();

}  // namespace bank_test
