// tiva-classroom start and sample: the programs started in their folders,
// as the desktop entries and the guide start them.
#include <gtest/gtest.h>

#include "classroom_tool.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;

// The viewer of a set-up student computer fetches what the console sent,
// through the drive that only the set-up's settings map.
TEST(Start, TheViewerFetchesFromTheShareInItsFolder) {
  kit_test::ScratchDir home;
  ASSERT_EQ(RunClassroom({"teacher", "room", "--computers", "3"}, home.path()).exit_code, 0);
  ASSERT_EQ(
      RunClassroom({"student", "lesson", "--computer", "2", "--share", "room/CLASS"}, home.path())
          .exit_code,
      0);
  Write(home.path() / "room/CLASS/PC02/v0.dan", "material for 02\r\n");
  const auto ran = RunClassroom({"start", "tiva_usr"}, home.path(),
                                {{"TIVA_DISPLAY", "headless"}, {"TIVA_KEYS", "Esc Esc"}});
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(Read(home.path() / "lesson/v0.dan"), "material for 02\r\n");
}

TEST(Start, SaysHowToSetUpWhatIsNotSetUp) {
  kit_test::ScratchDir home;
  const auto ran = RunClassroom({"start", "tiva"}, home.path());
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_EQ(ran.err,
            "tiva-classroom: no teacher's folder is set up on this computer for tiva; set it up "
            "with tiva-classroom teacher DIR --computers N\n");
}

// Started from the desktop's menu there is no terminal: the reason shows
// in a window too, until a key closes it.
TEST(Start, FromTheMenuSaysInAWindowWhatIsNotSetUp) {
  kit_test::ScratchDir home;
  const fs::path shot = home.path() / "reason";
  const auto ran = RunClassroom(
      {"start", "--window", "tiva_m"}, home.path(),
      {{"TIVA_DISPLAY", "headless"}, {"TIVA_KEYS", "shot " + shot.string() + " Enter"}});
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_NE(ran.err.find("no teacher's folder is set up on this computer for tiva_m"),
            std::string::npos)
      << ran.err;
  EXPECT_TRUE(fs::exists(fs::path(shot.string() + ".png"))) << "no window was shown";
}

TEST(Sample, RunsInAWorkingCopyOfItsDemoInputs) {
  kit_test::ScratchDir home;
  const auto list = RunClassroom({"sample"}, home.path());
  EXPECT_EQ(list.out,
            "arrangements\nassignments\nbattlefield_count\nbest_site\nfactorial_power\n"
            "fleet_count\ninversion_table\nknight_moves\nknight_route\npolygon_angles\nquiz\n");

  const fs::path work = home.path() / ".local/share/classroom-kit/samples/factorial_power";
  const std::string demo = Read(KitData() / "samples/factorial_power/test.in");
  ASSERT_EQ(RunClassroom({"sample", "factorial_power"}, home.path()).exit_code, 0);
  EXPECT_EQ(Read(work / "test.in"), demo);
  const std::string answers = Read(work / "avtor.out");
  EXPECT_FALSE(answers.empty());

  // The user's own input stays; a deleted one comes back.
  std::string mine;
  for (int i = 0; i < 20; ++i) mine += "10 2\r\n";  // the sample reads twenty pairs
  Write(work / "test.in", mine);
  ASSERT_EQ(RunClassroom({"sample", "factorial_power"}, home.path()).exit_code, 0);
  EXPECT_EQ(Read(work / "test.in"), mine);
  EXPECT_NE(Read(work / "avtor.out"), answers);
  fs::remove(work / "test.in");
  ASSERT_EQ(RunClassroom({"sample", "factorial_power"}, home.path()).exit_code, 0);
  EXPECT_EQ(Read(work / "test.in"), demo);
}

}  // namespace
