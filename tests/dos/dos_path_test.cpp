/*
 * Checks how DOS paths turn into host paths, on real files in a temporary directory. Each test
 * lays out files, sets drive variables where it needs them and compares what resolve gives: a path
 * relative to that directory, or the error number as text. Error 2 means the last name is missing,
 * error 3 that a directory or drive on the way is.
 */
#include "dos/dos_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "core/cp866.h"
#include "support/temp_dir.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

class DosPathTest : public kit_test::TempDir {
 protected:
  // Only drive F is cleared here, so a test that sets TIVA_DRIVE_C has to unset it itself, or the
  // setting would reach later tests in the same process.
  void TearDown() override {
    ::unsetenv("TIVA_DRIVE_F");
    kit_test::TempDir::TearDown();
  }
  // The host path relative to the test directory, or "error N".
  std::string resolve(std::string_view dos_path, dos::PathUse use = dos::PathUse::kExisting) {
    const auto r = dos::ResolvePath(dos_path, use);
    if (r.error != 0) return "error " + std::to_string(r.error);
    // A relative host path counts from the current directory, so it is made absolute before it is
    // compared with dir().
    return fs::relative(fs::absolute(r.host), dir()).string();
  }
};

TEST_F(DosPathTest, NamesAreFoundInAnyCase) {
  put("TIVA.CFG", "");
  put("Test.tst", "");
  put("class/Pc03/v0.dan", "");
  put("тест.txt", "");
  const struct {
    std::string dos;
    const char* host;
  } cases[] = {
      {"tiva.cfg", "TIVA.CFG"},
      {"TIVA.CFG", "TIVA.CFG"},
      {"test.TST", "Test.tst"},
      {"CLASS\\PC03\\V0.DAN", "class/Pc03/v0.dan"},
      {"class/pc03\\v0.dan", "class/Pc03/v0.dan"},
      {".\\Class\\\\PC03\\", "class/Pc03"},
      {std::string("ТЕСТ.TXT"_cp), "тест.txt"},
      {"missing.txt", "error 2"},
      {"CLASS\\PC04\\v0.dan", "error 3"},
      {"tiva.cfg\\x", "error 3"},  // a file is no directory
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.dos), c.host) << rtl::to_utf8(c.dos);
}

TEST_F(DosPathTest, TheExactNameWinsOverOtherCases) {
  put("a.txt", "");
  put("A.TXT", "");
  EXPECT_EQ(resolve("A.TXT"), "A.TXT");
  EXPECT_EQ(resolve("a.txt"), "a.txt");
  // Neither name matches exactly, and "A" (65) sorts before "a" (97), so A.TXT is taken.
  EXPECT_EQ(resolve("a.TXT"), "A.TXT");  // the first in name order
}

TEST_F(DosPathTest, CreatingReusesAnExistingNameInAnotherCase) {
  put("Class/V0.DAN", "");
  EXPECT_EQ(resolve("class\\v0.dan", dos::PathUse::kCreate), "Class/V0.DAN");
  // With kCreate the last name may be missing and keeps the spelling it was given, but the
  // directories before it must exist, as the next case shows.
  EXPECT_EQ(resolve("class\\new.dan", dos::PathUse::kCreate), "Class/new.dan");
  EXPECT_EQ(resolve("nodir\\new.dan", dos::PathUse::kCreate), "error 3");
}

TEST_F(DosPathTest, DrivesMapToTheirSetting) {
  put("share/PC03/v0.dan", "");
  EXPECT_EQ(resolve("F:\\PC03\\V0.DAN"), "error 3");  // no mapping: not found
  ::setenv("TIVA_DRIVE_F", (dir() / "share").c_str(), 1);
  EXPECT_EQ(resolve("F:\\PC03\\V0.DAN"), "share/PC03/v0.dan");
  EXPECT_EQ(resolve("f:\\pc03\\v0.dan"), "share/PC03/v0.dan");
  // Without a backslash after the colon the path still starts at the root of the mapped folder.
  EXPECT_EQ(resolve("F:PC03\\v0.dan"), "share/PC03/v0.dan");
  EXPECT_EQ(resolve("F:\\PC04\\v0.dan"), "error 3");
  EXPECT_EQ(resolve("G:\\PC03\\v0.dan"), "error 3");
  ::setenv("TIVA_DRIVE_F", (dir() / "gone").c_str(), 1);
  EXPECT_EQ(resolve("F:\\PC03\\v0.dan"), "error 3");
}

TEST_F(DosPathTest, RootedPathsStartAtTheCurrentDrivesRoot) {
  put("c-drive/CLASS/v0.dan", "");
  ::unsetenv("TIVA_DRIVE_C");
  EXPECT_EQ(resolve("\\CLASS\\v0.dan"), "error 3");  // never the host's root
  ::setenv("TIVA_DRIVE_C", (dir() / "c-drive").c_str(), 1);
  EXPECT_EQ(resolve("\\class\\V0.DAN"), "c-drive/CLASS/v0.dan");
  ::unsetenv("TIVA_DRIVE_C");
}

// ".." steps back up a path, and at a drive's root stays there: no path
// reaches beyond the directory that its drive maps to.
TEST_F(DosPathTest, ParentsStayInsideTheirDrive) {
  // Drive C maps to a folder inside drive F's, and "outside" lies beside both, so a ".." that
  // climbed too far would find a real file and fail the test.
  put("share/CLASS/PC00/v0.dan", "");
  put("share/top.txt", "");
  put("outside/PC00/v0.dan", "");
  put("work/here.txt", "");
  ::setenv("TIVA_DRIVE_F", (dir() / "share").c_str(), 1);
  ::setenv("TIVA_DRIVE_C", (dir() / "share" / "CLASS").c_str(), 1);
  fs::current_path(dir() / "work");
  const struct {
    const char* dos;
    const char* host;
  } cases[] = {
      {"F:\\CLASS\\..\\CLASS\\PC00\\v0.dan", "share/CLASS/PC00/v0.dan"},
      {"F:\\CLASS\\.\\PC00\\..\\..\\top.txt", "share/top.txt"},
      {"F:\\CLASS\\PC00\\..", "share/CLASS"},
      {"F:\\..", "share"},
      {"F:..\\..\\top.txt", "share/top.txt"},
      {"F:\\..\\outside\\PC00\\v0.dan", "error 3"},
      {"F:\\..\\..\\..\\outside\\PC00\\v0.dan", "error 3"},
      {"F:\\CLASS\\..\\..\\share\\top.txt", "error 3"},
      {"\\..\\PC00\\v0.dan", "share/CLASS/PC00/v0.dan"},  // from the root of C:
      {"\\..\\top.txt", "error 2"},
      {"..\\work\\here.txt", "work/here.txt"},  // from the current directory
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.dos), c.host) << c.dos;
  EXPECT_EQ(resolve("F:\\..\\new.dan", dos::PathUse::kCreate), "share/new.dan");
  ::unsetenv("TIVA_DRIVE_C");
}

TEST_F(DosPathTest, HostPathsFromSettingsAreTakenAsTheyAre) {
  put("bin/tool", "");
  // An absolute host path needs no drive mapping, and its case must match: TOOL does not find
  // tool.
  EXPECT_EQ(resolve((dir() / "bin/tool").string()), "bin/tool");
  EXPECT_EQ(resolve((dir() / "bin/TOOL").string()), "error 2");
}

}  // namespace
