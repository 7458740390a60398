// The drives files and their precedence: the environment over the user's
// file over the machine's, letter by letter; and a real program that finds
// its drive in the user's file alone.
#include "dos/drive_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// What a settings file read as: "NAME=VALUE@LINE" each, or "fault: ...".
std::string Described(const dos::SettingsFile& read, const fs::path& dir) {
  if (!read.fault.empty()) {
    std::string fault = read.fault;
    fault.replace(0, dir.string().size() + 1, "");  // the scratch folder is no part of the case
    return "fault: " + fault;
  }
  std::string text;
  for (const auto& s : read.settings)
    text += (text.empty() ? "" : " ") + s.name + "=" + s.value + "@" + std::to_string(s.line);
  return text;
}

// Drive F as the two drives files `user` and `machine`, written into
// `dir`, and the variable TIVA_DRIVE_F (nullptr: not set) map it.
dos::DriveMapping MapDriveF(const kit_test::ScratchDir& dir, const char* variable, const char* user,
                            const char* machine) {
  dir.write("user.conf", user);
  dir.write("machine.conf", machine);
  return dos::MapDrive('F', variable, dos::ReadSettingsFile(dir.path() / "user.conf"),
                       dos::ReadSettingsFile(dir.path() / "machine.conf"));
}

TEST(SettingsFile, ReadsOneSettingALine) {
  const struct {
    const char* content;
    const char* read;
  } cases[] = {
      {"F=/srv/class\n", "F=/srv/class@1"},
      {"  f = /srv/my class \t\r\n", "f=/srv/my class@1"},  // blanks inside a value stay
      {"# drives\n\n   \nG=/g\nH=/h", "G=/g@4 H=/h@5"},     // the last line needs no line end
      {"F=\n", "F=@1"},
      {"F=/a=b\n", "F=/a=b@1"},  // the first "=" divides
      {"", ""},
      {"F=/f\nF /srv\n", "fault: drives.conf:2: expected NAME=VALUE, not \"F /srv\""},
      {"=/srv\n", "fault: drives.conf:1: expected NAME=VALUE, not \"=/srv\""},
  };
  kit_test::ScratchDir dir;
  for (const auto& c : cases) {
    dir.write("drives.conf", c.content);
    EXPECT_EQ(Described(dos::ReadSettingsFile(dir.path() / "drives.conf"), dir.path()), c.read)
        << c.content;
  }
  EXPECT_EQ(Described(dos::ReadSettingsFile(dir.path() / "none.conf"), dir.path()), "");
}

TEST(SettingsFile, UserFileIsInTheXdgConfigurationFolder) {
  const struct {
    const char* xdg_config_home;  // nullptr: not set
    const char* home;
    const char* file;
  } cases[] = {
      {"/x/config", "/home/u", "/x/config/classroom-kit/drives.conf"},
      {nullptr, "/home/u", "/home/u/.config/classroom-kit/drives.conf"},
      {"", "/home/u", "/home/u/.config/classroom-kit/drives.conf"},
      {"relative", "/home/u", "/home/u/.config/classroom-kit/drives.conf"},
      {nullptr, nullptr, ""},
  };
  const std::string saved_xdg = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  const std::string saved_home = getenv("HOME") ? getenv("HOME") : "";
  for (const auto& c : cases) {
    c.xdg_config_home ? setenv("XDG_CONFIG_HOME", c.xdg_config_home, 1)
                      : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(dos::UserSettingsFile("drives.conf").string(), c.file);
  }
  saved_xdg.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
  setenv("HOME", saved_home.c_str(), 1);
  EXPECT_EQ(dos::SystemSettingsFile("drives.conf").string(), "/etc/classroom-kit/drives.conf");
}

TEST(DriveSettings, EnvironmentOverUserFileOverMachineFile) {
  const struct {
    const char* variable;  // TIVA_DRIVE_F; nullptr: not set
    const char* user;
    const char* machine;
    const char* folder;  // of drive F, "-" for none, or the fault
  } cases[] = {
      {"/env", "F=/user\n", "F=/machine\n", "/env"},
      {"/env", "F=relative\n", "bad", "/env"},  // files that do not decide are not read
      {"", "F=/user\n", "F=/machine\n", "-"},   // set but empty: F is not mapped
      {nullptr, "F=/user\n", "F=/machine\n", "/user"},
      {nullptr, "f=/user\n", "", "/user"},
      {nullptr, "F=/first\nF=/second\n", "", "/second"},
      {nullptr, "G=/user-g\n", "F=/machine\n", "/machine"},  // letter by letter
      {nullptr, "", "F=/machine\n", "/machine"},
      {nullptr, "G=/g\n", "", "-"},
      {nullptr, "F=/user\n", "F /machine\n", "/user"},
      {nullptr, "G=/g\n", "F /machine\n",
       "machine.conf:1: expected NAME=VALUE, not \"F /machine\""},
      {nullptr, "F=relative\n", "F=/machine\n",
       "user.conf:1: drive F: needs a folder from the root (/...), not \"relative\""},
      {nullptr, "F=\n", "", "user.conf:1: drive F: needs a folder from the root (/...), not \"\""},
      {nullptr, "G=/g\nDRIVE=/d\nF=/f\n", "",
       "user.conf:2: \"DRIVE\" is not a drive letter (F=/srv/classroom)"},
      {nullptr, "1=/d\n", "", "user.conf:1: \"1\" is not a drive letter (F=/srv/classroom)"},
  };
  kit_test::ScratchDir dir;
  for (const auto& c : cases) {
    const auto mapping = MapDriveF(dir, c.variable, c.user, c.machine);
    std::string got = mapping.folder.value_or("-");
    if (!mapping.fault.empty()) got = mapping.fault.substr(dir.path().string().size() + 1);
    EXPECT_EQ(got, c.folder) << (c.variable ? c.variable : "unset") << " | " << c.user << " | "
                             << c.machine;
  }
}

// When the user's drives file decides a drive that the machine's maps to
// another folder, the mapping says which file wins and where both stand.
TEST(DriveSettings, TellsWhenTheUsersFileOverridesTheMachines) {
  const struct {
    const char* variable;
    const char* user;
    const char* machine;
    const char* overridden;  // after the folder's name, "" for none
  } cases[] = {
      {nullptr, "# mine\nF=/home/t/room\n", "G=/g\nF=/srv/room\n",
       "drive F: is /home/t/room (/user.conf:2), not /srv/room (/machine.conf:2): the user's "
       "drives file wins over the machine's"},
      {nullptr, "F=/srv/room\n", "F=/srv/room\n", ""},
      {nullptr, "G=/home/t/room\n", "F=/srv/room\n", ""},
      {nullptr, "F=/home/t/room\n", "", ""},
      {nullptr, "F=/home/t/room\n", "F /srv/room\n", ""},  // a machine's file that cannot be used
      {"/env", "F=/home/t/room\n", "F=/srv/room\n", ""},
  };
  kit_test::ScratchDir dir;
  for (const auto& c : cases) {
    const auto mapping = MapDriveF(dir, c.variable, c.user, c.machine);
    std::string said = mapping.overridden;
    for (std::size_t at; (at = said.find(dir.path().string())) != std::string::npos;)
      said.erase(at, dir.path().string().size());
    EXPECT_EQ(said, c.overridden) << c.user << " | " << c.machine;
  }
}

// tiva_command copies from drive F:, which only the user's drives file
// maps; a drives file with a mistake stops it with the file and line.
TEST(DriveSettings, ProgramsFindTheirDrivesInTheUsersFile) {
  kit_test::ScratchDir dir;
  fs::create_directories(dir.path() / "config/classroom-kit");
  fs::create_directories(dir.path() / "share/PC03");
  fs::create_directories(dir.path() / "work");
  dir.write("share/PC03/v0.dan", "material\r\n");
  kit_test::RunOptions options;
  options.dir = dir.path() / "work";
  options.env = {{"XDG_CONFIG_HOME", (dir.path() / "config").string()}};
  const std::string command = kit_test::BinPath("tiva_command");

  dir.write("config/classroom-kit/drives.conf",
            "# the teacher's share\nF=" + (dir.path() / "share").string() + "\n");
  const auto copied = kit_test::RunProgram(command, {"/C", "copy", "F:\\PC03\\V0.DAN"}, options);
  EXPECT_EQ(copied.out, "Скопировано файлов: 1\n");
  EXPECT_EQ(dir.read("work/v0.dan"), "material\r\n");

  dir.write("config/classroom-kit/drives.conf", "F:/srv\n");
  const auto stopped = kit_test::RunProgram(command, {"/C", "copy", "F:\\PC03\\V0.DAN"}, options);
  EXPECT_EQ(stopped.exit_code, 1);
  EXPECT_EQ(stopped.err, (dir.path() / "config/classroom-kit/drives.conf").string() +
                             ":1: expected NAME=VALUE, not \"F:/srv\"\n");
}

}  // namespace
