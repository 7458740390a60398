#pragma once
// Helpers of the tiva-classroom tests: the tool run with a home folder of
// the test's own (its settings and data files), the kit's data as the
// build lays it out, whole folders compared before and after, and DOS text.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/run_program.h"

namespace classroom_test {

namespace fs = std::filesystem;

// The kit's data beside the build's programs.
inline fs::path KitData() {
  return (fs::path(KIT_BIN_DIR) / "../share/classroom-kit").lexically_normal();
}

inline std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A UTF-8 text as the classroom's files hold it: CP866, CR LF.
inline std::string Dos(std::string_view utf8) {
  std::string dos;
  for (char c : rtl::to_cp866(utf8)) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

// The user's settings and data live in `home`; `tool` is the build's
// tiva-classroom unless another copy is given.
inline kit_test::Ran RunClassroom(const std::vector<std::string>& args, const fs::path& home,
                                  std::vector<std::pair<std::string, std::string>> env = {},
                                  const std::string& tool = kit_test::BinPath("tiva-classroom")) {
  kit_test::RunOptions options;
  options.dir = home;
  options.env = {{"HOME", home.string()},
                 {"XDG_CONFIG_HOME", (home / ".config").string()},
                 {"XDG_DATA_HOME", (home / ".local/share").string()}};
  options.env.insert(options.env.end(), env.begin(), env.end());
  return kit_test::RunProgram(tool, args, options);
}

inline std::string UserSettings(const fs::path& home, const std::string& name) {
  return Read(home / ".config/classroom-kit" / name);
}

// Every file and folder below `root` with its content, to show that a
// refused command changed nothing.
inline std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).string();
    entries[name] = entry.is_directory() ? "<folder>" : Read(entry.path());
  }
  return entries;
}

}  // namespace classroom_test
