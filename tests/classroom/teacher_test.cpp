// tiva-classroom teacher: the classroom folder, its settings on the
// machine and the shares it names; run again, what it keeps and what it
// refreshes.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classroom_tool.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;

TEST(Teacher, LaysOutTheClassroomAndSaysHowToShareIt) {
  kit_test::ScratchDir home;
  const fs::path room = home.path() / "room";
  const auto ran = RunClassroom(
      {"teacher", "room", "--computers", "3", "--subject", "Физика", "--author", "Школа № 5",
       "--time", "60", "--drive", "g", "--example-group", "--network", "192.168.5.0/24"},
      home.path());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;

  EXPECT_EQ(Read(room / "tiva.cfg"),
            Dos("USERKOL=3\nSUBJECT=Физика\nAUTHOR=Школа № 5\nPATH=G:\\CLASS\\PC00\nTIME=60\n"));
  for (const auto& file : fs::recursive_directory_iterator(KitData() / "bank")) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(Read(room / file.path().lexically_relative(KitData() / "bank")), Read(file.path()))
        << file.path();
  }
  EXPECT_TRUE(fs::exists(room / "levels/a9.sl"));
  for (const char* name : {"tema.lst", "tiva.hlp", "a1.dif"})
    EXPECT_EQ(Read(room / name), Dos(Read(KitData() / "classroom" / name))) << name;
  // The example group takes the suggested levels of topic 3.
  EXPECT_EQ(Read(room / "a1.sl"), Read(KitData() / "bank/levels/a3.sl"));
  for (const char* pc : {"PC00", "PC01", "PC02"})
    EXPECT_TRUE(fs::is_directory(room / "CLASS" / pc));
  EXPECT_FALSE(fs::exists(room / "CLASS/PC03"));

  EXPECT_NE(UserSettings(home.path(), "drives.conf").find("\nG=" + room.string() + "\n"),
            std::string::npos);
  EXPECT_NE(UserSettings(home.path(), "classroom.conf").find("\nteacher=" + room.string() + "\n"),
            std::string::npos);
  // Only the computers' folders go on the network, read-only.
  const std::string share = (room / "CLASS").string();
  EXPECT_NE(ran.out.find("[classroom]\n   comment = Material for the student computers\n"
                         "   path = " +
                         share + "\n   read only = yes\n   guest ok = yes\n   force user = " +
                         ::getpwuid(::geteuid())->pw_name + "\n   hosts allow = 192.168.5.0/24\n"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find("\n" + share + " 192.168.5.0/24(ro,sync,no_subtree_check,root_squash)\n"),
            std::string::npos)
      << ran.out;
}

// Root lays the classroom out for the teacher's account: the classroom
// folder, what is laid out in it, CLASS and each computer's folder with
// the material in it become the account's, links are not followed, and a
// computer's folder the account still could not write is named in a
// warning.
TEST(Teacher, RootLaysOutTheClassroomForTheTeachersAccount) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the classroom to another account";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  kit_test::ScratchDir home;
  const fs::path room = home.path() / "room";
  ASSERT_EQ(RunClassroom({"teacher", "room", "--computers", "3"}, home.path()).exit_code, 0);
  Write(room / "CLASS/PC02/v0.dan", "sent before\r\n");
  Write(home.path() / "outside.txt", "root's own");
  fs::create_symlink(home.path() / "outside.txt", room / "CLASS/PC00/link");
  fs::permissions(room / "CLASS/PC01", fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec);

  const auto ran =
      RunClassroom({"teacher", "room", "--computers", "3", "--teacher", "nobody"}, home.path());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const auto owner = [](const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : ~0u;
  };
  for (const char* name : {"", "tiva.cfg", ".tiva-classroom", "a1.kat", "tema.lst", "CLASS",
                           "CLASS/PC00", "CLASS/PC01", "CLASS/PC02", "CLASS/PC02/v0.dan"})
    EXPECT_EQ(owner(room / name), nobody->pw_uid) << name;
  EXPECT_EQ(owner(home.path() / "outside.txt"), 0u);
  EXPECT_EQ(owner(room / "CLASS/PC00/link"), 0u);
  EXPECT_NE(ran.out.find("   force user = nobody\n"), std::string::npos) << ran.out;
  EXPECT_NE(ran.err.find("Warning: the console, run as nobody, could not write in CLASS/PC01, "
                         "and nothing it sends would arrive there."),
            std::string::npos)
      << ran.err;
  EXPECT_EQ(ran.err.find("PC00"), std::string::npos) << ran.err;

  for (const auto& [args, said] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--teacher", "no_such_account"},
            "--teacher: there is no account \"no_such_account\" on this computer"},
           {{"--system"}, "--system run as root needs --teacher USER"}}) {
    std::vector<std::string> command = {"teacher", "room", "--computers", "3"};
    command.insert(command.end(), args.begin(), args.end());
    const auto refused = RunClassroom(command, home.path());
    EXPECT_EQ(refused.exit_code, 2) << said;
    EXPECT_NE(refused.err.find(said), std::string::npos) << refused.err;
  }
}

// A folder's blanks, quotes, backslashes and "#" reach /etc/exports
// written so that they stay part of its name.
TEST(Teacher, TheExportLineNamesAFolderOfAnyName) {
  kit_test::ScratchDir home;
  const std::string name = "Room \"5\" #2\\b\tc";
  const auto ran = RunClassroom({"teacher", name, "--computers", "1"}, home.path());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const std::string share =
      (home.path() / "Room\\040\\0425\\042\\040\\0432\\134b\\011c/CLASS").string();
  EXPECT_NE(ran.out.find("\n" + share + " *(ro,sync,no_subtree_check,root_squash)\n"),
            std::string::npos)
      << ran.out;
}

// The kit's own tiva.cfg is the demo classroom's, which the console tests
// read too; --no-settings leaves the machine's settings alone.
TEST(Teacher, StartsFromTheKitsSettings) {
  kit_test::ScratchDir home;
  const auto ran =
      RunClassroom({"teacher", "room", "--computers", "12", "--no-settings"}, home.path());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(Read(home.path() / "room/tiva.cfg"),
            Dos(Read(fs::path(KIT_SOURCE_DIR) / "data/classroom/tiva.cfg")));
  EXPECT_FALSE(fs::exists(home.path() / ".config"));
  EXPECT_NE(ran.out.find("TIVA_DRIVE_F=" + (home.path() / "room").string()), std::string::npos)
      << ran.out;
}

// A kit of its own, so that the test can bring out a new version of the
// kit's files between two set-ups.
class TeacherAgain : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(kit_ / "bin");
    fs::create_directories(kit_ / "share");
    fs::copy(kit_test::BinPath("tiva-classroom"), kit_ / "bin");
    fs::copy(KitData(), kit_ / "share/classroom-kit", fs::copy_options::recursive);
  }
  kit_test::Ran teacher(const std::string& computers) {
    return RunClassroom({"teacher", "room", "--computers", computers, "--example-group"},
                        home_.path(), {}, (kit_ / "bin/tiva-classroom").string());
  }
  fs::path room() const { return home_.path() / "room"; }

  kit_test::ScratchDir home_, own_kit_;
  const fs::path kit_ = own_kit_.path();
};

TEST_F(TeacherAgain, KeepsWhatTheTeacherChangedAndWhatWasSent) {
  ASSERT_EQ(teacher("3").exit_code, 0);
  // The teacher's own changes, and material sent to computer 01.
  std::string config = Read(room() / "tiva.cfg");
  config.replace(config.find("AUTHOR="), 7, "REM my note\r\nAUTHOR=");
  Write(room() / "tiva.cfg", config);
  Write(room() / "tema.lst", Dos("Моя тема\n"));
  Write(room() / "a1.dif", Dos("Петров Пётр          2 01\n"));
  Write(room() / "CLASS/PC01/v0.dan", "sent\r\n");
  fs::remove(room() / "tiva.hlp");
  // A new version of the kit, with other help pages, topics and bank.
  const fs::path data = kit_ / "share/classroom-kit";
  Write(data / "classroom/tiva.hlp", "new help\n");
  Write(data / "classroom/tema.lst", "new topics\n");
  Write(data / "bank/a3.txt", "new bank text");

  const auto again = teacher("4");
  ASSERT_EQ(again.exit_code, 0) << again.err;
  std::string expected = config;
  expected.replace(expected.find("USERKOL=3"), 9, "USERKOL=4");
  EXPECT_EQ(Read(room() / "tiva.cfg"), expected);
  EXPECT_EQ(Read(room() / "tema.lst"), Dos("Моя тема\n"));
  EXPECT_EQ(Read(room() / "a1.dif"), Dos("Петров Пётр          2 01\n"));
  EXPECT_EQ(Read(room() / "CLASS/PC01/v0.dan"), "sent\r\n");
  EXPECT_EQ(Read(room() / "tiva.hlp"), "new help\r\n");
  EXPECT_EQ(Read(room() / "a3.txt"), "new bank text");
  EXPECT_TRUE(fs::is_directory(room() / "CLASS/PC03"));
  for (const char* said : {"  set in tiva.cfg: USERKOL=4 (was 3)\n",
                           "  kept, changed since the kit laid it out: tema.lst, a1.dif\n",
                           "  refreshed: a3.txt\n", "  laid out: tiva.hlp, CLASS/PC03\n",
                           "  kept with what was sent there: CLASS/PC00 … CLASS/PC02\n"})
    EXPECT_NE(again.out.find(said), std::string::npos) << said << again.out;

  // Fewer computers: the folders past them stay with what they hold.
  const auto fewer = teacher("2");
  ASSERT_EQ(fewer.exit_code, 0) << fewer.err;
  EXPECT_NE(fewer.out.find("  kept, beyond the 2 computers: CLASS/PC02, CLASS/PC03\n"),
            std::string::npos)
      << fewer.out;
  EXPECT_TRUE(fs::is_directory(room() / "CLASS/PC03"));
  EXPECT_EQ(fewer.out.find("refreshed"), std::string::npos) << fewer.out;
}

// A classroom whose tiva.cfg was deleted is still the set-up's own: its
// record of the kit's files says so, and tiva.cfg is laid out again.
TEST_F(TeacherAgain, LaysOutADeletedTivaCfgAgain) {
  ASSERT_EQ(teacher("3").exit_code, 0);
  const std::string config = Read(room() / "tiva.cfg");
  Write(room() / "CLASS/PC01/v0.dan", "sent\r\n");
  fs::remove(room() / "tiva.cfg");

  const auto again = teacher("3");
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(Read(room() / "tiva.cfg"), config);
  EXPECT_EQ(Read(room() / "CLASS/PC01/v0.dan"), "sent\r\n");
  EXPECT_NE(again.out.find("  laid out: tiva.cfg\n"), std::string::npos) << again.out;
}

// A tiva.cfg that the teacher's editor saved in UTF-8 stays UTF-8 when the
// set-up sets what it is given, Cyrillic values too; one with a letter the
// console cannot show is refused with its line, and left as it is.
TEST_F(TeacherAgain, EditsAUtf8TivaCfgInUtf8) {
  ASSERT_EQ(teacher("3").exit_code, 0);
  Write(room() / "tiva.cfg", "USERKOL=3\r\nSUBJECT=Физика\r\nPATH=F:\\CLASS\\PC00\r\n");
  const auto ran = RunClassroom({"teacher", "room", "--computers", "4", "--author", "Школа № 5"},
                                home_.path(), {}, (kit_ / "bin/tiva-classroom").string());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(Read(room() / "tiva.cfg"),
            "USERKOL=4\r\nSUBJECT=Физика\r\nPATH=F:\\CLASS\\PC00\r\nAUTHOR=Школа № 5\r\n");

  const std::string foreign = "USERKOL=3\r\nAUTHOR=José\r\n";
  Write(room() / "tiva.cfg", foreign);
  const auto refused = teacher("5");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("tiva.cfg, line 2: the letter U+00E9 is not in code page 866"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(Read(room() / "tiva.cfg"), foreign);
}

}  // namespace
