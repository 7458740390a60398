// What tiva-classroom refuses: every wrong command line is told with what
// is wrong and changes nothing, and so is a settings file or a record it
// cannot read.
#include <gtest/gtest.h>

#include <algorithm>

#include "classroom_tool.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;

// Runs tiva-classroom commands that must fail and checks that each one gives its reason and leaves
// the home folder as it was. Each test starts in a fresh home where a classroom for three
// computers and a student's folder are already set up, so a refused command has real files it
// could spoil. Both tests go through refused(), which compares the home before and after and hands
// the run back for the exit code and message to be checked. A wrong command line, or a bad PATH in
// tiva.cfg, is expected to exit with 2; a drives.conf or a record that cannot be read, with 1.
class Refusals : public testing::Test {
 protected:
  // The order matters: the teacher's run creates room/CLASS with PC00 to PC02, which the student's
  // run then names as its share. ASSERT ends the set-up at the first failure, and the test body is
  // then not run.
  void SetUp() override {
    ASSERT_EQ(RunClassroom({"teacher", "room", "--computers", "3"}, home_.path()).exit_code, 0);
    ASSERT_EQ(RunClassroom({"student", "lesson", "--computer", "1", "--share", "room/CLASS"},
                           home_.path())
                  .exit_code,
              0);
    // A folder with a file in it but neither tiva.cfg nor tiva_usr.cfg, so that both the teacher
    // and the student command have to turn it down.
    Write(home_.path() / "mine/notes.txt", "my own");
    Write(home_.path() / "afile", "");
  }
  // Runs and checks that nothing below the home folder changed.
  kit_test::Ran refused(const std::vector<std::string>& args) {
    // Taken after the caller has damaged a file, so the damage is part of both snapshots and only
    // the command's own changes show. Names and contents are compared, not owners, permissions or
    // times.
    const auto before = Snapshot(home_.path());
    const auto ran = RunClassroom(args, home_.path());
    EXPECT_EQ(Snapshot(home_.path()), before) << args[0];
    return ran;
  }
  kit_test::ScratchDir home_;
};

TEST_F(Refusals, WrongCommandLinesChangeNothing) {
  // All cases run one after another in the same home, which works because each must leave it
  // unchanged. `said` may be any part of the error output, so a case gives just the words that
  // tell its reason.
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"teacher", "room"}, "--computers is missing"},
      {{"teacher", "room", "--computers", "0"},
       "--computers expects a whole number from 1 to 99, not \"0\""},
      {{"teacher", "room", "--computers", "12x"}, "from 1 to 99, not \"12x\""},
      {{"teacher", "room", "--computers"}, "--computers needs a value"},
      {{"teacher", "room", "--computers", "3", "--computers", "4"}, "--computers is given twice"},
      {{"teacher", "room", "--computers", "3", "--colour", "red"}, "unknown option --colour"},
      {{"teacher", "room", "other", "--computers", "3"},
       "one folder is expected, not also \"other\""},
      {{"teacher", "--computers", "3"}, "the folder is missing"},
      {{"teacher", "mine", "--computers", "3"}, "mine holds other files and no tiva.cfg"},
      {{"teacher", "afile", "--computers", "3"}, "afile is not a folder"},
      {{"teacher", "room", "--computers", "3", "--drive", "1"}, "--drive expects a drive letter"},
      {{"teacher", "room", "--computers", "3", "--author", "Школа — 5"},
       "--author: \"—\" is not a character of code page 866"},
      {{"teacher", "room", "--computers", "3", "--subject", "a\nb"},
       "--subject holds a line break"},
      {{"teacher", "room", "--computers", "3", "--time", "-1"}, "--time expects"},
      {{"teacher", "room", "--computers", "3", "--system", "--no-settings"},
       "--system and --no-settings exclude each other"},
      {{"teacher", "room", "--computers", "3", "--example-group=yes"},
       "--example-group takes no value"},
      {{"teacher", "room", "--computers", "3", "--share-name", "my share"}, "--share-name expects"},
      {{"teacher", "room", "--computers", "3", "--network", "10.0.0.0/8 *"}, "--network expects"},
      // smbd would serve another folder than the classroom's.
      {{"teacher", "k%U", "--computers", "3"},
       "k%U/CLASS cannot be shared with Samba: the path holds \"%\", which Samba replaces"},
      {{"teacher", "k\x01x", "--computers", "3"}, "the path holds a control character"},
      {{"student", "lesson", "--computer", "1"}, "--share is missing"},
      {{"student", "lesson", "--computer", "1", "--share", "//teacher"},
       "--share expects the teacher's share as //TEACHER/SHARE"},
      {{"student", "lesson", "--computer", "1", "--share", "//teacher/a b"},
       "not \"//teacher/a b\""},
      {{"student", "lesson", "--computer", "1", "--share", "//teacher/class", "--no-settings"},
       "--share //TEACHER/SHARE mounts the share for this user at each login"},
      {{"student", "lesson", "--share", "room/CLASS"}, "--computer is missing"},
      {{"student", "lesson", "--computer", "100", "--share", "room/CLASS"}, "from 0 to 99"},
      {{"student", "lesson", "--computer", "1", "--share", "nowhere"}, "nowhere is not a folder"},
      {{"student", "lesson", "--computer", "7", "--share", "room/CLASS"},
       "has no folder for computer 07 (PC07); is the teacher's share mounted there?"},
      {{"student", "lesson", "--computer", "1", "--share", "room"}, "it holds CLASS: is the share"},
      {{"student", "mine", "--computer", "1", "--share", "room/CLASS"},
       "mine holds other files and no tiva_usr.cfg"},
      {{"student", "room", "--computer", "1", "--share", "room/CLASS"},
       "room holds other files and no tiva_usr.cfg"},
      {{"start"}, "start expects one program: tiva, tiva_m or tiva_usr"},
      {{"start", "tiva", "now"}, "start expects one program"},
      {{"start", "/bin/sh"}, "start expects one program"},
      {{"sample", "../../bin/sh"}, "sample expects the name of one sample program: arrangements,"},
      {{"mount", "now"}, "mount takes no more than --foreground"},
      {{"lesson"}, "unknown command \"lesson\""},
  };
  for (const auto& c : cases) {
    const auto ran = refused(c.args);
    EXPECT_EQ(ran.exit_code, 2) << c.said;
    EXPECT_NE(ran.err.find(c.said), std::string::npos) << ran.err;
  }
}

TEST_F(Refusals, UnreadableSettingsOrRecordChangeNothing) {
  const fs::path drives = home_.path() / ".config/classroom-kit/drives.conf";
  const std::string sound = Read(drives);
  // The added line has no "=", so it cannot be read as NAME=VALUE.
  Write(drives, sound + "G:/srv\n");
  auto ran = refused({"teacher", "room", "--computers", "5"});
  EXPECT_EQ(ran.exit_code, 1);
  const auto bad_line = std::count(sound.begin(), sound.end(), '\n') + 1;
  EXPECT_NE(ran.err.find(drives.string() + ":" + std::to_string(bad_line) +
                         ": expected NAME=VALUE, not \"G:/srv\"; correct it first"),
            std::string::npos)
      << ran.err;
  // Put back so that the next refusals can come only from tiva.cfg.
  Write(drives, sound);

  const fs::path config = home_.path() / "room/tiva.cfg";
  const std::string settings = Read(config);
  // In the file these read F:\..\PC00, F:\\ETC\PC00 and \CLASS\PC00: a step to the parent folder,
  // a doubled backslash and no drive letter. Each is added below the PATH already there, and the
  // message must name the added one.
  for (const char* path : {"PATH=F:\\..\\PC00", "PATH=F:\\\\ETC\\PC00", "PATH=\\CLASS\\PC00"}) {
    Write(config, settings + path + "\r\n");
    ran = refused({"teacher", "room", "--computers", "5"});
    EXPECT_EQ(ran.exit_code, 2) << path;
    EXPECT_NE(
        ran.err.find(config.string() + ": " + path + " is not a drive and computer 00's folder"),
        std::string::npos)
        << ran.err;
  }
  Write(config, settings);

  const fs::path record = home_.path() / "room/.tiva-classroom";
  // Only the record's path and a colon are looked for, so the wording after them is left open.
  Write(record, Read(record) + "garbage\n");
  ran = refused({"teacher", "room", "--computers", "5"});
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_NE(ran.err.find(record.string() + ":"), std::string::npos) << ran.err;
}

}  // namespace
