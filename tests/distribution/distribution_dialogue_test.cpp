// Whole dialogues of both console editions on the headless screen over
// the demo bank, sending into a classroom of twelve student computers
// reached as drive F: (PATH=F:\CLASS\PC00): the same material for all,
// computer numbers typed per problem, and the individual assignment from
// the group's files, with and without the student table.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/demo_classroom.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

struct Edition {
  const char* program;
  // From the splash screen to the problem menu of topic 3, which has all
  // 24 problems, and two problems marked there.
  const char* to_problems;
  const char* mark_two;
  std::vector<int> marked;
};

// tiva: the topic menu's arrow starts on topic 1, the problem menu's on
// problem 1. tiva_m: the arrow starts right of the topic column, on topic
// 5, and between the problem columns, on the row of problem 5.
const Edition kEditions[] = {
    {"tiva", R"("x" Down Down Enter)", "Ins Ins Enter", {1, 2}},
    {"tiva_m", R"("x" Left Left Up Up Enter)", "Left Left Ins Ins Enter", {5, 6}},
};
// Every section, then the output-mode menu's third item.
constexpr const char* kToDistribution = " Ins Ins Ins Ins Ins Ins Ins Enter wait 1 Down Down Enter";
// Leaves from the output-mode menu: Home, then Esc on the topic menu.
constexpr const char* kLeave = " wait 5 Home Esc \"y\"";

class DistributionDialogue : public kit_test::DemoClassroomRun,
                             public ::testing::WithParamInterface<Edition> {
 protected:
  void SetUp() override {
    DemoClassroomRun::SetUp();
    // The demo group, with the suggested levels of topic 3 the build wrote.
    put("a1.dif", kit_test::ReadUtf8AsDos(fs::path(KIT_SOURCE_DIR) / "data/classroom/a1.dif"));
    std::ifstream levels(fs::path(KIT_BANK_DIR) / "levels/a3.sl", std::ios::binary);
    put("a1.sl", std::string(std::istreambuf_iterator<char>(levels), {}));
    for (int n = 0; n < 12; ++n) fs::create_directories(dir() / "CLASS" / PC(n));
    ::setenv("TIVA_DRIVE_F", dir().c_str(), 1);
    ::setenv("TIVA_SEED", "19", 1);
  }
  void TearDown() override {
    ::unsetenv("TIVA_DRIVE_F");
    ::unsetenv("TIVA_SEED");
    DemoClassroomRun::TearDown();
  }

  const Edition& edition() const { return GetParam(); }
  std::string to_distribution() const {
    return std::string(edition().to_problems) + " " + edition().mark_two + kToDistribution;
  }
  kit_test::Ran run(const std::string& keys, const std::string& adapter = "EGA") {
    auto ran = Run(edition().program, keys, adapter);
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    return ran;
  }

  static std::string PC(int n) { return (n < 10 ? "PC0" : "PC") + std::to_string(n); }
  std::string material(int n) { return get(fs::path("CLASS") / PC(n) / "v0.dan"); }
  bool sent(int n) const { return fs::exists(dir() / "CLASS" / PC(n) / "v0.dan"); }
  // The problems whose titles the material sent to computer n holds.
  std::vector<int> problems(int n) {
    std::vector<int> found;
    const std::string text = material(n);
    const std::string title = " \r\n" + std::string(18, ' ');
    for (std::size_t at = text.find(title); at != std::string::npos; at = text.find(title, at + 1))
      if (std::isdigit(static_cast<unsigned char>(text[at + title.size()])))
        found.push_back(std::stoi(text.substr(at + title.size())));
    return found;
  }
  // The levels of topic 3's problems in the classroom's difficulty file.
  std::vector<int> problem_levels() {
    std::istringstream in(get("a1.sl"));
    std::vector<int> levels = {0};
    for (int level; in >> level;) levels.push_back(level);
    return levels;
  }
};

INSTANTIATE_TEST_SUITE_P(Editions, DistributionDialogue, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.program); });

TEST_P(DistributionDialogue, SameForAllSendsToEveryComputerAndComesBack) {
  run(to_distribution() +
      " wait 1 shot mode Enter wait 1.5 shot again Esc wait 1 shot output Down Down Enter"
      " wait 1 shot mode2 Esc" +
      kLeave);
  for (int n = 0; n < 12; ++n) {
    ASSERT_TRUE(sent(n)) << PC(n);
    EXPECT_EQ(material(n), material(0)) << PC(n);
  }
  EXPECT_EQ(problems(0), edition().marked);
  EXPECT_NE(material(0).find(std::string(24, ' ') + std::string("Метод решения"_cp)),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir() / "v0.dan")) << "nothing goes to the teacher's directory";
  EXPECT_TRUE(Shot("again") == Shot("mode")) << "the distribution mode comes back";
  EXPECT_TRUE(Shot("output") != Shot("mode"));
  EXPECT_TRUE(Shot("mode2") == Shot("mode"));
}

// However quickly the files are written, the notice "Внимание!!! Идет
// пересылка..." stays a second for the whole send, whether it is drawn
// once (the same material for all) or before every computer served (three
// computers by typed numbers, twelve students by level).
TEST_P(DistributionDialogue, TheNoticeStaysASecondForTheWholeSend) {
  struct Send {
    const char* way;
    const char* to_send;  // from the distribution mode to the Enter that sends
    int computers;
  };
  const Send sends[] = {
      {"same for all", "", 12},
      {"computer numbers",
       " Down Enter wait 1 Enter wait 1 \"0305\" Down Down \"03\" Right Right \"11\" wait 0.1", 3},
      {"by level", " Down Enter Down Enter wait 1 \"1\" Enter wait 1 Right wait 0.1", 12},
  };
  for (const Send& send : sends) {
    SCOPED_TRACE(send.way);
    for (int n = 0; n < 12; ++n) fs::remove(dir() / "CLASS" / PC(n) / "v0.dan");
    run(to_distribution() + " wait 1" + send.to_send +
        " shot before Enter wait 0.5 shot notice wait 1 shot after" +
        (std::string(send.way) == "same for all" ? " Esc" : "") + kLeave);
    int served = 0;
    for (int n = 0; n < 12; ++n) served += sent(n) ? 1 : 0;
    EXPECT_EQ(served, send.computers);
    // The box's face, light red, in the middle of the screen.
    int face = 0;
    const auto notice = Shot("notice");
    ASSERT_FALSE(notice.empty());
    for (int y = 135; y <= 201; ++y)
      for (int x = 180; x <= 460; ++x) face += notice.at(x, y) == 0xFF5555;
    EXPECT_GT(face, 280 * 66 * 3 / 4) << "the notice at 0.5 s";
    EXPECT_TRUE(Shot("before") != notice);
    EXPECT_TRUE(Shot("after") != notice) << "the next screen at 1.5 s";
  }
}

TEST_P(DistributionDialogue, AMissingComputerDirectoryStopsTheRun) {
  fs::remove_all(dir() / "CLASS" / "PC05");
  put("CLASS/PC07/v0.dan", "earlier\r\n");
  run(to_distribution() +
      " wait 1 Esc wait 1 shot output Down Down Enter Enter wait 0.5 shot stop" +
      " wait 5 shot back" + kLeave);
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(sent(n)) << PC(n);
  for (int n = 6; n < 12; ++n) EXPECT_EQ(sent(n), n == 7) << PC(n);
  EXPECT_EQ(material(7), "earlier\r\n");
  EXPECT_TRUE(Shot("stop") != Shot("output")) << "the message box";
  EXPECT_TRUE(Shot("back") == Shot("output")) << "back on the output-mode menu";
}

// Whatever a student computer's directory holds, the send writes there
// and nowhere else, and a material file that may not be written stops the
// run as a missing directory does.
TEST_P(DistributionDialogue, WhatADirectoryHoldsNeverLeadsTheSendElsewhere) {
  put("teachers.txt", "the teacher's own file\r\n");
  const fs::path outside = dir() / "teachers.txt";
  const fs::path classroom = dir() / "CLASS";
  fs::create_symlink(outside, classroom / "PC01" / "~v0.dan");
  fs::create_directory(classroom / "PC02" / "~v0.dan");
  fs::create_symlink(outside, classroom / "PC03" / "v0.dan");
  put("CLASS/PC04/~v0.dan.AbCdEf", "left by a killed console");
  put("CLASS/PC06/v0.dan", "earlier\r\n");
  fs::permissions(classroom / "PC06" / "v0.dan", fs::perms::owner_read | fs::perms::group_read);
  const std::string to_send = to_distribution() + " wait 1 Enter wait 0.5 shot stop" + kLeave;
  run(to_send);
  EXPECT_EQ(get("teachers.txt"), "the teacher's own file\r\n");
  for (int n = 0; n < 6; ++n) EXPECT_EQ(problems(n), edition().marked) << PC(n);
  EXPECT_FALSE(fs::is_symlink(classroom / "PC03" / "v0.dan"));
  EXPECT_TRUE(fs::is_symlink(classroom / "PC01" / "~v0.dan"));
  EXPECT_TRUE(fs::is_directory(classroom / "PC02" / "~v0.dan"));
  EXPECT_EQ(get("CLASS/PC06/v0.dan"), "earlier\r\n");
  EXPECT_EQ(fs::status(classroom / "PC06" / "v0.dan").permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  for (int n = 7; n < 12; ++n) EXPECT_FALSE(sent(n)) << PC(n);
  const auto read_only = Shot("stop");

  fs::remove_all(classroom / "PC06");
  run(to_send);
  EXPECT_TRUE(Shot("stop") == read_only) << "the message of a directory that is missing";
}

// ".." in the classroom's PATH never leads out of the drive: at the root
// of F: it is the root itself, so the material goes to F:\CLASS and not to
// the directory of that name beside the drive's.
TEST_P(DistributionDialogue, APathNeverLeavesItsDrive) {
  std::string configuration = get("tiva.cfg");
  const std::string path = "PATH=F:\\CLASS\\PC00";
  configuration.replace(configuration.find(path), path.size(), "PATH=F:\\..\\CLASS\\PC00");
  put("tiva.cfg", configuration);
  for (int n = 0; n < 12; ++n) fs::create_directories(dir() / "drive" / "CLASS" / PC(n));
  ::setenv("TIVA_DRIVE_F", (dir() / "drive").c_str(), 1);
  run(to_distribution() + " wait 1 Enter" + kLeave);
  for (int n = 0; n < 12; ++n) {
    EXPECT_TRUE(fs::exists(dir() / "drive" / "CLASS" / PC(n) / "v0.dan")) << PC(n);
    EXPECT_FALSE(sent(n)) << "outside the drive: " << PC(n);
  }
}

TEST_P(DistributionDialogue, ComputerNumbersTypedPerProblem) {
  run(to_distribution() +
      " wait 1 Down Enter wait 1 shot executor Enter wait 1 shot numbers"
      " \"0305\" Down Down \"03\" Right Right \"11\" wait 0.1 shot typed Enter wait 1 shot back" +
      kLeave);
  EXPECT_EQ(problems(3), (std::vector<int>{1, 5}));
  EXPECT_EQ(problems(5), std::vector<int>{2});
  EXPECT_EQ(problems(11), std::vector<int>{18});
  for (const int n : {0, 1, 2, 4, 6, 7, 8, 9, 10}) EXPECT_FALSE(sent(n)) << PC(n);
  EXPECT_TRUE(Shot("numbers") != Shot("executor"));
  EXPECT_TRUE(Shot("typed") != Shot("numbers"));
}

TEST_P(DistributionDialogue, EscStepsBackThroughTheScreens) {
  run(to_distribution() +
      " wait 1 shot mode Down Enter wait 1 shot executor Esc wait 1 shot mode2"
      " Down Enter Enter wait 1 \"05\" Esc wait 1 shot output"
      " Down Down Enter Down Enter Down Enter wait 1 shot group \"1\" Enter wait 1 shot question"
      " Esc wait 1 shot group2 \"1\" Enter wait 1 Esc wait 1 shot group3 \"1\" Enter wait 1"
      " Home wait 1 shot topics Esc \"y\"");
  for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(n)) << PC(n);
  EXPECT_TRUE(Shot("mode2") == Shot("mode"));
  EXPECT_TRUE(Shot("executor") != Shot("mode"));
  EXPECT_TRUE(Shot("group") != Shot("output"));
  EXPECT_TRUE(Shot("question") != Shot("group"));
  EXPECT_TRUE(Shot("group2") == Shot("group"));
  EXPECT_TRUE(Shot("group3") == Shot("group"));
}

TEST_P(DistributionDialogue, IndividualAssignmentByTheGroupsLevels) {
  run(to_distribution() +
      " wait 1 Down Enter Down Enter wait 1 \"1\" Enter wait 1 Right Enter wait 1 shot back" +
      kLeave);
  // Every student sits at a computer of the classroom and the topic has
  // problems enough of every level: each gets a problem of the student's
  // own level, and no problem goes to two.
  const std::map<int, int> student_levels = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, 4},  {5, 2},
                                             {6, 3}, {7, 5}, {8, 1}, {9, 2}, {10, 3}, {11, 4}};
  const auto levels = problem_levels();
  ASSERT_EQ(levels.size(), 25u) << "24 levels, the line end after the last one no level";
  std::set<int> given;
  for (const auto& [n, level] : student_levels) {
    const auto got = problems(n);
    ASSERT_EQ(got.size(), 1u) << PC(n);
    EXPECT_EQ(levels[got[0]], level) << PC(n);
    given.insert(got[0]);
  }
  EXPECT_EQ(given.size(), 12u);
}

// The group file's computer is the number between blanks: a blank after
// "01" sends to computer 01, not to 00. A computer that is no number is
// reported, and nothing is sent.
TEST_P(DistributionDialogue, TheGroupsComputersAreNumbersBetweenBlanks) {
  const std::string group = get("a1.dif");
  const std::size_t second = group.find("\r\n") + 2;
  const std::string to_send =
      to_distribution() + " wait 1 Down Enter Down Enter wait 1 \"1\" Enter wait 1 Right Enter";
  put("a1.dif", std::string(group).insert(group.find("\r\n", second), " "));
  run(to_send + " wait 1" + kLeave);
  const auto levels = problem_levels();
  for (int n = 0; n < 12; ++n) ASSERT_EQ(problems(n).size(), 1u) << PC(n);
  EXPECT_EQ(levels[problems(0)[0]], 1);
  EXPECT_EQ(levels[problems(1)[0]], 2) << "the second student's, at computer 01";
  for (int n = 0; n < 12; ++n) fs::remove(dir() / "CLASS" / PC(n) / "v0.dan");

  put("a1.dif", std::string(group).replace(group.find("\r\n", second) - 1, 1, "l"));
  run(to_send + " wait 0.5 shot bad_computer wait 5 shot back" + kLeave);
  for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(n)) << PC(n);
  EXPECT_TRUE(Shot("bad_computer") != Shot("back")) << "the message box";
}

TEST_P(DistributionDialogue, StudentTableEditsTheGroupAndSends) {
  const std::string group = get("a1.dif");
  run(to_distribution() +
      " wait 1 Down Enter Down Enter wait 1 \"1\" Enter wait 1 Enter wait 1 shot table"
      " \"5\" Right \"  \" wait 0.1 shot edited Enter wait 1 shot back" +
      kLeave);
  std::string expected = group;
  expected.replace(20, 3, " 5 ");       // the first student's level
  expected.replace(27 + 22, 3, "   ");  // the second student's computer
  EXPECT_EQ(get("a1.dif"), expected);
  EXPECT_FALSE(sent(1)) << "the second student has no computer now";
  const auto levels = problem_levels();
  ASSERT_EQ(problems(0).size(), 1u);
  EXPECT_EQ(levels[problems(0)[0]], 5);
  for (int n = 2; n < 12; ++n) EXPECT_EQ(problems(n).size(), 1u) << PC(n);
  EXPECT_TRUE(Shot("edited") != Shot("table"));
}

TEST_P(DistributionDialogue, TwoColourScreensSendAlike) {
  run(to_distribution() +
          " wait 1 shot mode Enter wait 1 Down Enter wait 1 Enter wait 1 \"07\" Enter wait 1"
          " Down Down Enter Down Enter Down Enter wait 1 \"1\" Enter wait 1 Enter wait 1 shot table"
          " Esc" +
          kLeave,
      "CGA");
  for (int n = 0; n < 12; ++n) EXPECT_TRUE(sent(n)) << PC(n);
  EXPECT_EQ(problems(7), std::vector<int>{1}) << "the computer numbers' send replaced it";
  EXPECT_EQ(problems(0), edition().marked);
}

// The screens with entry fields set fills of their own; whichever way they
// end, the output-mode menu is cleared black again on a two-colour screen,
// where its white buttons would not be seen on white.
TEST_P(DistributionDialogue, TwoColourWorkAreaIsBlackAgainAfterTheEntryScreens) {
  const bool page_number_entry_has_esc = std::string(edition().program) == "tiva_m";
  run(to_distribution() +
          // The computer numbers, left with Esc.
          " wait 1 Down Enter wait 1 Enter wait 1 Esc wait 1 shot after_numbers"
          // The student table, left with Esc.
          " Down Down Enter Down Enter Down Enter wait 1 \"1\" Enter wait 1 Enter wait 1 Esc"
          " wait 1 shot after_table" +
          // The page number, left with Esc.
          (page_number_entry_has_esc ? " Down Enter Enter wait 1 Esc wait 1 shot after_page" : "") +
          kLeave,
      "CGA");
  std::vector<std::string> shots = {"after_numbers", "after_table"};
  if (page_number_entry_has_esc) shots.push_back("after_page");
  for (const std::string& name : shots) {
    SCOPED_TRACE(name);
    const auto shot = Shot(name);
    ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(640, 200));
    for (const auto& [x, y] : {std::pair{100, 60}, {500, 150}, {320, 170}})
      EXPECT_EQ(shot.at(x, y) >> 16, 0u) << x << ", " << y;
  }
}

}  // namespace
