// The command interpreter stand-in, run as the student viewer runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using kit_test::RunProgram;

const std::string kCommand = kit_test::BinPath("tiva_command");
const std::string kCopied = "        1 file(s) copied\n";
const std::string kNotCopied = "        0 file(s) copied\n";

class CommandTest : public kit_test::TempDir {
 protected:
  void SetUp() override {
    kit_test::TempDir::SetUp();
    put("share/PC03/V0.DAN", "material\r\n");
    put("work/keep.txt", "");
    fs::current_path(dir() / "work");
  }
  kit_test::Ran copy(std::vector<std::string> args) {
    args.insert(args.begin(), {"/C", "copy"});
    kit_test::RunOptions options;
    options.env = {{"TIVA_DRIVE_F", (dir() / "share").string()}, {"TIVA_DRIVE_G", ""}};
    return RunProgram(kCommand, args, options);
  }
};

TEST_F(CommandTest, CopiesIntoTheCurrentDirectoryInAnyCase) {
  const struct {
    std::vector<std::string> args;
    const char* copy;  // where the copy lands, relative to the test directory
  } cases[] = {
      {{"F:\\PC03\\v0.dan"}, "work/V0.DAN"},
      {{"f:\\pc03\\V0.Dan", "."}, "work/V0.DAN"},
      {{"..\\SHARE\\pc03\\v0.dan"}, "work/V0.DAN"},
      {{"F:\\PC03\\v0.dan", "local.dan"}, "work/local.dan"},
      {{"F:\\PC03\\v0.dan", "..\\share"}, "share/V0.DAN"},  // onto an older copy there
  };
  for (const auto& c : cases) {
    put("share/V0.DAN", "older");
    const auto ran = copy(c.args);
    EXPECT_EQ(ran.out, kCopied) << c.args[0];
    EXPECT_EQ(ran.exit_code, 0) << c.args[0];
    EXPECT_EQ(get(c.copy), "material\r\n") << c.args[0];
    fs::remove(dir() / "work/V0.DAN");
  }
}

TEST_F(CommandTest, ReplacesTheLocalCopyUnderItsOwnName) {
  put("work/v0.dan", "old material");
  EXPECT_EQ(copy({"F:\\PC03\\V0.DAN"}).out, kCopied);
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_FALSE(fs::exists(dir() / "work/V0.DAN"));
  // Only the copy and the file that was there: no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "work"), fs::directory_iterator()), 2);
  EXPECT_EQ(fs::status(dir() / "work/v0.dan").permissions() & fs::perms::owner_read,
            fs::perms::owner_read);
}

// A copy never writes through a link, and a read-only file stays as it is.
TEST_F(CommandTest, ReplacesALinkAndLeavesAReadOnlyCopy) {
  put("elsewhere.txt", "not the material");
  fs::create_symlink(dir() / "elsewhere.txt", dir() / "work/v0.dan");
  EXPECT_EQ(copy({"F:\\PC03\\v0.dan"}).out, kCopied);
  EXPECT_FALSE(fs::is_symlink(dir() / "work/v0.dan"));
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_EQ(get("elsewhere.txt"), "not the material");

  fs::permissions(dir() / "work/v0.dan", fs::perms::owner_read);
  put("share/PC03/V0.DAN", "newer material\r\n");
  const auto ran = copy({"F:\\PC03\\v0.dan"});
  EXPECT_EQ(ran.out, "Cannot write v0.dan: Permission denied\n" + kNotCopied);
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "work"), fs::directory_iterator()), 2);
}

TEST_F(CommandTest, FailuresNameTheFile) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"F:\\PC04\\v0.dan"}, "Path not found - F:\\PC04\\v0.dan\n"},
      {{"F:\\PC03\\v1.dan"}, "File not found - F:\\PC03\\v1.dan\n"},
      {{"G:\\PC03\\v0.dan"},
       "Drive not found - G:\\PC03\\v0.dan (drive G: is the folder named by "
       "TIVA_DRIVE_G, which is not set)\n"},
      {{"\\v0.dan"}, "Path not found - \\v0.dan\n"},  // drive C: is not mapped
      {{"F:\\PC03"}, "F:\\PC03 is a directory; copy copies one file\n"},
      {{"F:\\PC03\\v0.dan", "nodir\\x.dan"}, "Path not found - nodir\\x.dan\n"},
      {{"F:\\PC03\\v0.dan", "F:\\pc03\\v0.dan"},
       "File cannot be copied onto itself - F:\\PC03\\v0.dan\n"},
      {{}, "Required parameter missing\n"},
      {{"a", "b", "c"}, "Too many parameters - c\n"},
  };
  for (const auto& c : cases) {
    const auto ran = copy(c.args);
    EXPECT_EQ(ran.out, c.message + kNotCopied) << ran.out;
    EXPECT_EQ(ran.exit_code, 1);
  }
  EXPECT_EQ(get("share/PC03/V0.DAN"), "material\r\n");
}

TEST_F(CommandTest, UnderstandsOnlyCopy) {
  const auto other = RunProgram(kCommand, {"/c", "del", "x"});
  EXPECT_EQ(other.out, "Bad command or file name - del\n");
  EXPECT_EQ(other.exit_code, 1);
  const auto bare = RunProgram(kCommand, {"copy", "x"});
  EXPECT_EQ(bare.out, "tiva_command runs one command: /C copy SOURCE [DESTINATION]\n");
}

TEST_F(CommandTest, StartedThroughExecItsMessagesReachTheScreen) {
  // As the student viewer does it: the interpreter from COMSPEC, and the
  // tail " /C copy " + PATH + "\v0.dan".
  kit_test::RunOptions options;
  options.env = {{"TIVA_DRIVE_F", (dir() / "share").string()}};
  const auto ran = RunProgram(PROBE, {"exec", kCommand, " /C copy F:\\PC03\\v0.dan"}, options);
  EXPECT_EQ(ran.out, kCopied + "DosError 0 DosExitCode 0\n");
  EXPECT_EQ(get("work/V0.DAN"), "material\r\n");
}

}  // namespace
