#pragma once
// Runs a built program of the kit as a user would from a pipe: in a folder
// of its own, with the given text as standard input, and collects what it
// wrote and how it ended.

#include <filesystem>
#include <string>
#include <string_view>

namespace samples_test {

struct ProgramRun {
  std::string out;     // standard output
  std::string err;     // standard error
  int exit_code = -1;  // -1 when the program did not exit by itself
};

// A fresh empty folder, removed with the object.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  bool has(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Runs bin/<program> in `folder` with `input` as standard input. A program
// still running after ten seconds is killed (exit_code stays -1).
ProgramRun run_program(std::string_view program, const Folder& folder, std::string_view input);

// CP866 bytes of UTF-8 text, for files the programs read and write.
std::string cp866(std::string_view utf8);

}  // namespace samples_test
