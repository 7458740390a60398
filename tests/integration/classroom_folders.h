#pragma once
// The folders of a lesson as the kit lays them out: the teacher's
// classroom folder (the console's files, the bank, the student computers'
// directories CLASS\PC00 ... CLASS\PC11) and a student computer's working
// folder with its tiva_usr.cfg; and the console run headless in the
// classroom folder, which it reaches as drive F:.

#include <filesystem>
#include <string>

#include "support/headless_run.h"
#include "support/run_program.h"

namespace kit_test {

inline std::string ComputerName(int n) {
  return (n < 10 ? "PC0" : "PC") + std::to_string(n);
}

// The teacher's classroom folder `room`, laid out by the classroom script
// that ./run lays out the demo classroom with.
inline Ran LayOutClassroom(const std::filesystem::path& room) {
  RunOptions options = WithEnv("KIT_BANK_DIR", KIT_BANK_DIR);
  return RunProgram(
      "/bin/bash", {std::string(KIT_SOURCE_DIR) + "/scripts/classroom.sh", room.string()}, options);
}

// The working folder `dir` of the viewer on computer `n`, whose
// tiva_usr.cfg names the computer's directory on drive F:.
inline void LayOutStudent(const std::filesystem::path& room, int n,
                          const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  std::string name = ComputerName(n);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::filesystem::copy_file(room / "students" / name / "tiva_usr.cfg", dir / "tiva_usr.cfg",
                             std::filesystem::copy_options::overwrite_existing);
}

// The console `tiva` in the classroom folder with the keys given.
inline Ran RunConsole(const std::filesystem::path& room, const std::string& keys,
                      const Settings& settings = {}) {
  Settings all = {{"TIVA_DRIVE_F", room.string()}};
  all.insert(all.end(), settings.begin(), settings.end());
  RunOptions options = HeadlessOptions(keys, room, "EGA", all);
  options.dir = room;
  return RunProgram(BinPath("tiva"), {}, options);
}

}  // namespace kit_test
