// tiva-classroom student: the viewer's working folder on a student
// computer, whose drive F: is the teacher's share as mounted there.
#include <gtest/gtest.h>

#include "classroom_tool.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;

TEST(Student, NamesTheComputersFolderOnTheMountedShare) {
  kit_test::ScratchDir home;
  const fs::path share = home.path() / "mnt/classroom";
  // A share may show the names in another case than the teacher gave them.
  for (const char* pc : {"pc01", "pc02", "pc12"}) fs::create_directories(share / pc);
  const auto ran = RunClassroom(
      {"student", "lesson", "--computer", "2", "--share", "mnt/classroom"}, home.path());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const fs::path work = home.path() / "lesson";
  EXPECT_EQ(Read(work / "tiva_usr.cfg"), "PATH=F:\\PC02\r\n");
  EXPECT_NE(UserSettings(home.path(), "drives.conf").find("\nF=" + share.string() + "\n"),
            std::string::npos);
  EXPECT_NE(UserSettings(home.path(), "classroom.conf").find("\nstudent=" + work.string() + "\n"),
            std::string::npos);

  // Run again as another computer on drive H:, the rest of the file and
  // the material fetched stay.
  Write(work / "tiva_usr.cfg", "REM computer by the window\r\n" + Read(work / "tiva_usr.cfg"));
  Write(work / "v0.dan", "fetched\r\n");
  const auto again = RunClassroom(
      {"student", "lesson", "--computer", "12", "--share", share.string(), "--drive", "H:"},
      home.path());
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(Read(work / "tiva_usr.cfg"), "REM computer by the window\r\nPATH=H:\\PC12\r\n");
  EXPECT_EQ(Read(work / "v0.dan"), "fetched\r\n");
  EXPECT_NE(again.out.find("set in tiva_usr.cfg: PATH=H:\\PC12 (was F:\\PC02)"), std::string::npos)
      << again.out;
  const std::string drives = UserSettings(home.path(), "drives.conf");
  EXPECT_NE(drives.find("\nF=" + share.string() + "\nH=" + share.string() + "\n"),
            std::string::npos)
      << drives;
}

}  // namespace
