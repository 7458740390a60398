#pragma once
// Runs a program of the kit as a user would from a shell: in a directory of
// its own, with its keyboard input piped in and its screen and error output
// captured.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kit_test {

struct RunResult {
  std::string out;  // standard output: the screen, as UTF-8 text
  std::string err;  // standard error: runtime error reports
  int exit_code = -1;
};

// A fresh directory, removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Starts build/bin/<program> in `dir` with `input` as its standard input.
// The random generator is fixed and the clock virtual, so runs repeat and
// delays take no time; `env` adds or overrides settings.
RunResult RunProgram(const std::string& program, const std::filesystem::path& dir,
                     const std::string& input, const std::map<std::string, std::string>& env = {});

// Runs a tool of the kit with arguments, in `dir`, with no input.
RunResult RunTool(const std::string& tool, const std::filesystem::path& dir,
                  const std::vector<std::string>& args);

}  // namespace kit_test
