// The individual send: each student of the group at a computer of the
// classroom gets one problem of the student's level, in file order, from
// the random start that a fixed seed gives every draw.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "console/screens.h"
#include "core/cp866.h"
#include "distribution/classroom_fixture.h"
#include "toolkit/state.h"

namespace {

using namespace rtl::literals;
using tiva::state;

// The name fills exactly 20 columns, so `rest` always starts at column 21: " 1 00" means level 1,
// computer 00. Equal-length `rest` values therefore give lines of equal length, which the cut to
// 24 students in the last test relies on.
std::string Student(int i, std::string_view rest) {
  std::string line = "Student " + std::to_string(i);
  line.resize(20, ' ');
  return line + std::string(rest) + "\r\n";
}

// Levels 1, 1, 2, 2, 3, 3, then 4 for problems 7 to 24.
std::string Staircase() {
  std::string levels = "1\r\n1\r\n2\r\n2\r\n3\r\n3\r\n";
  for (int k = 7; k <= 24; ++k) levels += "4\r\n";
  return levels;
}

class IndividualSend : public kit_test::Classroom {
 protected:
  // The base SetUp comes first, so the group number and the difficulty file set here stand on top
  // of whatever it prepares. A test that needs other levels writes a1.sl again before run().
  void SetUp() override {
    Classroom::SetUp();
    ::setenv("TIVA_SEED", "19", 1);  // every draw starts at problem 3
    state.Num_of_Group = 1;
    put("a1.sl", Staircase());
  }
  // The seed is an environment variable of the whole process, so it is taken out again before
  // later tests can draw with it.
  void TearDown() override {
    ::unsetenv("TIVA_SEED");
    Classroom::TearDown();
  }
  // NumProc is set afresh on every call because the send overwrites it, with 3 after sending and
  // 13 after refusing the files. A stale value from an earlier run in the same test cannot pass
  // for a result.
  void run() {
    state.NumProc = 18;
    tiva::m18_tiv();
  }
};
INSTANTIATE_TEST_SUITE_P(Colour, IndividualSend, ::testing::ValuesIn(kit_test::kColour));

// The search starts at problem 3, which is of level 2, so the first two students wrap round to
// problems 1 and 2. The third finds no free level-1 problem and rises to level 2, where the search
// goes on after 3 and gives problem 4. Each problem's z0 mark is cleared once sent, while its
// Level2_Sloj flag stays so that it is not given twice.
TEST_P(IndividualSend, StudentsOfOneLevelGetItsProblemsThenTheNextLevels) {
  const std::string group = Student(1, " 1 00") + Student(2, " 1 01") + Student(3, " 1 02");
  put("a1.dif", group);
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(problems("PC00"), std::vector<int>{1});
  EXPECT_EQ(problems("PC01"), std::vector<int>{2});
  EXPECT_EQ(problems("PC02"), std::vector<int>{4});
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(state.z0[k], 0) << k;
    EXPECT_EQ(state.Level2_Sloj[k], k == 1 || k == 2 || k == 4 ? 1 : 0) << k;
  }
  EXPECT_EQ(state.Number_PC[3], "02");
  EXPECT_EQ(get("a1.dif"), group) << "the raised level stays in memory";
}

// Students 1 to 4 have a blank, absent or out-of-range computer (the classroom has 0 to 11) and
// use up no problem. Students 7 and 8 get problems 3 and 4 for the same computer, so only 4
// remains there. Number_PC counts the students served, not the lines of the file: student 5 is
// entry 1.
TEST_P(IndividualSend, StudentsWithoutAComputerOfTheClassroomAreSkipped) {
  put("a1.dif", Student(1, " 1   ") + Student(2, " 1") + Student(3, " 1 12") + Student(4, " 1 -1") +
                    Student(5, " 1 07") + Student(6, " 1 05 ") + Student(7, " 2 11") +
                    Student(8, " 2  11"));
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(problems("PC07"), std::vector<int>{1}) << "the first served gets the first problem";
  EXPECT_EQ(problems("PC05"), std::vector<int>{2}) << "blanks around the number are no part of it";
  EXPECT_EQ(problems("PC11"), std::vector<int>{4}) << "the later student's file replaces";
  EXPECT_FALSE(sent("PC00"));
  EXPECT_EQ(state.Number_PC[1], "07");
  EXPECT_EQ(state.Number_PC[2], "05");
  EXPECT_EQ(state.Number_PC[4], "11");
  EXPECT_EQ(state.Number_PC[5], "  ");
}

// NumProc is 3 here as after a full send, so the files tell the two apart: PC00 has its material
// and PC02 has none. The mark of problem 2 stays because marks are cleared only after a send
// succeeds.
TEST_P(IndividualSend, AFailedSendEndsTheRunWithItsProblemMarked) {
  std::filesystem::remove_all(dir() / "PC01");
  put("a1.dif", Student(1, " 1 00") + Student(2, " 1 01") + Student(3, " 1 02"));
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_TRUE(sent("PC00"));
  EXPECT_FALSE(sent("PC02"));
  EXPECT_EQ(state.z0[2], 1);
}

// Two lines in a1.sl replace the levels of problems 1 and 2 only. Problem 3, where the search
// starts, still has its preset level 5 and so suits the level-5 student at once.
TEST_P(IndividualSend, ProblemsPastTheFileKeepTheirLevels) {
  for (int k = 1; k <= 24; ++k) state.Level_Sloj[k] = 5;
  put("a1.sl", "1\r\n1\r\n");
  put("a1.dif", Student(1, " 5 00"));
  run();
  EXPECT_EQ(state.Level_Sloj[1], 1);
  EXPECT_EQ(state.Level_Sloj[3], 5);
  EXPECT_EQ(problems("PC00"), std::vector<int>{3});
}

TEST_P(IndividualSend, FilesItCannotUseGoBackToTheExecutorSendingNothing) {
  std::string twenty_five;
  for (int i = 1; i <= 25; ++i) twenty_five += Student(i, i == 25 ? " 1 00" : " 1 01");
  struct Case {
    const char* what;
    const char* levels;  // nullptr: no difficulty file
    std::string group;   // empty: no group file
    int NumProc;
  };
  const Case cases[] = {
      {"no difficulty file", nullptr, Student(1, " 1 00"), 13},
      {"no group file", "1\r\n", "", 13},
      {"a level that is no number", "1\r\n", Student(1, " 1 00") + Student(2, " one 01"), 13},
      {"a difficulty that is no number", "1 a\r\n", Student(1, " 1 00"), 13},
      {"a computer that is no number, after students it could serve", "1\r\n",
       Student(1, " 1 00") + Student(2, " 1 ab"), 13},
      {"a computer of one blank", "1\r\n", Student(1, " 1 00") + Student(2, " 1 "), 13},
      {"more students at computers than a run serves", "1\r\n", twenty_five, 13},
  };
  for (const Case& c : cases) {
    // Both files go before each case, since SetUp or the case before may have left one that a "no
    // file" case would then read.
    std::filesystem::remove(dir() / "a1.sl");
    std::filesystem::remove(dir() / "a1.dif");
    if (c.levels != nullptr) put("a1.sl", c.levels);
    if (!c.group.empty()) put("a1.dif", c.group);
    run();
    EXPECT_EQ(state.NumProc, c.NumProc) << c.what;
    // Several cases put a valid student at computer 00 ahead of the bad line, so an empty PC00
    // shows that the group is checked to its end before anything is sent.
    for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(PC(n))) << c.what;
  }
  // Twenty-four at computers are served, whatever the students without.
  put("a1.sl", Staircase());
  // Every line has the same length, so 24/25 of the text is exactly the first 24 students, all at
  // computer 01. The added student has a blank computer and does not count towards the limit.
  put("a1.dif", twenty_five.substr(0, twenty_five.size() / 25 * 24) + Student(0, " 1   "));
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_TRUE(sent("PC01"));
}

}  // namespace
